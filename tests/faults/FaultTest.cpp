// The real program against broken and hostile files, no sound device and no display. Each case
// copies the built game into a scratch folder, damages it, starts it in a window on an X server
// of its own and waits for its first frame and for its worker to have loaded the rest; then
// checks that it said what it lost (and only that), stayed within its memory, and ends cleanly when asked to (so its
// loop still runs).

#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "core/globals/SoundGlobals.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "rooms/globals/RoomGlobals.h"
#include "tests/platform/MediaBytes.h"
#include "tests/sdl/FontFiles.h"
#include "tests/sdl/OggFiles.h"
#include "tests/window/support/GameFolder.h"
#include "tests/window/support/GameRun.h"
#include "tests/window/support/Process.h"
#include "tests/window/support/Screen.h"

namespace {

using namespace std::chrono_literals;
using proof::EnvChanges;
using proof::gameEnv;
using proof::GameFolder;

using proof::kStartDeadline;
// Room above the intact game's peak for what damage may fairly cost (a refused header, a
// larger manifest parsed) and for the spread between runs (ASan's quarantine of freed memory
// alone moves by tens of megabytes). A cap that is missing costs hundreds of megabytes: a
// picture or sound decoded past it, a manifest or font read past it. (A font just under its
// size limit, held once, fairly costs 64 MiB more than the real one.)
constexpr long kMemoryMarginKb = 96 * 1024;
#if !defined(__SANITIZE_ADDRESS__)
// Without a sanitizer the game's own figure means something on its own: the intact game peaks
// at about half of this at the high set.
constexpr long kReleaseMemoryLimitKb = 300 * 1024;
#endif
// Under a sanitizer the decoders run many times slower while the window's own start does not, so
// a first frame that waits for decodes is not held to the intact game's time there: the release
// run holds it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFirstFrameTimed = false;
#else
constexpr bool kFirstFrameTimed = true;
#endif

// Whole lines of standard output, as regular expressions.
const std::string kNoManifest = R"(\[DefaultAssetLibrary\] WARNING: Could not load asset manifest \(bytes was null\))";
const std::string kManifestFailure = R"(\[DefaultAssetLibrary\] WARNING: Could not load asset manifest \(.+\))";
const std::string kNoFont = R"(\[Font\] INFO: Could not load the font "Arial Black" from "fonts/ARIBLK\.TTF")";
const std::string kEverything = "*";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

bool hasLine(const std::string& output, const std::string& pattern) {
    const std::regex line(pattern);
    for (const auto& l : lines(output)) {
        if (std::regex_match(l, line)) return true;
    }
    return false;
}

// The ids of every picture or sound the game reported it could not have.
std::set<std::string> lostAssets(const std::string& output) {
    static const std::regex lost(
        R"re(\[Assets\] INFO: (?:Could not load the \w+ asset|There is no \w+ asset with an ID of) "([^"]+)")re");
    std::set<std::string> ids;
    for (const auto& line : lines(output)) {
        std::smatch match;
        if (std::regex_search(line, match, lost)) ids.insert(match[1]);
    }
    return ids;
}

// Control characters a terminal would act on: C0 (but the line ends), DEL, C1 raw or as UTF-8.
bool hasControlBytes(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto u = static_cast<unsigned char>(text[i]);
        if ((u < 0x20 && u != '\n') || u == 0x7F) return true;
        if (u == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return true;
        if (u >= 0x80 && u <= 0x9F && (i == 0 || static_cast<unsigned char>(text[i - 1]) < 0xC2)) return true;
    }
    return false;
}

// --- hostile files, made here --------------------------------------------------------------

std::string bigEndian(std::uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// A PNG of 8-bit RGB with the given side and the given zlib stream as its one IDAT.
std::string png(std::uint32_t width, std::uint32_t height, const std::string& zlibData) {
    using namespace mediabytes;
    return textOf(pngFile(width, height, {pngChunk("IDAT", bytesOf(zlibData))}, PngFormat{8, 2, 0}));
}

// A zlib stream of `size` zero bytes, made without holding them: one compressed run of zeros,
// ended with a full flush (byte-aligned, no reference back), repeated, then an empty last block.
std::string zlibOfZeros(std::uint64_t size) {
    constexpr std::uint64_t RUN = 64ull << 20;
    auto compressRun = [](std::uint64_t length) {
        z_stream z{};
        if (deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("zlib");
        std::vector<unsigned char> zeros(1 << 20, 0), out(1 << 20);
        std::string result;
        for (std::uint64_t left = length; left > 0;) {
            const auto piece = static_cast<uInt>(std::min<std::uint64_t>(left, zeros.size()));
            left -= piece;
            z.next_in = zeros.data();
            z.avail_in = piece;
            do {
                z.next_out = out.data();
                z.avail_out = static_cast<uInt>(out.size());
                deflate(&z, left == 0 ? Z_FULL_FLUSH : Z_NO_FLUSH);
                result.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
            } while (z.avail_out == 0);
        }
        deflateEnd(&z);
        return result;
    };
    std::string stream("\x78\x01", 2);
    const std::string run = compressRun(RUN);
    for (std::uint64_t done = 0; done + RUN <= size; done += RUN) stream += run;
    if (size % RUN) stream += compressRun(size % RUN);
    stream += std::string("\x03\x00", 2);  // a last, empty block with fixed codes
    // Adler-32 of n zero bytes: a stays 1, b grows by one per byte.
    stream += bigEndian(static_cast<std::uint32_t>(((size % 65521) << 16) | 1));
    return stream;
}

// A picture of `side` × `side` black pixels, whole and valid: a few megabytes on disk,
// gigabytes decoded.
std::string hugeBlackPng(std::uint32_t side) {
    return png(side, side, zlibOfZeros(std::uint64_t(side) * (1 + 3ull * side)));
}

// A picture of `side` × `side` pixels of one colour, whole and valid: its first row says the
// colour once (each pixel the one to its left), every later row the one above.
std::string hugeSolidPng(std::uint32_t side, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    z_stream z{};
    if (deflateInit(&z, 1) != Z_OK) throw std::runtime_error("zlib");
    std::string row(1 + 3 * std::size_t(side), '\0'), out(1 << 20, '\0'), stream;
    row[0] = 1;  // the Sub filter
    row[1] = static_cast<char>(r);
    row[2] = static_cast<char>(g);
    row[3] = static_cast<char>(b);
    for (std::uint32_t y = 0; y < side; ++y) {
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = static_cast<uInt>(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, y + 1 == side ? Z_FINISH : Z_NO_FLUSH);
            stream.append(out.data(), out.size() - z.avail_out);
        } while (z.avail_out == 0);
        row.assign(row.size(), '\0');
        row[0] = 2;  // the Up filter
    }
    deflateEnd(&z);
    return png(side, side, stream);
}

// A header that claims the side, with next to no data behind it.
std::string claimingPng(std::uint32_t side) {
    const std::string zeros(64, '\0');
    uLongf size = compressBound(zeros.size());
    std::string data(size, '\0');
    compress(reinterpret_cast<Bytef*>(data.data()), &size, reinterpret_cast<const Bytef*>(zeros.data()), zeros.size());
    data.resize(size);
    return png(side, side, data);
}

// --- files in formats the game does not use: each would cost gigabytes or never end if a
// decoder took it, so only its first bytes may be read -----------------------------------------

std::string littleEndian32(std::uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string littleEndian16(std::uint16_t v) { return {char(v), char(v >> 8)}; }

// 23200 × 23200 pixels in about a hundred bytes.
std::string hugeSvg() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="23200" height="23200"><rect width="23200" height="23200"/></svg>)";
}

// A lossless WebP header of 16383 × 16383 (the largest it can say).
std::string hugeWebp() {
    const std::uint32_t bits = 16382u | (16382u << 14);  // width - 1, height - 1; no alpha, version 0
    const std::string body = "VP8L" + littleEndian32(5) + "\x2f" + littleEndian32(bits) + std::string(1, '\0');
    return "RIFF" + littleEndian32(static_cast<std::uint32_t>(4 + body.size())) + "WEBP" + body;
}

// A baseline JPEG frame header of 20000 × 20000.
std::string hugeJpeg() {
    return std::string("\xff\xd8\xff\xc0\x00\x11\x08\x4e\x20\x4e\x20\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01\xff\xd9",
                       23);
}

std::string hugeGif() { return "GIF89a" + littleEndian16(16000) + littleEndian16(16000) + std::string(3, '\0') + ";"; }

// A run-length bitmap of 16000 × 16000 in 1 KB.
std::string hugeRleBmp() {
    std::string info = littleEndian32(40) + littleEndian32(16000) + littleEndian32(16000) + littleEndian16(1) +
                       littleEndian16(8) + littleEndian32(1) + std::string(20, '\0');
    std::string data(1024 - 54, '\0');
    return "BM" + littleEndian32(1024) + littleEndian32(0) + littleEndian32(54) + info + data;
}

std::string hugeTiff() { return std::string("II*\0\x08\0\0\0", 8) + std::string(64, '\0'); }

std::string hugeQoi() {
    return "qoif" + bigEndian(16000) + bigEndian(16000) + std::string("\x04\x00", 2) +
           std::string("\0\0\0\0\0\0\0\x01", 8);
}

// A binary PNM header of 16000 × 16000, cut after 1 KB.
std::string cutPnm() { return "P6\n16000 16000\n255\n" + std::string(1024, '\0'); }

std::string hugeXpm() { return "/* XPM */\nstatic char *picture[] = {\n\"16000 16000 1 1\",\n\"a c #000000\",\n};\n"; }

// One note held for days at the slowest tempo: a MIDI renderer never comes to its end.
std::string endlessMidi() {
    const std::string track = std::string("\x00\xff\x51\x03\xff\xff\xff", 7) +  // tempo: 16.7 s a beat
                              std::string("\x00\x90\x3c\x40", 4) +              // note on
                              std::string("\xff\xff\xff\x7f\x80\x3c\x40", 7) +  // 268 million beats later, off
                              std::string("\x00\xff\x2f\x00", 4);               // end of track
    return std::string("MThd\0\0\0\x06\0\0\0\x01\0\x01", 14) + "MTrk" +
           bigEndian(static_cast<std::uint32_t>(track.size())) + track;
}

// A tracker module of 2 KB: its title comes first, its marker at byte 1080.
std::string trackerModule() {
    std::string mod(2048, '\0');
    mod.replace(0, 8, "looooong");
    mod[950] = 127;  // song length in patterns
    mod.replace(1080, 4, "M.K.");
    return mod;
}

std::string flacHeader() {
    // STREAMINFO, the last block: 44100 Hz, stereo, 16 bits, two hours of samples.
    std::string info(34, '\0');
    const std::uint64_t samples = 2ull * 3600 * 44100;
    const std::uint64_t packed = (44100ull << 44) | (1ull << 41) | (15ull << 36) | samples;
    for (int i = 0; i < 8; ++i) info[10 + i] = static_cast<char>(packed >> (56 - 8 * i));
    return "fLaC" + std::string("\x80\x00\x00\x22", 4) + info;
}

std::string mp3Frames() {
    std::string frames = std::string("ID3\x03\0\0\0\0\0\0", 10);
    for (int i = 0; i < 16; ++i) frames += std::string("\xff\xfb\x90\x00", 4) + std::string(413, '\0');
    return frames;
}

// A PCM header that claims seven minutes.
std::string longWav() {
    const std::uint32_t bytes = 7u * 60 * 44100 * 4;
    return "RIFF" + littleEndian32(bytes + 36) + "WAVEfmt " + littleEndian32(16) + littleEndian16(1) +
           littleEndian16(2) + littleEndian32(44100) + littleEndian32(44100 * 4) + littleEndian16(4) +
           littleEndian16(16) + "data" + littleEndian32(bytes) + std::string(4096, '\0');
}

// An Ogg stream of Opus, not Vorbis: its head and tags, then a few packets.
std::string oggOpus() {
    ogg_stream_state stream;
    ogg_stream_init(&stream, 11);
    std::string out;
    auto pages = [&](bool flush) {
        ogg_page page;
        while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
            out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
        }
    };
    std::vector<std::string> packets = {"OpusHead" + std::string("\x01\x02\x38\x01\x44\xac\x00\x00\x00\x00\x00", 11),
                                        "OpusTags" + littleEndian32(0) + littleEndian32(0)};
    for (int i = 0; i < 50; ++i) packets.push_back(std::string("\xfc\xff\xfe", 3));  // 60 ms of silence each
    for (std::size_t i = 0; i < packets.size(); ++i) {
        ogg_packet packet{};
        packet.packet = reinterpret_cast<unsigned char*>(packets[i].data());
        packet.bytes = static_cast<long>(packets[i].size());
        packet.b_o_s = i == 0;
        packet.e_o_s = i + 1 == packets.size();
        packet.granulepos = i < 2 ? 0 : static_cast<ogg_int64_t>(i - 1) * 2880;
        packet.packetno = static_cast<ogg_int64_t>(i);
        ogg_stream_packetin(&stream, &packet);
        pages(i < 2);
    }
    pages(true);
    ogg_stream_clear(&stream);
    return out;
}

// --- chunks a PNG decoder must not act on -----------------------------------------------------

// A whole chunk: its length, type, data and CRC.
std::string pngChunkOf(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc =
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(static_cast<std::uint32_t>(crc));
}

// The PNG with the chunks put in right after its header chunk (signature 8 bytes, IHDR 25).
std::string withChunksAfterHeader(const std::string& png, const std::string& chunks) {
    return png.substr(0, 33) + chunks + png.substr(33);
}

// About 20 MB of compressed text chunks, each of which would inflate to 100 MB of zeros.
std::string zTxtBomb() {
    const std::string one = pngChunkOf("zTXt", std::string("Comment\0\0", 9) + zlibOfZeros(100u << 20));
    std::string chunks;
    while (chunks.size() < (20u << 20)) chunks += one;
    return chunks;
}

// One text chunk of 100 MB: as a whole, the file is past the picture file limit.
std::string hugeTextChunk() {
    return pngChunkOf("tEXt", "Comment" + std::string(1, '\0') + std::string(100u << 20, 'a'));
}

// A picture of one colour, whole and valid.
std::string solidPng(std::uint32_t width, std::uint32_t height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::string row(1 + 3 * width, '\0');
    for (std::uint32_t x = 0; x < width; ++x) {
        row[1 + 3 * x] = static_cast<char>(r);
        row[2 + 3 * x] = static_cast<char>(g);
        row[3 + 3 * x] = static_cast<char>(b);
    }
    std::string raw;
    for (std::uint32_t y = 0; y < height; ++y) raw += row;
    uLongf size = compressBound(raw.size());
    std::string data(size, '\0');
    compress(reinterpret_cast<Bytef*>(data.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    data.resize(size);
    return png(width, height, data);
}

std::string oggWithHugeCodebook() {
    const auto bytes = sdltest::oggWithHugeCodebook();
    return {bytes.begin(), bytes.end()};
}

// --- large pictures, whole and valid -----------------------------------------------------------

// A PNG of 8-bit RGBA whose rows (each with its filter byte first) are made one at a time and
// compressed at `level` (0: stored, as large as its pixels).
std::string rgbaPng(std::uint32_t width, std::uint32_t height, int level,
                    const std::function<void(std::uint32_t, std::string&)>& makeRow) {
    z_stream z{};
    if (deflateInit(&z, level) != Z_OK) throw std::runtime_error("zlib");
    std::string row(1 + 4 * std::size_t(width), '\0'), out(1 << 20, '\0'), stream;
    for (std::uint32_t y = 0; y < height; ++y) {
        makeRow(y, row);
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = static_cast<uInt>(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
            stream.append(out.data(), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    const std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1a\n" + pngChunkOf("IHDR", header) + pngChunkOf("IDAT", stream) + pngChunkOf("IEND", "");
}

// Noise of 4096 × 4090, stored: just under the largest a picture file may be (64 MiB), so all
// of it is read and every pixel decoded.
std::string largestNoisePng() {
    std::uint32_t state = 2463534242u;
    std::string png = rgbaPng(4096, 4090, 0, [&](std::uint32_t, std::string& row) {
        for (std::size_t i = 1; i < row.size(); ++i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            row[i] = static_cast<char>(state);
        }
    });
    if (png.size() >= (64u << 20) || png.size() < (63u << 20)) throw std::logic_error("not just under 64 MiB");
    return png;
}

// Noise of 3300², stored (41.5 MiB decoded: every picture set's budget draws it), with a
// chunk of padding that no decoder uses, to just under the largest a picture file may be.
std::string paddedNoisePng() {
    std::uint32_t state = 88675123u;
    const std::string png = rgbaPng(3300, 3300, 0, [&](std::uint32_t, std::string& row) {
        for (std::size_t i = 1; i < row.size(); ++i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            row[i] = static_cast<char>(state);
        }
    });
    const std::size_t pad = (64u << 20) - 4096 - png.size() - 12;
    return withChunksAfterHeader(png, pngChunkOf("prVt", std::string(pad, '\0')));
}

// Where a marked picture of 4096² has its colour, inside the design area of the high set.
// The game draws a picture at its own size, from the top-left corner of its place, so a menu
// of 4096² shows its top-left 1920 × 1080 pixels.
constexpr std::uint32_t kMarkLeft = 800, kMarkTop = 460, kMarkRight = 1120, kMarkBottom = 640;

// A picture of 4096² (64 MiB decoded, a few hundred KB on disk), transparent but for the mark
// in one colour, when one is given.
std::string transparent4096Png(std::optional<proof::Rgba> colour) {
    return rgbaPng(4096, 4096, 1, [&](std::uint32_t y, std::string& row) {
        std::fill(row.begin(), row.end(), '\0');
        if (!colour || y < kMarkTop || y >= kMarkBottom) return;
        for (std::uint32_t x = kMarkLeft; x < kMarkRight; ++x) {
            row[1 + 4 * x] = static_cast<char>(colour->r);
            row[2 + 4 * x] = static_cast<char>(colour->g);
            row[3 + 4 * x] = static_cast<char>(colour->b);
            row[4 + 4 * x] = static_cast<char>(255);
        }
    });
}

// --- play after the first frame -------------------------------------------------------------

using globals::RoomGlobals;
constexpr int kMedium = globals::ArtGlobals::medSizeDef;  // every case's screen is 1280 x 720

// Where the centre of a hit area of the medium set's design shows in the game's window.
std::pair<int, int> onScreen(proof::GameRun& run, const platform::Rectangle& r) {
    const auto window = run.x().gameWindow();
    const double width = globals::ArtGlobals::sizeWidthMinimum[kMedium];
    const double height = globals::ArtGlobals::sizeHeightMinimum[kMedium];
    const double scale = std::min(window.width / width, window.height / height);
    return {static_cast<int>(window.x + (window.width - width * scale) / 2 + (r.x + r.width / 2) * scale),
            static_cast<int>(window.y + (window.height - height * scale) / 2 + (r.y + r.height / 2) * scale)};
}

// Clicks a hit area as a player does (the pointer there first: a button under it may light up)
// and waits for the screen to change, then for a player's pause. False when it did not change.
bool clickAndWait(proof::GameRun& run, const platform::Rectangle& r) {
    const auto [x, y] = onScreen(run, r);
    run.x().moveMouse(x, y);
    // What the pointer lights up belongs to the screen before the click, not to its change.
    const proof::Picture before = run.waitForStillScreen();
    run.x().click(x, y);
    const bool changed = run.until([&] { return run.x().screenshot().pixels != before.pixels; }, 10s);
    std::this_thread::sleep_for(300ms);
    return changed;
}

// From the main menu through the start menu (its arrow) into the Main Hallway.
bool intoTheHouse(proof::GameRun& run) {
    using namespace globals::menuGlobals;
    return clickAndWait(run, MainMenuGlobals::mainMenuButtonSpots(kMedium)[0]) &&
           clickAndWait(run, StartMenuGlobals::startMenuButtonSpots(kMedium)[9]);
}

// The hit area of the door or stairs of `from` that lead to `to` (the game's own table).
platform::Rectangle doorBetween(int from, int to) {
    const auto& places = RoomGlobals::doorPositions(from, kMedium);
    for (int door = 0; door < static_cast<int>(places.size()); ++door) {
        if (RoomGlobals::doorLeadsTo(from, door) == to) return places[static_cast<std::size_t>(door)];
    }
    throw std::logic_error("no door from room " + std::to_string(from) + " to room " + std::to_string(to));
}

// Every room from the Main Hallway through each door and both flights of stairs, and back.
const std::vector<int> kTour = {1, 0, 1, 2, 1, 3, 1, 4, 1, 5, 1, 6, 7, 6, 8, 6, 9, 6, 10, 6, 1};

// Into the house and through every room; the steps whose screen did not change.
std::vector<std::string> walkTheHouse(proof::GameRun& run) {
    std::vector<std::string> unchanged;
    if (!intoTheHouse(run)) unchanged.push_back("into the Main Hallway");
    for (std::size_t i = 1; i < kTour.size(); ++i) {
        if (!clickAndWait(run, doorBetween(kTour[i - 1], kTour[i])))
            unchanged.push_back(RoomGlobals::roomNames[static_cast<std::size_t>(kTour[i - 1])] + " -> " +
                                RoomGlobals::roomNames[static_cast<std::size_t>(kTour[i])]);
    }
    return unchanged;
}

// --- the cases ------------------------------------------------------------------------------

// What a damage leaves the game allowed (and bound) to lose.
struct Loss {
    std::vector<std::string> ids;  // exact ids, or "_menus/MainMenu.png"-style endings, or kEverything
    bool mustReport = true;        // false: a decoder may still make something of what is left
};

// What a case does once its first frame is shown, before its memory is read.
using Play = std::function<void(proof::GameRun&, const GameFolder&)>;

struct FaultCase {
    std::string name;
    std::function<Loss(const GameFolder&)> damage;
    EnvChanges env;                     // on top of the X server and SDL's dummy audio driver
    std::vector<std::string> expected;  // lines (regular expressions) that must be on standard output
    Play play = nullptr;
    // Memory held to the intact game's over the same play (run in the case), not to its start.
    bool playedByTheIntactGame = false;
    // The first frame not much later than the intact game's.
    bool firstFrameOnTime = false;
};

// Test names and failure messages show the case by its name.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

void removeEverySet(const GameFolder& game, const std::string& picture) {
    for (const auto& file : GameFolder::everySet(picture)) game.remove(file);
}

// Points the records of a picture (every set) somewhere else.
void repath(const GameFolder& game, const std::string& picture,
            const std::function<std::string(const std::string&)>& to) {
    auto records = game.manifest();
    for (auto& record : records) {
        for (const auto& id : GameFolder::everySet(picture)) {
            if (record["id"] == id) record["path"] = to(id);
        }
    }
    game.setManifest(records);
}

// Keeps a file's first bytes and overwrites the rest with noise of the same length.
void scrambleAfter(const GameFolder& game, const std::string& relative, std::size_t keep) {
    std::string bytes = proof::readWholeFile(game.file(relative));
    std::uint32_t state = 12345;
    for (std::size_t i = keep; i < bytes.size(); ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<char>(state >> 16);
    }
    game.write(relative, bytes);
}

void makeFifo(const GameFolder& game, const std::string& relative) {
    if (::mkfifo(game.file(relative).c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
}

// The main menu's picture, every set, replaced by the bytes `picture` makes (when the case
// runs, so that no huge picture is made for nothing); the game loses that picture alone.
FaultCase mainMenuPictureReplaced(std::string name, std::function<std::string()> picture) {
    return {std::move(name),
            [picture = std::move(picture)](const GameFolder& game) {
                const std::string bytes = picture();
                for (const auto& file : GameFolder::everySet("menus/MainMenu.png")) game.write(file, bytes);
                return Loss{{"_menus/MainMenu.png"}};
            },
            {},
            {}};
}

using FileMaker = std::string (*)();

// Pictures (every set) replaced by files in other formats; each is lost with its reason.
FaultCase picturesReplaced(std::string name, std::vector<std::pair<std::string, FileMaker>> pictures) {
    std::vector<std::string> expected;
    for (const auto& [picture, make] : pictures)
        expected.push_back(R"(\[SdlDecoders\] INFO: ".*_menus/)" + picture + R"(\.png" is not a PNG picture)");
    return {std::move(name),
            [pictures](const GameFolder& game) {
                Loss loss;
                for (const auto& [picture, make] : pictures) {
                    for (const auto& file : GameFolder::everySet("menus/" + picture + ".png")) game.write(file, make());
                    loss.ids.push_back("_menus/" + picture + ".png");
                }
                return loss;
            },
            {},
            expected};
}

// Sound files replaced by files in other formats; each is lost with its reason.
FaultCase soundsReplaced(std::string name, std::vector<std::pair<std::string, FileMaker>> sounds,
                         const std::string& reason) {
    std::vector<std::string> expected;
    for (const auto& [sound, make] : sounds)
        expected.push_back(R"(\[SdlDecoders\] INFO: ".*/)" + sound + "\" " + reason);
    return {std::move(name),
            [sounds](const GameFolder& game) {
                Loss loss;
                for (const auto& [sound, make] : sounds) {
                    game.write(sound, make());
                    loss.ids.push_back(sound);
                }
                return loss;
            },
            {},
            expected};
}

// The room whose picture is swapped after the first frame: the last of the set that the game
// gets ready ahead of need (they go by id), so the swap comes before its pixels are read.
const std::string kSwappedRoom = "rooms/UpStairs.png";

// Into the house and up the stairs, where the swapped picture is needed.
void upTheStairs(proof::GameRun& run) {
    EXPECT_TRUE(intoTheHouse(run)) << "the Main Hallway never showed";
    EXPECT_TRUE(clickAndWait(run, doorBetween(RoomGlobals::MainHallay, RoomGlobals::UpstairsHallway)))
        << "the upstairs hallway never showed";
}

// The side of a PNG file as its header says.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
    auto at = [&](std::size_t i) {
        return std::uint32_t(static_cast<unsigned char>(bytes.at(i))) << 24 |
               std::uint32_t(static_cast<unsigned char>(bytes.at(i + 1))) << 16 |
               std::uint32_t(static_cast<unsigned char>(bytes.at(i + 2))) << 8 |
               std::uint32_t(static_cast<unsigned char>(bytes.at(i + 3)));
    };
    return {at(16), at(20)};
}

// A colour no picture of the game has: the outside picture is made of it alone.
constexpr proof::Rgba kOutsideColour{255, 0, 255};

// Walks through every room, then opens the hint menu: the game still draws (a room whose
// picture cannot be held is drawn without it).
void walkAndOpenTheHintMenu(proof::GameRun& run, const GameFolder&) {
    for (const auto& step : walkTheHouse(run)) ADD_FAILURE() << "the screen did not change: " << step;
    run.x().key("Escape");
    const proof::Picture hint = proof::loadPng(proof::builtGameFolder() + "/med_menus/HintMenu.png");
    const auto window = run.x().gameWindow();
    const proof::Place place{double(window.x), double(window.y), window.width / double(hint.width)};
    double seen = 0;
    run.until([&] { return (seen = proof::agreement(run.x().screenshot(), hint, place)) > 0.8; }, 20s);
    EXPECT_GT(seen, 0.8) << "the hint menu never showed after the walk";
}

// Counts the reads of one file by any process, as the kernel tells them: a read is an open
// that read bytes before its close. (Resolving a path without opening the file reads nothing.)
class FileReads {
public:
    explicit FileReads(const std::string& path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0 || ::inotify_add_watch(fd_, path.c_str(), IN_ACCESS | IN_CLOSE_NOWRITE) < 0)
            throw std::runtime_error("cannot watch " + path);
    }
    ~FileReads() { ::close(fd_); }
    FileReads(const FileReads&) = delete;
    FileReads& operator=(const FileReads&) = delete;

    // The reads so far.
    int count() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_ACCESS) readSinceOpen_ = true;
                if ((event->mask & IN_CLOSE_NOWRITE) && readSinceOpen_) {
                    ++reads_;
                    readSinceOpen_ = false;
                }
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return reads_;
    }

private:
    int fd_;
    int reads_ = 0;
    bool readSinceOpen_ = false;
};

// The game's font, whole and valid, padded to one byte under its size limit: it loads, it is
// read once (a second read of it, even a short-lived one, costs the time of reading 64 MB again
// and the memory of holding it twice meanwhile) and held once.
FaultCase fontJustUnderItsSizeLimit() {
    auto reads = std::make_shared<std::unique_ptr<FileReads>>();
    return {"FontJustUnderItsSizeLimit",
            [reads](const GameFolder& game) {
                std::string font = proof::readWholeFile(game.file("fonts/ARIBLK.TTF"));
                font.resize((64u << 20) - 1, '\0');
                game.write("fonts/ARIBLK.TTF", font);
                *reads = std::make_unique<FileReads>(game.file("fonts/ARIBLK.TTF"));
                return Loss{};
            },
            {},
            {},
            [reads](proof::GameRun& run, const GameFolder&) {
                EXPECT_TRUE(run.waitForIdleWorker()) << "the worker never idled";
                ASSERT_TRUE(*reads);
                EXPECT_EQ((*reads)->count(), 1) << "reads of the font";
                reads->reset();
            }};
}

// The click from the main menu to the start menu, as a player makes it right after the first
// frame: how long the game had run when it was made, and how long the start menu took to fill
// the screen (nothing when it never did).
struct StartMenuClick {
    double afterStartS = 0;
    std::optional<double> tookS;
};

StartMenuClick clickToTheStartMenu(proof::GameRun& run) {
    const auto [x, y] = onScreen(run, globals::menuGlobals::MainMenuGlobals::mainMenuButtonSpots(kMedium)[0]);
    const proof::Picture before = run.x().screenshot();
    run.x().moveMouse(x, y);
    const auto clicked = std::chrono::steady_clock::now();
    const double afterStartS = std::chrono::duration<double>(clicked - run.started()).count();
    run.x().click(x, y);
    // The whole picture changes, not a button lit under the pointer.
    const bool shown = run.until([&] {
        const proof::Picture now = run.x().screenshot();
        std::size_t changed = 0;
        for (std::size_t i = 0; i < now.pixels.size() && i < before.pixels.size(); ++i)
            changed += now.pixels[i] != before.pixels[i];
        return changed > before.pixels.size() / 2;
    });
    if (!shown) return {afterStartS, std::nullopt};
    return {afterStartS, std::chrono::duration<double>(std::chrono::steady_clock::now() - clicked).count()};
}

// The victory song replaced by 32 MB of one whole page and pages that fail their checksum:
// judged on the worker at start, it must not hold the start menu's picture back. The intact
// game plays the same click first, in the same case, and sets the time: twice its time, and
// for a busy machine as long again as the intact game took to its click (checked page after
// page, the song held the start menu 25 s on an idle machine, 30 times the intact game's).
FaultCase victorySongOfPagesThatFailTheirChecksum() {
    const std::string song = globals::SoundGlobals::musicFilePathList[globals::SoundGlobals::VictorySong];
    auto intact = std::make_shared<StartMenuClick>();
    return {
        "VictorySongOfThirtyTwoMegabytesOfPagesThatFailTheirChecksum",
        [song](const GameFolder& game) {
            const auto bytes = sdltest::oggOfBadPages(32u << 20);
            game.write(song, std::string(bytes.begin(), bytes.end()));
            return Loss{{song}};
        },
        {},
        {R"(\[SdlDecoders\] INFO: ".*/)" + song + R"(" has its Vorbis headers spread over more than 4 MB of pages)"},
        [song, intact](proof::GameRun& run, const GameFolder& game) {
            const StartMenuClick click = clickToTheStartMenu(run);
            ASSERT_TRUE(click.tookS) << "the start menu never showed";
            const bool damaged = std::filesystem::file_size(game.file(song)) == (32u << 20);
            std::cout << (damaged ? "damaged" : "intact") << " game: clicked " << click.afterStartS
                      << " s after its start, the start menu after " << *click.tookS << " s\n";
            if (!damaged) {
                *intact = click;
                return;
            }
            ASSERT_TRUE(intact->tookS) << "the intact game's click was not timed";
            EXPECT_LT(*click.tookS, 2 * *intact->tookS + intact->afterStartS)
                << "the intact game's start menu came after " << *intact->tookS << " s, its click "
                << intact->afterStartS << " s after its start";
        },
        true};
}

// The main menu's picture, every set, a link to a FIFO outside the folder that a writer waits
// on: the game refuses it by where it leads without ever opening it, so the writer is never
// woken (a reader, even one that gives up at once, would wake it).
FaultCase mainMenuPictureLinkedToAFifoOutside() {
    auto writer = std::make_shared<std::unique_ptr<mediabytes::WaitingWriter>>();
    return {"MainMenuPictureALinkToAFifoOutsideWithAWriterWaiting",
            [writer](const GameFolder& game) {
                writer->reset();
                *writer = std::make_unique<mediabytes::WaitingWriter>(game.outside() + "/fifo");
                for (const auto& file : GameFolder::everySet("menus/MainMenu.png")) {
                    game.remove(file);
                    std::filesystem::create_symlink((*writer)->fifo(), game.file(file));
                }
                return Loss{{"_menus/MainMenu.png"}};
            },
            {},
            {R"(\[SdlDecoders\] INFO: ".*_menus/MainMenu\.png" leads outside the game's folder)"},
            [writer](proof::GameRun& run, const GameFolder&) {
                // Once the game has done all it does by itself, the picture's every read among it.
                EXPECT_TRUE(run.waitForIdleWorker()) << "the worker never idled";
                ASSERT_TRUE(*writer);
                EXPECT_TRUE((*writer)->stillWaiting()) << "the game opened the FIFO outside its folder";
                writer->reset();
            }};
}

// Puts a hard link to `file` at each path (one file on disk, however many records name it).
void linkEach(const std::string& file, const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::remove(path);
        std::filesystem::create_hard_link(file, path);
    }
}

// Every picture the manifest names (every set) replaced by a hard link to one file made of
// `bytes`; the game may lose them all.
Loss everyPictureReplacedBy(const GameFolder& game, const std::string& bytes) {
    game.write("../one.png", bytes);
    Loss loss{{}, false};
    std::vector<std::string> paths;
    for (const auto& record : game.manifest()) {
        if (record["type"] != "IMAGE") continue;
        loss.ids.push_back(record["id"]);
        paths.push_back(game.file(record["path"]));
    }
    linkEach(game.outside() + "/one.png", paths);
    return loss;
}

// 300 more records, each an id of the set in use, half sorting before the game's ids and half
// after, all naming (hard links to) one picture as large as a picture file may be.
Loss threeHundredLargestExtraRecords(const GameFolder& game) {
    game.write("../one.png", largestNoisePng());
    const std::string set = globals::ArtGlobals::ofArtResolution(globals::ArtGlobals::texturePathList, kMedium);
    auto records = game.manifest();
    Loss loss{{}, false};
    std::vector<std::string> paths;
    for (int i = 0; i < 300; ++i) {
        const std::string id = set + (i % 2 ? "aaExtra/" : "zzExtra/") + std::to_string(i) + ".png";
        const std::string path = "extra/" + std::to_string(i) + ".png";
        records.push_back({{"id", id}, {"path", path}, {"type", "IMAGE"}});
        loss.ids.push_back(id);
        paths.push_back(game.file(path));
    }
    linkEach(game.outside() + "/one.png", paths);
    game.setManifest(records);
    return loss;
}

// The main menu drawn, timed from the start and held to the intact game's time over the same
// play, which the case runs just before (so the intact figure is this run's). The first frame
// alone does not tell: the window shows the stage colour before the main menu is whole. A
// damaged game is told by the file its damage linked (one.png beside its folder); its main
// menu is drawn when `drawn` says so (the intact one: when its picture shows).
using Drawn = std::function<bool(const proof::Picture&, const proof::XServer::Window&)>;
// `slackS`: what a busy machine may add beyond twice the intact game's time.
// The slack of a screen that waits for several large decodes in a row: a machine busy with
// other work slows them several times more than the intact game's start (at three busy loops a
// core, 4.2 s against the intact 0.55 s, where a quiet machine takes 0.7 s against 0.2 s).
constexpr double kLargeDecodesSlackS = 8;
Play mainMenuOnTime(Drawn drawn, double slackS = 3) {
    auto intactS = std::make_shared<double>(0);
    return [drawn, intactS, slackS](proof::GameRun& run, const GameFolder& game) {
        const bool damaged = std::filesystem::exists(game.outside() + "/one.png");
        static const proof::Picture menu = proof::loadPng(proof::builtGameFolder() + "/med_menus/MainMenu.png");
        const bool shown = run.until([&] {
            const auto window = run.x().gameWindow();
            const proof::Picture screen = run.x().screenshot();
            return drawn && damaged ? drawn(screen, window)
                                    : proof::agreement(screen, menu, {double(window.x), double(window.y), 1.0}) > 0.8;
        });
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.started()).count();
        if (!damaged) {
            *intactS = shown ? s : 0;
            EXPECT_TRUE(shown) << "the intact game's main menu never showed";
            return;
        }
        ASSERT_TRUE(shown) << "the main menu was never drawn";
        ASSERT_GT(*intactS, 0) << "the intact game's main menu was not timed";
        std::cout << "main menu after " << s << " s (the intact game's: " << *intactS << " s)\n";
        if (kFirstFrameTimed) {
            EXPECT_LT(s, 2 * *intactS + slackS) << "the intact game's main menu came after " << *intactS << " s";
        }
    };
}

// Whether the window shows noise nearly everywhere: neither the stage colour nor black.
bool noiseShown(const proof::Picture& screen, const proof::XServer::Window& window) {
    int noisy = 0, all = 0;
    for (int y = window.y + 10; y < window.y + window.height; y += 37) {
        for (int x = window.x + 10; x < window.x + window.width; x += 41, ++all) {
            const proof::Rgba c = screen.at(x, y);
            noisy += !proof::near(c, {0xFF, 0xBE, 0x8D}, 8) && !proof::near(c, {0, 0, 0}, 8);
        }
    }
    return all > 0 && noisy * 10 >= all * 8;
}

const std::vector<FaultCase>& faultCases() {
    static const std::vector<FaultCase> cases = {
        {"NoManifest",
         [](const GameFolder& game) {
             game.remove("manifest");
             return Loss{{kEverything}};
         },
         {},
         {kNoManifest}},
        {"ManifestWithASyntaxError",
         [](const GameFolder& game) {
             std::string text = game.manifest().dump(1);
             game.write("manifest", text.substr(0, text.size() - 3));  // the list never closes
             return Loss{{kEverything}};
         },
         {},
         {kManifestFailure}},
        {"BadRecordAfterGoodOnes",
         [](const GameFolder& game) {
             auto records = game.manifest();
             std::size_t bad = records.size() / 2;
             Loss loss;
             for (std::size_t i = bad; i < records.size(); ++i) loss.ids.push_back(records[i]["id"]);
             records.insert(records.begin() + static_cast<long>(bad),
                            nlohmann::json{{"id", "broken"}, {"path", "broken.png"}, {"type", 5}});
             game.setManifest(records);
             return loss;
         },
         {},
         {kManifestFailure}},
        {"HugeValidManifest",
         [](const GameFolder& game) {
             // The real records, then 64 MiB more of them.
             auto records = game.manifest();
             std::string text = records.dump();
             text.pop_back();
             std::string filler;
             for (int i = 0; filler.size() < (64u << 20); ++i)
                 filler += ",{\"id\":\"filler" + std::to_string(i) + "\",\"path\":\"filler.png\",\"type\":\"IMAGE\"}";
             game.write("manifest", text + filler + "]");
             return Loss{{kEverything}};
         },
         {},
         {kManifestFailure}},
        {"TenMegabytesOfBrackets",
         [](const GameFolder& game) {
             game.write("manifest", std::string(10u << 20, '['));
             return Loss{{kEverything}};
         },
         {},
         {kManifestFailure}},
        {"DeepNestingWithinTheSizeLimit",
         [](const GameFolder& game) {
             // Just under the size limit: only the depth limit keeps it from millions of lists.
             game.write("manifest", std::string((4u << 20) - 16, '['));
             return Loss{{kEverything}};
         },
         {},
         {R"(\[DefaultAssetLibrary\] WARNING: Could not load asset manifest \(it nests deeper than 32 levels\))"}},
        {"ManifestIsALinkToDevZero",
         [](const GameFolder& game) {
             game.remove("manifest");
             std::filesystem::create_symlink("/dev/zero", game.file("manifest"));
             return Loss{{kEverything}};
         },
         {},
         {kManifestFailure}},
        {"ManifestIsAFifo",
         [](const GameFolder& game) {
             game.remove("manifest");
             makeFifo(game, "manifest");
             return Loss{{kEverything}};
         },
         {},
         {kNoManifest}},
        {"PathEscapingTheFolder",
         [](const GameFolder& game) {
             // The file is really there, one folder up: only the path check keeps it out.
             game.write("../stolen.png", proof::readWholeFile(game.file("high_menus/MainMenu.png")));
             repath(game, "menus/MainMenu.png", [](const std::string&) { return "../stolen.png"; });
             return Loss{{"_menus/MainMenu.png"}};
         },
         {},
         {}},
        {"AbsolutePathOutsideTheFolder",
         [](const GameFolder& game) {
             game.write("../stolen.png", proof::readWholeFile(game.file("high_menus/MainMenu.png")));
             repath(game, "menus/MainMenu.png", [&](const std::string&) { return game.outside() + "/stolen.png"; });
             return Loss{{"_menus/MainMenu.png"}};
         },
         {},
         {}},
        {"PathWithADriveColon",
         [](const GameFolder& game) {
             // "high_menus/C:MainMenu.png", really there.
             repath(game, "menus/MainMenu.png", [&](const std::string& id) {
                 const std::string path = id.substr(0, id.find('/') + 1) + "C:MainMenu.png";
                 game.write(path, proof::readWholeFile(game.file(id)));
                 return path;
             });
             return Loss{{"_menus/MainMenu.png"}};
         },
         {},
         {}},
        {"MissingPicture",
         [](const GameFolder& game) {
             removeEverySet(game, "menus/MainMenu.png");
             return Loss{{"_menus/MainMenu.png"}};
         },
         {},
         {}},
        {"CorruptPicture",
         [](const GameFolder& game) {
             for (const auto& file : GameFolder::everySet("rooms/MainHall.png")) game.corrupt(file, true);
             return Loss{{"_rooms/MainHall.png"}};
         },
         {},
         {}},
        {"PictureCorruptBehindAValidHeader",
         [](const GameFolder& game) {
             for (const auto& file : GameFolder::everySet("menus/MainMenu.png")) scrambleAfter(game, file, 33);
             return Loss{{"_menus/MainMenu.png"}};
         },
         {},
         {}},
        {"TruncatedPicture",
         [](const GameFolder& game) {
             for (const auto& file : GameFolder::everySet("menus/MainMenu.png")) game.truncate(file);
             return Loss{{"_menus/MainMenu.png"}};
         },
         {},
         {}},
        mainMenuPictureReplaced("HugePictureWithAllItsPixels", [] { return hugeBlackPng(30000); }),
        mainMenuPictureReplaced("HugePictureClaimedByAHeaderAlone", [] { return claimingPng(30000); }),
        mainMenuPictureReplaced("PictureOf16384Squared", [] { return claimingPng(16384); }),
        picturesReplaced("SvgOfAHugeSide", {{"MainMenu", hugeSvg}}),
        picturesReplaced("PicturesInOtherFormats", {{"PlayMenu", hugeWebp},
                                                    {"OptionsMenu", hugeJpeg},
                                                    {"HintMenu", hugeGif},
                                                    {"FoundMenu", hugeRleBmp},
                                                    {"GameOverMenu", hugeTiff},
                                                    {"HelpMenu", hugeQoi},
                                                    {"CreditsMenu", cutPnm},
                                                    {"QuitMenu", hugeXpm}}),
        {"PathThroughALinkOutOfTheFolder",
         [](const GameFolder& game) {
             // A link inside the folder, to a real picture outside it: only where it leads counts.
             game.write("../stolen.png", proof::readWholeFile(game.file("high_menus/MainMenu.png")));
             std::filesystem::create_symlink(game.outside() + "/stolen.png", game.file("linked.png"));
             repath(game, "menus/MainMenu.png", [](const std::string&) { return "linked.png"; });
             return Loss{{"_menus/MainMenu.png"}};
         },
         {},
         {}},
        {"FourMegabytesOfEmptyRecords",
         [](const GameFolder& game) {
             std::string text = "[{}";
             while (text.size() + 4 < (4u << 20)) text += ",{}";
             game.write("manifest", text + "]");
             return Loss{{kEverything}};
         },
         {},
         {kManifestFailure}},
        soundsReplaced("EndlessMidiAsMusic", {{"music/Prowl.ogg", endlessMidi}, {"music/Victory.ogg", endlessMidi}},
                       "is not an Ogg sound"),
        soundsReplaced("SoundsInOtherFormats",
                       {{"effects/ButtonPressed.ogg", trackerModule},
                        {"effects/ChangingRooms.ogg", flacHeader},
                        {"effects/NotFound.ogg", mp3Frames},
                        {"effects/ButtonSwitchOn.ogg", longWav}},
                       "is not an Ogg sound"),
        soundsReplaced("OggOpusAsMusic", {{"music/Prowl.ogg", oggOpus}}, "is not Ogg Vorbis"),
        {"MissingMusic",
         [](const GameFolder& game) {
             game.remove("music/Prowl.ogg");  // the song that starts with the main menu
             return Loss{{"music/Prowl.ogg"}};
         },
         {},
         {}},
        {"CorruptEffect",
         [](const GameFolder& game) {
             game.corrupt("effects/ButtonPressed.ogg", true);
             return Loss{{"effects/ButtonPressed.ogg"}};
         },
         {},
         {}},
        {"TruncatedMusic",
         [](const GameFolder& game) {
             game.truncate("music/Prowl.ogg");
             return Loss{{"music/Prowl.ogg"}, false};
         },
         {},
         {}},
        {"TwoHoursOfSilenceAsMusic",
         [](const GameFolder& game) {
             sdltest::writeSilentOgg(game.file("music/Prowl.ogg"), 2 * 3600);
             return Loss{{"music/Prowl.ogg"}};
         },
         {},
         {}},
        {"MissingFont",
         [](const GameFolder& game) {
             game.remove("fonts/ARIBLK.TTF");
             return Loss{};
         },
         {},
         {kNoFont}},
        {"CorruptFont",
         [](const GameFolder& game) {
             game.corrupt("fonts/ARIBLK.TTF", false);
             return Loss{};
         },
         {},
         {kNoFont}},
        {"FontCutInHalf",
         [](const GameFolder& game) {
             game.truncate("fonts/ARIBLK.TTF");
             return Loss{};
         },
         {},
         {kNoFont}},
        {"FontCorruptBehindItsTables",
         [](const GameFolder& game) {
             scrambleAfter(game, "fonts/ARIBLK.TTF", 1024);  // the table directory stays whole
             return Loss{};
         },
         {},
         {kNoFont}},
        fontJustUnderItsSizeLimit(),
        {"FontOverItsSizeLimit",
         [](const GameFolder& game) {
             // A whole, valid font followed by padding: 160 MiB that must not be read.
             std::string font = proof::readWholeFile(game.file("fonts/ARIBLK.TTF"));
             font.resize(160u << 20, '\0');
             game.write("fonts/ARIBLK.TTF", font);
             return Loss{};
         },
         {},
         {kNoFont}},
        {"FileNameWithControlBytes",
         [](const GameFolder& game) {
             // The decoder's line names the file: what a terminal would act on is replaced.
             repath(game, "menus/MainMenu.png", [&](const std::string& id) {
                 // (Raw 0x9B is no UTF-8, so no manifest can hold it; U+009B can.)
                 const std::string path = id.substr(0, id.find('/') + 1) +
                                          "\x1b[2J\xc2\x9b"
                                          "31m\xc2\x9b"
                                          "1mMenu.png";
                 game.write(path, proof::readWholeFile(game.file(id)).substr(0, 100));
                 return path;
             });
             return Loss{{"_menus/MainMenu.png"}};
         },
         {},
         {R"(\[SdlDecoders\] INFO: ".*\?\[2J\?31m\?1mMenu\.png" is cut short or damaged)"}},
        soundsReplaced("OggWithAHugeCodebookAsMusic", {{"music/Prowl.ogg", oggWithHugeCodebook}},
                       "declares a codebook of 1048576 entries"),
        {"RoomPictureSwappedForAFifo",
         [](const GameFolder&) {
             return Loss{{"_" + kSwappedRoom}, false};
         },
         {},
         {},
         [](proof::GameRun& run, const GameFolder& game) {
             for (const auto& file : GameFolder::everySet(kSwappedRoom)) {
                 game.remove(file);
                 makeFifo(game, file);
             }
             upTheStairs(run);
         }},
        {"RoomPictureSwappedForALinkOutOfTheFolder",
         [](const GameFolder& game) {
             // Outside: a picture of the same size as the room's, of a colour of its own.
             for (const auto& file : GameFolder::everySet(kSwappedRoom)) {
                 const auto [width, height] = pngSize(proof::readWholeFile(game.file(file)));
                 game.write("../" + file.substr(0, file.find('_')) + ".png",
                            solidPng(width, height, kOutsideColour.r, kOutsideColour.g, kOutsideColour.b));
             }
             return Loss{{"_" + kSwappedRoom}, false};
         },
         {},
         {},
         [](proof::GameRun& run, const GameFolder& game) {
             for (const auto& file : GameFolder::everySet(kSwappedRoom)) {
                 game.remove(file);
                 std::filesystem::create_symlink(game.outside() + "/" + file.substr(0, file.find('_')) + ".png",
                                                 game.file(file));
             }
             upTheStairs(run);
             const proof::Picture screen = run.x().screenshot();
             const auto shown = std::count_if(screen.pixels.begin(), screen.pixels.end(), [](std::uint32_t p) {
                 return proof::near(proof::Rgba{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)}, kOutsideColour,
                                    8);
             });
             EXPECT_EQ(shown, 0) << "pixels of the picture outside the folder on the screen";
         }},
        {"QuitButtonWithTwentyMegabytesOfCompressedText",
         [](const GameFolder& game) {
             const std::string chunks = zTxtBomb();
             for (const auto& file : GameFolder::everySet("buttons/PowerGreen.png"))
                 game.write(file, withChunksAfterHeader(proof::readWholeFile(game.file(file)), chunks));
             return Loss{};
         },
         {},
         {},
         nullptr,
         false,
         true},
        {"RoomPictureWithAHundredMegabytesOfText",
         [](const GameFolder& game) {
             const std::string file = "med_rooms/MainHall.png";
             game.write(file, withChunksAfterHeader(proof::readWholeFile(game.file(file)), hugeTextChunk()));
             return Loss{{file}};
         },
         {},
         {R"(\[SdlDecoders\] INFO: ".*/med_rooms/MainHall\.png" is larger than 64 MB)"}},
        {"EverySoundSixMinutesLong",
         [](const GameFolder& game) {
             // Each just under the longest a sound may be; together far past the sounds' budget.
             using globals::SoundGlobals;
             Loss loss;
             for (const auto* list : {&SoundGlobals::soundEffectsPathList, &SoundGlobals::catSoundFilePathList,
                                      &SoundGlobals::musicFilePathList}) {
                 for (const auto& sound : *list) {
                     sdltest::writeSilentOgg(game.file(sound), 359);
                     loss.ids.push_back(sound);
                 }
             }
             return loss;
         },
         {},
         {R"(\[SdlDecoders\] INFO: ".*" would take the sounds past their memory budget of 80 MB)"}},
        {"EveryRoomPictureAsLargeAsTheBudgetDraws",
         [](const GameFolder& game) {
             // Whole and valid, each as large as the medium set's budget (24 screens, 88 MB) still
             // draws: its pixels and its texture, 32 MB each, fit together, and every room drawn
             // drops the one before. (A room of 4096² could not fit at all, and is drawn without
             // its picture.) Each of a colour of its own, so that every step of the walk changes
             // the screen.
             const auto& rooms = globals::ArtGlobals::roomFileNames;
             for (std::size_t i = 0; i < rooms.size(); ++i)
                 game.write("med_rooms/" + rooms[i] + ".png",
                            hugeSolidPng(2896, static_cast<std::uint8_t>(40 + 20 * i),
                                         static_cast<std::uint8_t>(220 - 20 * i), static_cast<std::uint8_t>(90 * i)));
             return Loss{};
         },
         {},
         {},
         walkAndOpenTheHintMenu,
         true},
        {"FontWithSixteenUnitsPerEm",
         [](const GameFolder& game) {
             game.write("fonts/ARIBLK.TTF",
                        sdltest::fontWithUnitsPerEm(proof::readWholeFile(game.file("fonts/ARIBLK.TTF")), 16));
             return Loss{};
         },
         {},
         {kNoFont}},
        victorySongOfPagesThatFailTheirChecksum(),
        mainMenuPictureLinkedToAFifoOutside(),
        {"NoAudioDevice",
         [](const GameFolder&) { return Loss{}; },
         {{"SDL_AUDIODRIVER", "no-such-driver"}},
         {R"(\[SdlAudio\] INFO: No audio device.*)"}},
        // Start-up waits for the main menu alone: records it does not show cost it nothing.
        {"ThreeHundredExtraRecordsOfTheLargestPictureLeaveTheMainMenuOnTime",
         threeHundredLargestExtraRecords,
         {},
         {},
         mainMenuOnTime(nullptr),
         true,
         true},
        // Every picture a valid file of 64 MB: the main menu waits for its own alone. Its seven
        // pictures are decoded one after another (2 s on a quiet machine).
        {"EveryPictureAFileOf64MegabytesLeavesTheMainMenuOnTime",
         [](const GameFolder& game) { return everyPictureReplacedBy(game, paddedNoisePng()); },
         {},
         {},
         mainMenuOnTime(noiseShown, kLargeDecodesSlackS),
         true,
         false},
    };
    return cases;
}

// Waits for a line on standard output; empty when it came, else what was there.
std::string waitForLine(proof::GameRun& run, const std::string& pattern) {
    if (run.until([&] { return hasLine(run.process().output(), pattern); }) || hasLine(run.process().output(), pattern))
        return {};
    return "no line " + pattern + " (the game " + (run.process().running() ? "still runs" : "ended") +
           "); standard output so far:\n" + run.process().output();
}

// The game's peak memory once it has loaded all it loads by itself: its worker decodes sounds
// after the first frame too.
long settledPeakKb(proof::GameRun& run) {
    EXPECT_TRUE(run.waitForIdleWorker()) << "the worker never idled\n" << run.outputs();
    return proof::peakMemoryKb(run.process().pid());
}

// --- the yardstick ---------------------------------------------------------------------------

// What the intact game did in this build on this machine; zero when it could not be measured.
struct Intact {
    long peakKb = 0;
    double firstFrameS = 0;  // from its start
};

// The intact game from its start until it has loaded everything (and played, when asked); the
// yardstick, or zeros (with the test failed) when it did not come up, lost an asset or did not
// end cleanly.
Intact runIntactGame(const Play& play = nullptr) {
    GameFolder game;
    proof::GameRun running(game);
    const std::string seen = running.waitForFirstFrame();
    const double firstFrameS =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - running.started()).count();
    EXPECT_TRUE(seen.empty()) << seen;
    if (!seen.empty()) return {};
    if (play) play(running, game);
    const long peakKb = settledPeakKb(running);
    // SIGTERM reaches it as a quit event: its loop still runs if it ends cleanly.
    proof::expectCleanEnd(running.terminate(), running, "asked to end");
    const std::set<std::string> lost = lostAssets(running.process().output());
    EXPECT_TRUE(lost.empty()) << "the intact game lost " << *lost.begin();
    return lost.empty() ? Intact{peakKb, firstFrameS} : Intact{};
}

// Where ctest keeps the intact game's figures between the test processes of one run; without
// it (one plain process) they are measured once in the process.
std::optional<std::filesystem::path> referenceFile() {
    const char* file = std::getenv("MEWSTERRA_FAULT_REFERENCE");
    if (!file || !*file) return std::nullopt;
    return std::filesystem::path(file);
}

// Figures kept for this very game binary: those written before the game was last built are stale.
std::optional<Intact> keptIntact() {
    const auto file = referenceFile();
    std::error_code error;
    if (!file ||
        std::filesystem::last_write_time(*file, error) < std::filesystem::last_write_time(MEWSTERRA_GAME, error) ||
        error)
        return std::nullopt;
    std::ifstream in(*file);
    Intact kept;
    if (in >> kept.peakKb >> kept.firstFrameS && kept.peakKb > 0 && kept.firstFrameS > 0) return kept;
    return std::nullopt;
}

Intact measureAndKeepIntact() {
    const Intact intact = runIntactGame();
    if (const auto file = referenceFile(); file && intact.peakKb > 0)
        std::ofstream(*file, std::ios::trunc) << intact.peakKb << " " << intact.firstFrameS << "\n";
    return intact;
}

// The intact game's figures in this build on this machine, which every case is held to.
const Intact& intact() {
    static const Intact figures = [] {
        const auto kept = keptIntact();
        return kept ? *kept : measureAndKeepIntact();
    }();
    return figures;
}

long intactPeakKb() { return intact().peakKb; }

// Run first by ctest (a fixture of the other cases), so that one run measures the figures once.
TEST(Reference, theIntactGameLosesNothingAndSetsTheMemoryYardstick) {
    const Intact measured = measureAndKeepIntact();
    EXPECT_GT(measured.peakKb, 0);
    std::cout << "intact game: peak " << measured.peakKb / 1024 << " MB once loaded, first frame after "
              << measured.firstFrameS << " s\n";
}

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, keepsRunningAndLosesOnlyTheDamagedAssets) {
    const FaultCase& fault = GetParam();
    ASSERT_GT(intactPeakKb(), 0) << "the intact game could not be measured";
    const Intact reference = fault.playedByTheIntactGame ? runIntactGame(fault.play) : intact();
    ASSERT_GT(reference.peakKb, 0) << "the intact game could not be measured";
    const long intactKb = reference.peakKb;
    GameFolder game;
    Loss loss = fault.damage(game);
    proof::GameRun running(game, fault.env);
    proof::Process& process = running.process();

    const bool everything = !loss.ids.empty() && loss.ids.front() == kEverything;
    const std::string seen = running.waitForFirstFrame(everything);
    const double firstFrameS =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - running.started()).count();
    ASSERT_TRUE(seen.empty()) << seen;
    if (fault.firstFrameOnTime && kFirstFrameTimed) {
        // Generous for a busy machine: a decoder that acted on the damage takes many seconds more.
        EXPECT_LT(firstFrameS, 2 * reference.firstFrameS + 3)
            << "the intact game's first frame came after " << reference.firstFrameS << " s";
    }
    if (fault.play) fault.play(running, game);
    // Everything it loads by itself is loaded now, so every line it writes is there.
    const long peakKb = settledPeakKb(running);
    std::cout << "peak " << peakKb / 1024 << " MB (the intact game's: " << intactKb / 1024 << " MB), first frame after "
              << firstFrameS << " s (the intact game's: " << reference.firstFrameS << " s)\n";
    EXPECT_LT(peakKb, intactKb + kMemoryMarginKb) << "peak memory in KB, against the intact game's " << intactKb;
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(peakKb, kReleaseMemoryLimitKb) << "peak memory in KB";
#endif
    proof::expectCleanEnd(running.terminate(), running, "asked to end");

    const std::string output = process.output();
    EXPECT_FALSE(hasControlBytes(output)) << output;
    for (const auto& pattern : fault.expected)
        EXPECT_TRUE(hasLine(output, pattern)) << "no line " << pattern << " in:\n" << output;

    std::set<std::string> lost = lostAssets(output);
    if (everything) {
        EXPECT_GT(lost.size(), 20u) << "every picture and sound should be missing";
        return;
    }
    for (const auto& id : lost) {
        bool allowed = false;
        for (const auto& damaged : loss.ids) allowed = allowed || id == damaged || id.ends_with(damaged);
        EXPECT_TRUE(allowed) << "lost an asset that was not damaged: " << id;
    }
    // Only one art resolution is loaded, so one of the damaged ids is enough.
    if (loss.mustReport && !loss.ids.empty()) {
        EXPECT_FALSE(lost.empty()) << "the damage was not reported:\n" << output;
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, FaultTest, ::testing::ValuesIn(faultCases()),
                         [](const ::testing::TestParamInfo<FaultCase>& paramInfo) { return paramInfo.param.name; });

// --- a damaged room picture put back --------------------------------------------------------

// How well the screen shows a full-screen picture of the medium set right now, away from
// where the game draws over it.
double screenShows(proof::GameRun& run, const std::string& picture, const std::vector<proof::Area>& skip = {}) {
    static std::map<std::string, proof::Picture> pictures;
    auto it = pictures.find(picture);
    if (it == pictures.end())
        it = pictures.emplace(picture, proof::loadPng(proof::builtGameFolder() + "/" + picture)).first;
    const auto window = run.x().gameWindow();
    const double scale = std::min(window.width / double(globals::ArtGlobals::sizeWidthMinimum[kMedium]),
                                  window.height / double(globals::ArtGlobals::sizeHeightMinimum[kMedium]));
    return proof::agreement(run.x().screenshot(), it->second, {double(window.x), double(window.y), scale}, 12, 23,
                            skip);
}

std::string roomPicture(int room) {
    return "med_rooms/" + globals::ArtGlobals::roomFileNames[static_cast<std::size_t>(room)] + ".png";
}

// The main menu whole on screen (the window shows the stage colour before it, and a click
// before it is dropped).
bool mainMenuShows(proof::GameRun& run) {
    return run.until([&] { return screenShows(run, "med_menus/MainMenu.png") > 0.8; });
}

struct PutBackCase {
    const char* name;
    std::function<void(const GameFolder&, const std::string&)> damage;
};

void PrintTo(const PutBackCase& c, std::ostream* out) { *out << c.name; }

class PutBack : public ::testing::TestWithParam<PutBackCase> {};

// The kitchen's picture is broken when first needed and whole again when next needed: its
// failure is not kept for the rest of the run.
TEST_P(PutBack, aDamagedRoomPicturePutBackShowsOnTheNextVisit) {
    const int hall = RoomGlobals::MainHallay, kitchen = RoomGlobals::Kitchen;
    GameFolder game;
    const std::string file = roomPicture(kitchen);
    const std::string whole = proof::readWholeFile(game.file(file));
    // Damaged before the game starts, so that no picture made ready ahead comes before it.
    GetParam().damage(game, file);
    proof::GameRun running(game);
    const std::string seen = running.waitForFirstFrame();
    ASSERT_TRUE(seen.empty()) << seen;
    ASSERT_TRUE(mainMenuShows(running)) << "the main menu never showed";
    ASSERT_TRUE(intoTheHouse(running)) << "the Main Hallway never showed";
    ASSERT_TRUE(clickAndWait(running, doorBetween(hall, kitchen))) << "the kitchen never came";
    EXPECT_LT(screenShows(running, file), 0.5) << "the damaged picture showed";
    ASSERT_TRUE(clickAndWait(running, doorBetween(kitchen, hall))) << "the Main Hallway never came back";

    std::filesystem::remove(game.file(file));
    game.write(file, whole);
    ASSERT_TRUE(clickAndWait(running, doorBetween(hall, kitchen))) << "the kitchen never came again";
    double shown = 0;
    running.until([&] { return (shown = screenShows(running, file)) > 0.8; }, 10s);
    EXPECT_GT(shown, 0.8) << "the kitchen's picture, put back, did not show\n" << running.outputs();
    proof::expectCleanEnd(running.terminate(), running, "asked to end");
}

INSTANTIATE_TEST_SUITE_P(
    Room, PutBack,
    ::testing::Values(PutBackCase{"CutShort", [](const GameFolder& game, const std::string& f) { game.truncate(f); }},
                      PutBackCase{"Deleted", [](const GameFolder& game, const std::string& f) { game.remove(f); }},
                      PutBackCase{"MadeAFifo",
                                  [](const GameFolder& game, const std::string& f) {
                                      game.remove(f);
                                      makeFifo(game, f);
                                  }}),
    [](const ::testing::TestParamInfo<PutBackCase>& paramInfo) { return std::string(paramInfo.param.name); });

// --- no picture opened on the main thread ---------------------------------------------------

// A whole game at the medium set as a player plays it: Start, one cat only (four guesses),
// Play, then searches (the Main Hallway's plant, the kitchen's table, stove and fridge), each
// found cat's box closed with its OK, until the game-over menu shows. False when it never did.
bool playAWholeGame(proof::GameRun& run) {
    using namespace globals::menuGlobals;
    const int hall = RoomGlobals::MainHallay, kitchen = RoomGlobals::Kitchen;
    if (!mainMenuShows(run) || !clickAndWait(run, MainMenuGlobals::mainMenuButtonSpots(kMedium)[0])) return false;
    for (std::size_t cat = 1; cat <= 4; ++cat) clickAndWait(run, StartMenuGlobals::startMenuButtonSpots(kMedium)[cat]);
    if (!clickAndWait(run, StartMenuGlobals::startMenuButtonSpots(kMedium)[9])) return false;
    auto spot = [](int room, const std::string& name) {
        const auto& names = RoomGlobals::hiddingSpotNames(room);
        const auto at = std::find(names.begin(), names.end(), name) - names.begin();
        return RoomGlobals::hiddingSpotPositions(room, kMedium).at(static_cast<std::size_t>(at));
    };
    const std::vector<std::pair<int, platform::Rectangle>> road = {{hall, spot(hall, "Plant")},
                                                                   {hall, doorBetween(hall, kitchen)},
                                                                   {kitchen, spot(kitchen, "Table")},
                                                                   {kitchen, spot(kitchen, "Stove")},
                                                                   {kitchen, spot(kitchen, "Fridge")}};
    // The game-over menu but where the game draws the cats and its banner over it.
    std::vector<proof::Area> drawnOver;
    for (const auto& r : StartMenuGlobals::startMenuPictureSpots(kMedium))
        drawnOver.push_back({r.x, r.y, r.width, r.height});
    const auto banner = GameOverGlobals::gameOverMenuCongratsSpot(kMedium);
    drawnOver.push_back({banner.x, banner.y, banner.width, banner.height});
    auto over = [&] { return screenShows(run, "med_menus/GameOverMenu.png", drawnOver) > 0.7; };
    std::size_t next = 0;
    for (int look = 0; look < 12; ++look) {
        if (over()) return true;
        if (next < road.size() && screenShows(run, roomPicture(road[next].first)) > 0.7) {
            clickAndWait(run, road[next++].second);
            continue;
        }
        if (next == road.size() && run.until(over, 5s)) return true;
        clickAndWait(run, FoundMenuGlobals::foundMenuButtonSpots(kMedium)[0]);  // a found cat's box
    }
    return over();
}

// The program in the folder swapped for a script that runs it under strace, which writes
// every open of a file, with the thread that made it, to the answered log.
std::string tracedOpens(const GameFolder& game) {
    const std::string log = game.outside() + "/opens";
    std::filesystem::rename(game.program(), game.program() + ".traced");
    game.write("Mewsterra", "#!/bin/sh\nexec strace -f -qq --seccomp-bpf -e trace=open,openat,openat2 -o '" + log +
                                "' \"$0.traced\" \"$@\"\n");
    std::filesystem::permissions(game.program(), std::filesystem::perms::owner_all);
    return log;
}

TEST(MainThread, opensNoPictureOverAWholeGame) {
    GameFolder game;
    const std::string log = tracedOpens(game);
    proof::GameRun running(game);
    const std::string seen = running.waitForFirstFrame();
    ASSERT_TRUE(seen.empty()) << seen;
    EXPECT_TRUE(playAWholeGame(running)) << "the game-over menu never showed";

    // The loader opens the program's libraries on its main thread before any other thread
    // exists: the first line's thread is the main one (its id is the process's).
    std::ifstream in(log);
    std::string line, mainThread, openedByMain;
    int openedByOthers = 0;
    static const std::regex open(R"re(^(\d+) +open\w*\((?:[^,]+, )?"([^"]*\.png)")re");
    while (std::getline(in, line)) {
        const std::string thread = line.substr(0, line.find(' '));
        if (mainThread.empty()) mainThread = thread;
        std::smatch match;
        if (!std::regex_search(line, match, open)) continue;
        if (match[1] == mainThread) {
            openedByMain += match[2].str() + "\n";
        } else {
            ++openedByOthers;
        }
    }
    ASSERT_FALSE(mainThread.empty()) << "nothing traced\n" << running.outputs();
    // The trace sees the pictures at all (the workers read them).
    EXPECT_GT(openedByOthers, 0) << "no picture opened by any thread";
    EXPECT_TRUE(openedByMain.empty()) << "pictures opened by the main thread:\n" << openedByMain;
    ::kill(std::stoi(mainThread), SIGTERM);
    EXPECT_TRUE(running.process().waitFor(proof::kEndDeadline)) << "still running when asked to end";
}

// --- the high set: every menu, button, cat and name picture of 4096² ------------------------

constexpr int kHigh = globals::ArtGlobals::highSizeDef;

// One run at the high set (a screen of 1920 × 1080): the first frame, a click on Start, the
// start menu on screen, and the peak memory once the worker has settled.
struct HighSetRun {
    double startMenuS = 0;  // click -> the start menu on screen
    long peakKb = 0;
    std::string failure;  // empty when every step came
};

using ScreenCheck = std::function<bool(const proof::Picture&)>;

HighSetRun runAtTheHighSet(const GameFolder& game, const ScreenCheck& mainMenuShown,
                           const ScreenCheck& startMenuShown) {
    HighSetRun result;
    proof::XServer x(1920, 1080);
    auto process = game.start(gameEnv(x.display()));
    auto failed = [&](const std::string& what) {
        const std::string kept = ::testing::TempDir() + "mewsterra-high-set-" + std::to_string(::getpid()) + ".png";
        proof::savePng(x.screenshot().halved(), kept);
        result.failure = what + " (screenshot " + kept + ")\n" + process->output() + process->errors();
        return result;
    };
    // The main menu awaited first: a click on a screen not yet shown is dropped.
    if (!proof::waitUntil([&] { return !process->running() || mainMenuShown(x.screenshot()); }, kStartDeadline) ||
        !process->running())
        return failed("no main menu");
    const auto window = x.gameWindow();
    const auto start = globals::menuGlobals::MainMenuGlobals::mainMenuButtonSpots(kHigh)[0];
    x.moveMouse(window.x + static_cast<int>(start.x + start.width / 2),
                window.y + static_cast<int>(start.y + start.height / 2));
    std::this_thread::sleep_for(200ms);
    const auto clicked = std::chrono::steady_clock::now();
    x.click(window.x + static_cast<int>(start.x + start.width / 2),
            window.y + static_cast<int>(start.y + start.height / 2));
    if (!proof::waitUntil([&] { return !process->running() || startMenuShown(x.screenshot()); }, kStartDeadline) ||
        !process->running())
        return failed("no start menu after the click on Start");
    result.startMenuS = std::chrono::duration<double>(std::chrono::steady_clock::now() - clicked).count();
    // Settled: the worker asleep at every look over half a second, its time unchanged.
    std::optional<proof::ThreadUse> last;
    int still = 0;
    proof::waitUntil(
        [&] {
            const auto now = proof::threadsNamed(process->pid(), "worker");
            still = now && last && now->state == 'S' && now->cpuTicks == last->cpuTicks ? still + 1 : 0;
            last = now;
            return still >= 5 || !process->running();
        },
        kStartDeadline, 100ms);
    result.peakKb = proof::peakMemoryKb(process->pid());
    process->terminate();
    return result;
}

// At the high set, not in the table's window of 1280 × 720: the medium set's budget is too
// small for a texture of 4096² at all, so there these pictures would cost nothing. Held to the
// intact game over the same clicks, measured here.
TEST(HighSet, menusButtonsCatsAndNamesOf4096SquaredKeepMemoryAndTheStartMenuComes) {
    const proof::Picture mainMenu = proof::loadPng(proof::builtGameFolder() + "/high_menus/MainMenu.png");
    const proof::Picture startMenu = proof::loadPng(proof::builtGameFolder() + "/high_menus/PlayMenu.png");
    GameFolder intactGame;
    const HighSetRun intact = runAtTheHighSet(
        intactGame, [&](const proof::Picture& screen) { return proof::agreement(screen, mainMenu, {}) > 0.8; },
        [&](const proof::Picture& screen) { return proof::agreement(screen, startMenu, {}) > 0.7; });
    ASSERT_TRUE(intact.failure.empty()) << "the intact game: " << intact.failure;

    // Each transparent; the main menu and the start menu each marked in a colour of its own,
    // so the screen tells them apart.
    constexpr proof::Rgba kMainMenu{200, 30, 60}, kStartMenu{20, 160, 220};
    GameFolder game;
    std::vector<std::string> transparent;
    for (const auto& record : game.manifest()) {
        const std::string path = record["path"];
        if (record["type"] != "IMAGE" || path.ends_with("_menus/MainMenu.png") || path.ends_with("_menus/PlayMenu.png"))
            continue;
        for (const char* folder : {"_menus/", "_buttons/", "_cats/", "_catNames/"}) {
            if (path.find(folder) != std::string::npos) transparent.push_back(game.file(path));
        }
    }
    game.write("../transparent.png", transparent4096Png(std::nullopt));
    linkEach(game.outside() + "/transparent.png", transparent);
    for (const auto& [menu, colour] : {std::pair{"MainMenu", kMainMenu}, std::pair{"PlayMenu", kStartMenu}}) {
        const std::string bytes = transparent4096Png(colour);
        for (const auto& path : GameFolder::everySet(std::string("menus/") + menu + ".png")) game.write(path, bytes);
    }
    // The mark in the menu's colour (the design area fills the screen, unscaled).
    auto markIn = [](proof::Rgba colour) {
        return [colour](const proof::Picture& screen) {
            for (int y = kMarkTop + 10; y < int(kMarkBottom); y += 40) {
                for (int x = kMarkLeft + 10; x < int(kMarkRight); x += 60) {
                    if (!proof::near(screen.at(x, y), colour, 8)) return false;
                }
            }
            return true;
        };
    };
    const HighSetRun damaged = runAtTheHighSet(game, markIn(kMainMenu), markIn(kStartMenu));
    ASSERT_TRUE(damaged.failure.empty()) << damaged.failure;
    std::cout << "start menu after " << damaged.startMenuS << " s (the intact game's: " << intact.startMenuS
              << " s), peak " << damaged.peakKb / 1024 << " MB (the intact game's: " << intact.peakKb / 1024
              << " MB)\n";
    EXPECT_LT(damaged.startMenuS, 2 * intact.startMenuS + kLargeDecodesSlackS)
        << "the intact game's start menu came " << intact.startMenuS << " s after the click";
    EXPECT_LT(damaged.peakKb, intact.peakKb + kMemoryMarginKb)
        << "peak memory in KB, against the intact game's " << intact.peakKb;
}

TEST(LiveReload, AManifestSwappedForAFifoIsNotWaitedFor) {
    GameFolder game;
    proof::GameRun running(game, {}, {"-livereload"});
    const std::string seen = running.waitForFirstFrame();
    ASSERT_TRUE(seen.empty()) << seen;
    // A FIFO in the manifest's place, newer than the manifest was: the next poll reads it.
    makeFifo(game, "manifest.next");
    std::filesystem::rename(game.file("manifest.next"), game.file("manifest"));
    const std::string missing = waitForLine(running, kNoManifest);
    EXPECT_TRUE(missing.empty()) << missing;
    proof::expectCleanEnd(running.terminate(), running, "asked to end");
}

TEST(LiveReload, RewritesFullOfNewIdsKeepMemoryBounded) {
    const long intactKb = intactPeakKb();
    ASSERT_GT(intactKb, 0) << "the intact game could not be measured";
    GameFolder game;
    proof::GameRun running(game, {}, {"-livereload"});
    const std::string seen = running.waitForFirstFrame();
    ASSERT_TRUE(seen.empty()) << seen;
    // Each rewrite keeps the real records and adds 60,000 ids never seen before, just under the
    // manifest's size limit; a library that kept them all would grow by tens of MB a rewrite.
    const nlohmann::json real = game.manifest();
    constexpr int kRewrites = 8;
    for (int rewrite = 0; rewrite < kRewrites; ++rewrite) {
        std::string text = real.dump();
        text.pop_back();
        for (int i = 0; i < 60000; ++i)
            text += ",{\"id\":\"r" + std::to_string(rewrite) + "n" + std::to_string(i) +
                    "\",\"path\":\"x.png\",\"type\":\"IMAGE\"}";
        game.write("manifest.next", text + "]");
        // Newer than anything the game has seen: the next poll reads it.
        std::filesystem::last_write_time(game.file("manifest.next"), std::filesystem::file_time_type::clock::now() +
                                                                         std::chrono::seconds(rewrite + 1));
        std::filesystem::rename(game.file("manifest.next"), game.file("manifest"));
        const auto warnings = [&] {
            const auto all = lines(running.process().output());
            return std::count_if(all.begin(), all.end(), [](const std::string& l) {
                return std::regex_match(l, std::regex(kManifestFailure));
            });
        };
        ASSERT_TRUE(
            proof::waitUntil([&] { return warnings() > rewrite || !running.process().running(); }, kStartDeadline))
            << "rewrite " << rewrite << " was not refused past the record limit:\n"
            << running.process().output();
    }
    const long peakKb = proof::peakMemoryKb(running.process().pid());
    EXPECT_LT(peakKb, intactKb + kMemoryMarginKb) << "peak memory in KB, against the intact game's " << intactKb;
    proof::expectCleanEnd(running.terminate(), running, "asked to end");
}

// --- no display ----------------------------------------------------------------------------

struct NoDisplayCase {
    const char* name;
    EnvChanges env;
};

void PrintTo(const NoDisplayCase& c, std::ostream* out) { *out << c.name; }

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, endsWithAClearMessageAndStatus255) {
    GameFolder game;
    auto process = game.start(gameEnv(std::nullopt, GetParam().env));
    auto end = process->waitFor(kStartDeadline);
    ASSERT_TRUE(end) << "still running without a display; standard output so far:\n"
                     << process->output() << "standard error so far:\n"
                     << process->errors();
    EXPECT_FALSE(end->signalled) << end->describe();
    EXPECT_EQ(end->code, 255);
    std::string errors = process->errors();
    EXPECT_TRUE(hasLine(errors, "Error: .*display.*")) << errors;
    EXPECT_FALSE(hasControlBytes(errors)) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Start, NoDisplay,
    ::testing::Values(NoDisplayCase{"DisplayUnset", {}}, NoDisplayCase{"DisplayNamingNoServer", {{"DISPLAY", ":5999"}}},
                      NoDisplayCase{"DisplayUnsetWithTheX11Driver", {{"SDL_VIDEODRIVER", "x11"}}},
                      // The driver's name comes back in the failure text: it must not drive the terminal.
                      NoDisplayCase{"DriverNameWithControlBytes",
                                    {{"SDL_VIDEODRIVER",
                                      "\x1b[2J\xc2\x9b"
                                      "31m\x9b\nx"}}}),
    [](const ::testing::TestParamInfo<NoDisplayCase>& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
