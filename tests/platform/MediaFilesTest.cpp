// What picture and sound files claim about themselves, read before decoding: PNG sizes within
// the limit, PNGs whole or not, and the most an Ogg file can decode to.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MediaBytes.h"
#include "platform/assets/MediaFiles.h"

namespace {

using namespace mediabytes;
namespace media = platform::media;

using MediaFiles = MediaFolder;

TEST_F(MediaFiles, APngHeaderGivesItsSizeWithinTheLimit) {
    auto badCrc = pngHeader(10, 10);
    badCrc.back() ^= 1;
    auto shortIhdr = pngHeader(10, 10);
    shortIhdr[11] = 12;  // IHDR length 12
    auto cutIhdr = pngHeader(10, 10);
    cutIhdr.resize(24);
    const struct {
        const char* name;
        Bytes bytes;
        bool png;
        std::optional<std::pair<int, int>> size;
    } cases[] = {
        {"small", pngHeader(3, 2), true, std::make_pair(3, 2)},
        {"the largest side", pngHeader(4096, 4096), true, std::make_pair(4096, 4096)},
        {"wider than the limit", pngHeader(4097, 1), true, std::nullopt},
        {"taller than the limit", pngHeader(1, 4097), true, std::nullopt},
        {"16384 a side", pngHeader(16384, 16384), true, std::nullopt},
        {"30000 a side", pngHeader(30000, 30000), true, std::nullopt},
        {"a side past 2^31", pngHeader(0x80000001u, 1), true, std::nullopt},
        {"no width", pngHeader(0, 10), true, std::nullopt},
        {"a wrong IHDR CRC", badCrc, true, std::nullopt},
        {"a wrong IHDR length", shortIhdr, true, std::nullopt},
        {"cut inside IHDR", cutIhdr, true, std::nullopt},
        {"signature only", pngSignature(), true, std::nullopt},
        {"no PNG", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, false, std::nullopt},
        {"empty", {}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto header = media::readPngHeader(write("a.png", c.bytes));
        EXPECT_EQ(header.png, c.png) << c.name;
        EXPECT_EQ(header.size, c.size) << c.name;
    }
    EXPECT_FALSE(media::readPngHeader((dir / "missing.png").string()).png);
}

TEST_F(MediaFiles, APngIsWholeOnlyWithEveryChunkInPlace) {
    const Bytes data = pngChunk("IDAT", Bytes(100, 7));
    const Bytes text = pngChunk("tEXt", Bytes(20, 'x'));
    const Bytes whole = pngFile(4, 4, {text, data, data});
    auto dataCrc = whole;
    dataCrc[whole.size() - 12 - 4 - 50] ^= 0x40;  // inside the last IDAT
    auto textCrc = pngFile(4, 4, {text, data});
    textCrc[33 + 8 + 5] ^= 0x40;  // inside tEXt: an ancillary chunk, which decoders skip
    Bytes hugeLength = pngHeader(4, 4);
    appendBigEndian(hugeLength, 0x7FFFFFF0u);
    hugeLength.insert(hugeLength.end(), {'I', 'D', 'A', 'T'});
    hugeLength.insert(hugeLength.end(), 64, 0);
    const struct {
        const char* name;
        Bytes bytes;
        bool whole;
    } cases[] = {
        {"whole", whole, true},
        {"a damaged ancillary chunk", textCrc, true},
        {"cut in the middle", Bytes(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)), false},
        {"without IEND", Bytes(whole.begin(), whole.end() - 12), false},
        {"a damaged IDAT", dataCrc, false},
        {"no IDAT", pngFile(4, 4, {text}), false},
        {"IHDR not first",
         [&] {
             Bytes b = pngSignature();
             b.insert(b.end(), text.begin(), text.end());
             const Bytes rest = pngFile(4, 4, {data});
             b.insert(b.end(), rest.begin() + 8, rest.end());
             return b;
         }(),
         false},
        {"a chunk longer than the file", hugeLength, false},
        {"header only", pngHeader(4, 4), false},
    };
    for (const auto& c : cases) EXPECT_EQ(media::pngChunksIntact(write("a.png", c.bytes)), c.whole) << c.name;
}

TEST_F(MediaFiles, AnOggFileTellsTheMostItCanDecodeTo) {
    // Long blocks of 2048 at 44100 Hz: at most 1024 samples a packet.
    const Bytes id = vorbisIdentification(44100, 11);
    const double perPacket = 1024.0 / 44100;
    const struct {
        const char* name;
        Bytes bytes;
        std::optional<double> seconds;
    } cases[] = {
        {"ten pages of 200 packets", oggFile(id, 10, 200), (1 + 10 * 200) * perPacket},
        {"no audio pages", oggFile(id, 0, 0), 1 * perPacket},
        {"long blocks of 8192 at 8000 Hz", oggFile(vorbisIdentification(8000, 13), 5, 100), (1 + 500) * 4096.0 / 8000},
        {"a rate of 0", oggFile(vorbisIdentification(0, 11), 1, 1), INFINITY},
        {"a long block past 8192", oggFile(vorbisIdentification(44100, 14), 1, 1), INFINITY},
        {"a codec it does not know", oggFile(Bytes{'F', 'L', 'A', 'C', 0, 0, 0, 0, 0, 0}, 1, 1), INFINITY},
        {"no Ogg", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto seconds = media::oggMaxSeconds(write("a.ogg", c.bytes));
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.name;
        if (!seconds) continue;
        if (std::isinf(*c.seconds)) {
            EXPECT_TRUE(std::isinf(*seconds)) << c.name;
        } else {
            EXPECT_NEAR(*seconds, *c.seconds, 1e-9) << c.name;
        }
    }
}

TEST_F(MediaFiles, PagesHiddenBehindGarbageOrPastTheFirstMegabyteStillCount) {
    // A decoder that loses its way looks for the next "OggS": so does the count.
    const Bytes id = vorbisIdentification(44100, 11);
    Bytes file = oggFile(id, 1, 10);
    file.insert(file.end(), 3 << 20, 0x55);  // noise past a read block's end
    const Bytes more = oggFile(id, 3, 255);
    const long identificationPage = 27 + 1 + static_cast<long>(id.size());
    file.insert(file.end(), more.begin() + identificationPage, more.end());  // its audio pages only
    const auto seconds = media::oggMaxSeconds(write("a.ogg", file));
    ASSERT_TRUE(seconds);
    EXPECT_NEAR(*seconds, (1 + 10 + 3 * 255) * 1024.0 / 44100, 1e-9);
}

TEST_F(MediaFiles, TwoHoursOfPacketsAreOverTheLimitAndFourMinutesUnder) {
    const Bytes id = vorbisIdentification(44100, 11);
    const int perMinute = 60 * 44100 / 1024 / 255 + 1;  // pages of 255 packets
    const auto fourMinutes = media::oggMaxSeconds(write("short.ogg", oggFile(id, 4 * perMinute - 2, 255)));
    const auto twoHours = media::oggMaxSeconds(write("long.ogg", oggFile(id, 120 * perMinute, 255)));
    ASSERT_TRUE(fourMinutes && twoHours);
    EXPECT_LT(*fourMinutes, media::MAX_SOUND_SECONDS);
    EXPECT_GT(*twoHours, media::MAX_SOUND_SECONDS);
}

}  // namespace
