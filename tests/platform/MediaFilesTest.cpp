// What picture and sound files claim about themselves, read before decoding: PNG sizes within
// the limit, PNGs whole or not, which codec an Ogg file carries and how long it says it is.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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
        const auto header = media::readPngHeader(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(header.png, c.png) << c.name;
        EXPECT_EQ(header.size, c.size) << c.name;
    }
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
             // The signature, tEXt, then the rest of a whole file (IHDR onwards).
             const Bytes rest = pngFile(4, 4, {data});
             Bytes b(rest.size() + text.size());
             const auto afterSignature = std::copy(rest.begin(), rest.begin() + 8, b.begin());
             std::copy(rest.begin() + 8, rest.end(), std::copy(text.begin(), text.end(), afterSignature));
             return b;
         }(),
         false},
        {"a chunk longer than the file", hugeLength, false},
        {"header only", pngHeader(4, 4), false},
    };
    for (const auto& c : cases) EXPECT_EQ(media::pngChunksIntact(c.bytes.data(), c.bytes.size()), c.whole) << c.name;
}

TEST_F(MediaFiles, AnOggFilesFirstPageTellsItsCodec) {
    const Bytes vorbis = vorbisIdentification(44100);
    const Bytes whole = oggPage(true, {vorbis});
    auto page = [](bool first, const std::vector<Bytes>& packets) { return oggPage(first, packets); };
    auto changed = [&](std::size_t at, unsigned char to) {
        Bytes b = whole;
        b[at] = to;
        return b;
    };
    auto withCrcOf = [](Bytes b, const Bytes& crcFrom) {
        std::copy(crcFrom.begin() + 22, crcFrom.begin() + 26, b.begin() + 22);
        return b;
    };
    Bytes longFirstPacket = vorbis;
    longFirstPacket.resize(300, 7);  // over two segments
    Bytes twoPages = whole;
    const Bytes next = page(false, {Bytes(100, 1)});
    twoPages.insert(twoPages.end(), next.begin(), next.end());
    const Bytes opus{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1, 0, 0, 0x80, 0xBB, 0, 0, 0, 0, 0};
    const Bytes oggFlac{0x7F, 'F', 'L', 'A', 'C', 1, 0, 0, 1, 'f', 'L', 'a', 'C'};
    const Bytes vorbisComment{0x03, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0};

    const struct {
        const char* name;
        Bytes bytes;
        media::OggContent content;
    } cases[] = {
        {"a Vorbis stream", whole, media::OggContent::Vorbis},
        {"followed by more pages", twoPages, media::OggContent::Vorbis},
        {"a first packet over two segments", page(true, {longFirstPacket}), media::OggContent::Vorbis},
        {"two packets on the page", page(true, {vorbis, Bytes(40, 2)}), media::OggContent::Vorbis},
        {"Opus", page(true, {opus}), media::OggContent::OtherCodec},
        {"FLAC in Ogg", page(true, {oggFlac}), media::OggContent::OtherCodec},
        {"a Vorbis comment first", page(true, {vorbisComment}), media::OggContent::OtherCodec},
        {"a Vorbis name split over two packets",
         page(true, {Bytes(vorbis.begin(), vorbis.begin() + 4), Bytes(vorbis.begin() + 4, vorbis.end())}),
         media::OggContent::OtherCodec},
        {"an empty first packet", page(true, {Bytes{}}), media::OggContent::OtherCodec},
        {"a wrong CRC", changed(22, whole[22] ^ 1), media::OggContent::Damaged},
        {"a packet byte changed", changed(40, whole[40] ^ 0x10), media::OggContent::Damaged},
        {"the CRC of another page", withCrcOf(whole, page(true, {opus})), media::OggContent::Damaged},
        {"cut in the body", Bytes(whole.begin(), whole.end() - 1), media::OggContent::Damaged},
        {"cut in the lacing values", Bytes(whole.begin(), whole.begin() + 27), media::OggContent::Damaged},
        {"cut in the header", Bytes(whole.begin(), whole.begin() + 20), media::OggContent::Damaged},
        {"not the start of a stream", page(false, {vorbis}), media::OggContent::Damaged},
        {"another page version", withOggCrc(changed(4, 1)), media::OggContent::Damaged},
        {"RIFF", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, media::OggContent::NotOgg},
        {"three bytes of it", {'O', 'g', 'g'}, media::OggContent::NotOgg},
        {"empty", {}, media::OggContent::NotOgg},
    };
    for (const auto& c : cases) EXPECT_EQ(media::oggContent(c.bytes.data(), c.bytes.size()), c.content) << c.name;
}

TEST_F(MediaFiles, AnOggVorbisFileTellsItsLengthOnItsLastPage) {
    const Bytes head = oggPage(true, {vorbisIdentification(8000)}, 0, 5);
    const Bytes audio(50, 3);
    auto join = [](const std::vector<Bytes>& pages) {
        Bytes file;
        for (const auto& p : pages) file.insert(file.end(), p.begin(), p.end());
        return file;
    };
    const Bytes tenSeconds = oggPage(false, {audio}, 80000, 5);
    const Bytes minute = oggPage(false, {audio}, 480000, 5);
    const Bytes noEnd = oggPage(false, {audio}, -1, 5);
    const Bytes otherStream = oggPage(false, {audio}, 999999999, 6);
    Bytes damaged = minute;
    damaged[30] ^= 1;
    const struct {
        const char* name;
        Bytes head;
        Bytes tail;
        std::optional<double> seconds;
    } cases[] = {
        {"the last page", head, join({tenSeconds, minute}), 60},
        {"the last page on which a packet ends", head, join({tenSeconds, noEnd}), 10},
        {"the last page of its own stream", head, join({tenSeconds, otherStream}), 10},
        {"the last whole page", head, join({tenSeconds, Bytes(minute.begin(), minute.end() - 1)}), 10},
        {"the last page with its CRC right", head, join({tenSeconds, damaged}), 10},
        {"behind noise", head, join({Bytes(100, 'O'), minute, Bytes(100, 'g')}), 60},
        {"the first page alone", head, head, 0},
        {"no page of its stream", head, join({otherStream, noEnd}), std::nullopt},
        {"no page at all", head, Bytes(1000, 0), std::nullopt},
        {"no Vorbis", oggPage(true, {Bytes{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1}}, 0, 5), minute, std::nullopt},
        {"a rate of 0", oggPage(true, {vorbisIdentification(0)}, 0, 5), minute, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(media::vorbisClaimedSeconds(c.head.data(), c.head.size(), c.tail.data(), c.tail.size()), c.seconds)
            << c.name;
    }
}

}  // namespace
