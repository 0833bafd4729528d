// What picture and sound files claim about themselves, read before decoding: PNG sizes within
// the limit, PNGs whole or not, which codec an Ogg file carries, how long it says it is, and
// whether its Vorbis headers ask libvorbis for more than any sound needs.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "MediaBytes.h"
#include "platform/assets/MediaFiles.h"
#include "tests/sdl/OggFiles.h"

namespace {

using namespace mediabytes;
namespace media = platform::media;

using MediaFiles = MediaFolder;

// Fourteen cases are run through readPngHeader. The png flag is expected only when the bytes begin
// with the signature, even where the size is refused. A header of 3 by 2 gives its size. The
// largest side accepted is 4096, and 4097 on either side gives no size. A side of 0x80000001 is
// one that does not fit a signed int.
TEST_F(MediaFiles, APngHeaderGivesItsSizeWithinTheLimit) {
    auto badCrc = pngHeader(10, 10);
    // The last byte of pngHeader's output is the last byte of the IHDR CRC, so flipping its low
    // bit leaves a CRC that no longer matches the chunk.
    badCrc.back() ^= 1;
    auto shortIhdr = pngHeader(10, 10);
    // Byte 11 is the low byte of the big-endian length, which pngHeader wrote as 13. The 13 data
    // bytes and their CRC are left as they were, so only the stated length is wrong.
    shortIhdr[11] = 12;  // IHDR length 12
    auto cutIhdr = pngHeader(10, 10);
    // 24 bytes are the 8 of the signature, the 4 of the length, the 4 of the type, then width and
    // height. The file ends before the depth, colour type, interlace and CRC, out of the 33 bytes
    // of a whole header.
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
    // Both fields are checked for each case, and the case name is printed on a failure.
    for (const auto& c : cases) {
        const auto header = media::readPngHeader(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(header.png, c.png) << c.name;
        EXPECT_EQ(header.size, c.size) << c.name;
    }
}

// pngChunksIntact must accept a file only when IHDR comes first, at least one IDAT follows and
// IEND closes it. Every critical chunk's CRC must also match. A damaged ancillary chunk is still
// accepted.
TEST_F(MediaFiles, APngIsWholeOnlyWithEveryChunkInPlace) {
    const Bytes data = pngChunk("IDAT", Bytes(100, 7));
    const Bytes text = pngChunk("tEXt", Bytes(20, 'x'));
    const Bytes whole = pngFile(4, 4, {text, data, data});
    auto dataCrc = whole;
    // Going back from the end past IEND (12 bytes, with no data) and the last IDAT's CRC (4), then
    // 50 more, lands in the middle of that IDAT's 100 data bytes. Its stored CRC is left stale.
    dataCrc[whole.size() - 12 - 4 - 50] ^= 0x40;  // inside the last IDAT
    auto textCrc = pngFile(4, 4, {text, data});
    // 33 is where the header ends. The tEXt chunk's length and type take 8 more bytes, so this
    // flips a bit in its fifth data byte.
    textCrc[33 + 8 + 5] ^= 0x40;  // inside tEXt: an ancillary chunk, which decoders skip
    Bytes hugeLength = pngHeader(4, 4);
    // The chunk claims almost 2 GB but is followed by only 64 zero bytes and no CRC.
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
             // The buffer holds the signature, then tEXt, then everything from IHDR on. Each
             // std::copy returns where the next one starts.
             Bytes b(rest.size() + text.size());
             const auto afterSignature = std::copy(rest.begin(), rest.begin() + 8, b.begin());
             std::copy(rest.begin() + 8, rest.end(), std::copy(text.begin(), text.end(), afterSignature));
             return b;
         }(),
         false},
        {"a chunk longer than the file", hugeLength, false},
        {"header only", pngHeader(4, 4), false},
    };
    // Each case's name is printed beside a failed comparison.
    for (const auto& c : cases) EXPECT_EQ(media::pngChunksIntact(c.bytes.data(), c.bytes.size()), c.whole) << c.name;
}

// oggContent reads only the first page. A CRC that does not match, a cut page, a page that does
// not begin a stream, or a version other than 0 count as Damaged. A first packet that is not a
// Vorbis identification header counts as OtherCodec, and bytes without the capture pattern count
// as NotOgg.
TEST_F(MediaFiles, AnOggFilesFirstPageTellsItsCodec) {
    const Bytes vorbis = vorbisIdentification(44100);
    const Bytes whole = oggPage(true, {vorbis});
    // Wraps oggPage with granule and serial left at 0, so pages differ only in their
    // first-of-stream flag and packets.
    auto page = [](bool first, const std::vector<Bytes>& packets) { return oggPage(first, packets); };
    // Changes one byte of the whole page without recomputing its CRC, so the page no longer checks
    // unless withOggCrc is applied afterwards.
    auto changed = [&](std::size_t at, unsigned char to) {
        Bytes b = whole;
        b[at] = to;
        return b;
    };
    // Bytes 22 to 25 are the CRC field. Copying another page's CRC there gives a well-formed page
    // whose checksum belongs to different bytes.
    auto withCrcOf = [](Bytes b, const Bytes& crcFrom) {
        std::copy(crcFrom.begin() + 22, crcFrom.begin() + 26, b.begin() + 22);
        return b;
    };
    Bytes longFirstPacket = vorbis;
    // 300 bytes take lacing values 255 and 45, so the identification header must be read across a
    // segment boundary.
    longFirstPacket.resize(300, 7);  // over two segments
    // A second page after the first must not change the verdict, since only the first page is
    // judged.
    Bytes twoPages = whole;
    const Bytes next = page(false, {Bytes(100, 1)});
    twoPages.insert(twoPages.end(), next.begin(), next.end());
    const Bytes opus{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1, 0, 0, 0x80, 0xBB, 0, 0, 0, 0, 0};
    const Bytes oggFlac{0x7F, 'F', 'L', 'A', 'C', 1, 0, 0, 1, 'f', 'L', 'a', 'C'};
    // Packet type 3 with the Vorbis name: a comment header, which is not what a stream may start
    // with.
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
    // The enum value returned by oggContent is compared directly for each case.
    for (const auto& c : cases) EXPECT_EQ(media::oggContent(c.bytes.data(), c.bytes.size()), c.content) << c.name;
}

// vorbisClaimedSeconds takes the first page and the file's tail apart. From the tail it must use
// the last page that is whole, passes its CRC, belongs to the head's stream and has a granule
// other than -1. That granule divided by the head's rate is the length.
TEST_F(MediaFiles, AnOggVorbisFileTellsItsLengthOnItsLastPage) {
    // Serial 5 and a rate of 8000, so granule 80000 reads as 10 s and 480000 as 60 s.
    const Bytes head = oggPage(true, {vorbisIdentification(8000)}, 0, 5);
    const Bytes audio(50, 3);
    auto join = [](const std::vector<Bytes>& pages) {
        Bytes file;
        for (const auto& p : pages) file.insert(file.end(), p.begin(), p.end());
        return file;
    };
    const Bytes tenSeconds = oggPage(false, {audio}, 80000, 5);
    const Bytes minute = oggPage(false, {audio}, 480000, 5);
    // A granule of -1 marks a page on which no packet ends. It must be skipped in favour of an
    // earlier page.
    const Bytes noEnd = oggPage(false, {audio}, -1, 5);
    // Serial 6 belongs to another stream, so its huge granule must be ignored.
    const Bytes otherStream = oggPage(false, {audio}, 999999999, 6);
    Bytes damaged = minute;
    // Byte 30 lies past the 27-byte header and the one lacing byte, inside the audio packet. The
    // stored CRC no longer matches.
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
    // The head doubles as the tail in the first-page-alone case: its granule of 0 gives 0 seconds,
    // not nullopt.
    for (const auto& c : cases) {
        EXPECT_EQ(media::vorbisClaimedSeconds(c.head.data(), c.head.size(), c.tail.data(), c.tail.size()), c.seconds)
            << c.name;
    }
}

// The refusal as the log says it.
std::optional<std::string> setupRefusal(const Bytes& file) {
    // A present refusal is turned into its text, so the cases below compare strings.
    const auto refusal = media::vorbisSetupRefusal(file.data(), file.size());
    return refusal ? std::optional(refusal->text()) : std::nullopt;
}

// Concatenates pages in order. The VorbisSetup tests use it to rebuild files after pages are
// dropped, damaged or interleaved.
Bytes join(const std::vector<Bytes>& pages) {
    Bytes file;
    for (const auto& p : pages) file.insert(file.end(), p.begin(), p.end());
    return file;
}

// Every sound of the game, and files from the test encoder in other formats, must pass
// vorbisSetupRefusal with no refusal.
TEST(VorbisSetup, TheGamesSoundsAndTheEncodersPass) {
    // The tests run in the folder of the generated assets.
    std::vector<std::string> sounds;
    // The relative folder names depend on the working directory. directory_iterator throws if a
    // folder is missing.
    for (const char* folder : {"music", "effects", "catSounds"})
        for (const auto& entry : std::filesystem::directory_iterator(folder)) sounds.push_back(entry.path().string());
    // Guards against the loop passing because the folders held almost nothing.
    ASSERT_GE(sounds.size(), 13u);
    for (const auto& path : sounds) {
        std::ifstream in(path, std::ios::binary);
        const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(setupRefusal(file), std::nullopt) << path;
    }
    // The encoder's books for other formats than the game's.
    const std::string scratch = ::testing::TempDir() + "mewsterra-setup-" + std::to_string(::getpid()) + ".ogg";
    // Three rate and channel pairs, each written to the same scratch path, which is overwritten
    // each time.
    for (const auto& [rate, channels] : {std::pair{8000, 1}, {11025, 2}, {96000, 2}}) {
        sdltest::writeOggVorbis(scratch, 50, rate, channels);
        std::ifstream in(scratch, std::ios::binary);
        const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(setupRefusal(file), std::nullopt) << channels << " channels at " << rate;
    }
    // The scratch file is removed only when no assertion has stopped the test before this line.
    std::filesystem::remove(scratch);
}

// The refusal must come back in less time than a single CRC pass over the same 32 MB takes on the
// same machine, so the bound scales with the machine's speed.
TEST(VorbisSetup, AFileOfPagesThatFailTheirChecksumIsJudgedFasterThanOneChecksumOfIt) {
    // 32 MB, the sound files' limit: a whole first page, then page after page claimed in vain.
    const Bytes file = sdltest::oggOfBadPages(32u << 20);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto refusal = setupRefusal(file);
    const auto judged = Clock::now() - start;
    // The yardstick, on this machine now: one checksum of the whole file, as the test's own
    // CRC makes it. Checked claim after claim without end, the file took a thousand times that.
    const auto checksumStart = Clock::now();
    // oggCrc walks every byte bit by bit. That one pass is the time the refusal must beat.
    const std::uint32_t crc = oggCrc(file);
    const auto checksummed = Clock::now() - checksumStart;
    // The checksum's result is checked, so the timed work is tied to a value the test uses.
    EXPECT_NE(crc, 0u);
    EXPECT_TRUE(refusal) << "the pages that fail their checksum were taken";
    // A strict bound: being only as fast as one checksum fails.
    EXPECT_LT(judged, checksummed) << "judged in " << std::chrono::duration<double>(judged).count()
                                   << " s, checksummed in " << std::chrono::duration<double>(checksummed).count()
                                   << " s";
}

// 1u << 20 is 1048576 entries, far over the entry limit tested below.
TEST(VorbisSetup, ACodebookOfAMillionEntriesIsRefused) {
    const Bytes file = sdltest::oggWithHugeCodebook();
    // The exact size pins the file that sdltest builds, so a change in that builder shows up here.
    EXPECT_EQ(file.size(), 191u);
    EXPECT_EQ(setupRefusal(file), "declares a codebook of 1048576 entries");
    // A page a header, and pages of another stream before the setup header's.
    auto pages = sdltest::oggPages(sdltest::oggStream(sdltest::vorbisHeaderPackets({{1u << 20, 1, 0}}), 1, 1));
    const auto other = sdltest::oggPages(sdltest::oggStream({Bytes(300, 9), Bytes(300, 8)}, 2));
    ASSERT_EQ(pages.size(), 3u);
    // Inserting at index 2 puts the other stream's pages before the setup header's page. The
    // refusal must still be found by following the first stream.
    pages.insert(pages.begin() + 2, other.begin(), other.end());
    EXPECT_EQ(setupRefusal(join(pages)), "declares a codebook of 1048576 entries");
}

// Each limit is tried at its value and one step past it. From the refusal texts, a list lookup
// counts entries times dimensions (2049 times 2 is 4098). A lookup table counts the same product,
// where 32768 times 8 is 262144 and 32768 times 9 is 294912. A book without a lookup is not held
// to the table limit.
TEST(VorbisSetup, EachLimitHoldsToTheValue) {
    using sdltest::VorbisBook;
    // Put before the offending book in some cases, so the refusal must come from a later book, not
    // only the first.
    const VorbisBook small{2, 1, 0};
    const struct {
        const char* name;
        std::vector<VorbisBook> books;
        std::size_t vendorBytes;
        std::optional<std::string> refusal;
    } cases[] = {
        {"entries at the limit", {{32768, 1, 0}}, 0, std::nullopt},
        {"entries over it", {small, {32769, 1, 0}}, 0, "declares a codebook of 32769 entries"},
        {"a lattice of as many values as allowed", {{4096, 1, 1}}, 0, std::nullopt},
        {"a lattice of one value more", {small, {4097, 1, 1}}, 0, "declares a codebook lookup of 4097 values"},
        {"a list of as many values as allowed", {{2048, 2, 2}}, 0, std::nullopt},
        {"a list of two values more", {{2049, 2, 2}}, 0, "declares a codebook lookup of 4098 values"},
        {"a lookup table at the limit", {{32768, 8, 1}}, 0, std::nullopt},
        {"a lookup table over it", {{32768, 9, 1}}, 0, "declares a codebook lookup table of 294912 values"},
        {"a table over it without a lookup", {{32768, 9, 0}}, 0, std::nullopt},
        {"as many books as allowed", std::vector<VorbisBook>(128, small), 0, std::nullopt},
        {"one book more", std::vector<VorbisBook>(129, small), 0, "declares 129 codebooks"},
        // The comment header: 16 bytes and the vendor.
        {"a header at the limit", {small}, 65536 - 16, std::nullopt},
        {"a header over it", {small}, 65536 - 15, "has a Vorbis header larger than 64 KB"},
    };
    // Every case is checked twice, with the headers on default pages and again spread over small
    // pages, and must give the same answer.
    for (const auto& c : cases) {
        const auto packets = sdltest::vorbisHeaderPackets(c.books, c.vendorBytes);
        EXPECT_EQ(setupRefusal(sdltest::oggStream(packets)), c.refusal) << c.name;
        // The same over pages of three segments.
        EXPECT_EQ(setupRefusal(sdltest::oggStream(packets, 1, 3)), c.refusal) << c.name << ", over small pages";
    }
}

// Cut headers are told apart from damaged ones. A file that ends early is cut. A lost or failing
// page, a missing sync, swapped header types, or too much noise before a page counts as damaged.
TEST(VorbisSetup, HeadersCutShortOrDamagedAreRefused) {
    // A comment header and a setup header of three segments each, a page a segment.
    const auto packets = sdltest::vorbisHeaderPackets({{2048, 2, 2}, {300, 1, 0}}, 600);
    const Bytes file = sdltest::oggStream(packets, 1, 1);
    const auto pages = sdltest::oggPages(file);
    ASSERT_GE(pages.size(), 6u);
    // The untouched file must pass, so each case's refusal comes only from its one change.
    ASSERT_EQ(setupRefusal(file), std::nullopt);
    // Keeps only the first bytes of the setup header. 7 is its type byte and name, so withSetup(7)
    // leaves nothing after the name.
    auto withSetup = [&](std::size_t keep) {
        auto cut = packets;
        cut[2].resize(keep);
        return sdltest::oggStream(cut);
    };
    // Rewrites one byte of one header packet, then builds a stream whose pages have matching CRCs.
    // Only the packet's content is wrong.
    auto withPacket = [&](std::size_t which, std::size_t at, unsigned char to) {
        auto changed = packets;
        changed[which][at] = to;
        return sdltest::oggStream(changed);
    };
    // Dropping a middle page breaks the packets that span it, which must read as damage, not as a
    // cut file.
    auto without = [&](std::size_t page) {
        auto rest = pages;
        rest.erase(rest.begin() + long(page));
        return join(rest);
    };
    auto withBadCrc = [&](std::size_t page) {
        auto damaged = pages;
        // Flips the page's last body byte, leaving its stored CRC stale.
        damaged[page].back() ^= 1;
        return join(damaged);
    };
    // Starts like a capture pattern but is not OggS, so a search for the next page must pass over
    // it.
    const Bytes noise{'O', 'g', 'g', 'x', 'O', 1, 2, 3};
    // The noise and optional zeros go before the page at this index. 8 bytes of noise plus 65535 -
    // 8 zeros totals 65535 and is accepted, while 65536 is refused as damaged.
    auto withNoiseBefore = [&](std::size_t page, std::size_t zeros = 0) {
        Bytes noisy = join({pages.begin(), pages.begin() + long(page)});
        noisy.insert(noisy.end(), noise.begin(), noise.end());
        noisy.insert(noisy.end(), zeros, 0);
        const Bytes rest = join({pages.begin() + long(page), pages.end()});
        noisy.insert(noisy.end(), rest.begin(), rest.end());
        return noisy;
    };
    const std::string cut = "has its Vorbis headers cut short";
    const std::string damaged = "has damaged Vorbis headers";
    const struct {
        const char* name;
        Bytes file;
        std::optional<std::string> refusal;
    } cases[] = {
        {"noise between pages", withNoiseBefore(3), std::nullopt},
        // A page is looked for as vorbisfile looks: it must begin within 64 KB of the last one's end.
        {"a byte less than 64 KB of noise between pages", withNoiseBefore(3, 65535 - noise.size()), std::nullopt},
        {"64 KB of noise between pages", withNoiseBefore(3, 65536 - noise.size()), damaged},
        {"a file cut a byte short", Bytes(file.begin(), file.end() - 1), cut},
        {"the first page alone", pages[0], cut},
        {"the last page lost", join({pages.begin(), pages.end() - 1}), cut},
        {"a setup header cut inside its first book", withSetup(7 + 4), cut},
        {"a setup header cut inside its lookup", withSetup(7 + 30), cut},
        {"a setup header of its name only", withSetup(7), cut},
        {"a page lost in the middle", without(2), damaged},
        {"a page with a wrong CRC", withBadCrc(2), damaged},
        {"a book without its sync", withPacket(2, 8, 0x41), damaged},
        {"the comment header where the setup header belongs", withPacket(2, 0, 3), damaged},
        {"a setup header where the comment header belongs", withPacket(1, 0, 5), damaged},
        {"Opus", oggPage(true, {Bytes{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1}}), "is not Ogg Vorbis"},
        {"empty", {}, "is not Ogg Vorbis"},
    };
    // Each case's name is printed beside a failed comparison.
    for (const auto& c : cases) EXPECT_EQ(setupRefusal(c.file), c.refusal) << c.name;
}

}  // namespace
