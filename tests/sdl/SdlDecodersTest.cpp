// Files into pictures, sounds and fonts: sizes of PNGs from their headers and pixels decoded
// when first asked for (again after a release), broken files that come back empty or null,
// other formats refused by their first bytes, Ogg Vorbis decoded to the mixer's format within
// its limits, and fonts.

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "OggFiles.h"
#include "SdlTestSupport.h"
#include "platform/assets/Limits.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDecoders.h"
#include "platform/sdl/SdlText.h"
#include "platform/sys/Log.h"

using platform::MediaFile;
using platform::sdl::SdlAudio;
using platform::sdl::SdlDecoders;
using platform::sdl::SdlText;
using platform::sdl::SoundBudget;

namespace {

// A budget of the game's size, this test's own: no other test's sounds count against it.
std::shared_ptr<SoundBudget> ownSoundBudget() {
    return std::make_shared<SoundBudget>(platform::media::SOUND_BUDGET_BYTES);
}

// Text the game writes in its font.
constexpr const char* kSample = "0123456789 Guesses Hint";

// The log lines written while it lives.
class LogLines {
public:
    LogLines()
        : previous_(platform::Log::setSink([this](platform::Log::Level, const std::string& line) {
              std::lock_guard lock(mutex_);
              lines_.push_back(line);
          })) {}
    ~LogLines() { platform::Log::setSink(previous_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    platform::Log::Sink previous_;
};

std::string decoderLine(const std::string& path, const std::string& what) {
    return "[SdlDecoders] INFO: \"" + path + "\" " + what;
}

class SdlDecoding : public ::testing::Test {
protected:
    struct RefusedSound {
        std::string name;
        std::vector<unsigned char> bytes;
        std::string line;  // why, as the decoder says it
    };
    // Each file, written on its own, gives no sound and exactly its one line.
    void expectRefused(SdlDecoders& decoders, const std::vector<RefusedSound>& cases) {
        LogLines log;
        for (const auto& c : cases) {
            const std::string path = dir.file(c.name + ".ogg");
            sdltest::writeBytes(path, c.bytes);
            EXPECT_EQ(decoders.decodeAudio(MediaFile::unconfined(path)), nullptr) << c.name;
            EXPECT_EQ(log.take(), std::vector<std::string>{decoderLine(path, c.line)}) << c.name;
        }
    }

    sdltest::TempDir dir;
};

TEST_F(SdlDecoding, PngKeepsItsSizeAndPixels) {
    const std::vector<std::uint8_t> rgba{
        255, 0, 0, 255, 0,  255, 0,  128, 0,   0,   255, 0,    // row 0: red, half green, clear blue
        1,   2, 3, 4,   10, 20,  30, 40,  200, 150, 100, 255,  // row 1
    };
    const std::string path = dir.file("small.png");
    sdltest::writePng(path, 3, 2, rgba);
    SdlDecoders decoders{ownSoundBudget()};
    auto image = decoders.decodeImage(MediaFile::unconfined(path));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 3);
    EXPECT_EQ(image->height(), 2);
    EXPECT_EQ(image->rgba(), rgba);
    EXPECT_TRUE(image->ready());
}

TEST_F(SdlDecoding, EveryPngLayoutGivesTheSameRgbaRows) {
    // Three opaque pixels in a row of odd width (rows of RGB are not 4-byte multiples).
    const std::vector<std::uint8_t> opaque{250, 10, 20, 255, 30, 240, 40, 255, 50, 60, 230, 255,
                                           1,   2,  3,  255, 4,  5,   6,  255, 7,  8,  9,   255};
    auto save = [&](const std::string& name, Uint32 format) {
        SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(opaque.data()), 3, 2, 32, 12,
                                                               SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(rgba, format, 0);
        SDL_FreeSurface(rgba);
        if (!converted) return false;
        const bool saved = IMG_SavePNG(converted, dir.file(name).c_str()) == 0;
        SDL_FreeSurface(converted);
        return saved;
    };
    const struct {
        const char* name;
        Uint32 format;
    } layouts[] = {
        {"rgba.png", SDL_PIXELFORMAT_RGBA32}, {"rgb.png", SDL_PIXELFORMAT_RGB24}, {"bgra.png", SDL_PIXELFORMAT_BGRA32}};
    SdlDecoders decoders{ownSoundBudget()};
    for (const auto& layout : layouts) {
        ASSERT_TRUE(save(layout.name, layout.format)) << layout.name << ": " << SDL_GetError();
        auto image = decoders.decodeImage(MediaFile::unconfined(dir.file(layout.name)));
        ASSERT_NE(image, nullptr) << layout.name;
        EXPECT_EQ(image->rgba(), opaque) << layout.name;
    }
}

TEST_F(SdlDecoding, PicturesInOtherFormatsAreRefusedByTheirFirstBytes) {
    // Small pictures that SDL_image's other loaders would all make something of, and headers
    // of huge ones: none reaches a decoder.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
    ASSERT_EQ(SDL_SaveBMP(surface, dir.file("real.bmp").c_str()), 0) << SDL_GetError();
    ASSERT_EQ(IMG_SaveJPG(surface, dir.file("real.jpg").c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    auto text = [](const std::string& t) { return std::vector<unsigned char>(t.begin(), t.end()); };
    auto bytes = [](std::initializer_list<int> values, std::size_t padTo = 0) {
        std::vector<unsigned char> b;
        for (int v : values) b.push_back(static_cast<unsigned char>(v));
        if (b.size() < padTo) b.resize(padTo, 0);
        return b;
    };
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"SVG",
         text(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><rect width="2" height="2"/></svg>)")},
        {"huge SVG", text(R"(<svg xmlns="http://www.w3.org/2000/svg" width="23200" height="23200"></svg>)")},
        {"BMP", sdltest::readBytes(dir.file("real.bmp"))},
        {"RLE BMP header", bytes({'B', 'M',  0,    0, 0, 0,    0,    0, 0, 0, 54, 0, 0, 0, 40, 0, 0,
                                  0,   0x80, 0x3E, 0, 0, 0x80, 0x3E, 0, 0, 1, 0,  8, 0, 1, 0,  0, 0},
                                 64)},
        {"JPEG", sdltest::readBytes(dir.file("real.jpg"))},
        {"WebP", bytes({'R', 'I', 'F', 'F', 26, 0, 0, 0,    'W',  'E',  'B',  'P',  'V',
                        'P', '8', 'L', 13,  0,  0, 0, 0x2F, 0xFE, 0xFF, 0xFF, 0xFF, 0x0F},
                       34)},
        {"GIF", bytes({'G', 'I', 'F', '8',  '9',  'a',  0x80, 0x3E, 0x80, 0x3E, 0,    0,    0, ',', 0,
                       0,   0,   0,   0x80, 0x3E, 0x80, 0x3E, 0,    2,    2,    0x44, 0x01, 0, ';'})},
        {"TIFF", bytes({'I', 'I',  42,   0, 8, 0, 0, 0, 2, 0, 0, 1, 4, 0,    1,    0, 0,
                        0,   0x80, 0x3E, 0, 0, 1, 1, 4, 0, 1, 0, 0, 0, 0x80, 0x3E, 0, 0},
                       40)},
        {"QOI", bytes({'q', 'o', 'i', 'f', 0, 0, 0x3E, 0x80, 0, 0, 0x3E, 0x80, 4, 0}, 32)},
        {"XPM", text("/* XPM */\nstatic char *x[] = {\n\"2 2 1 1\",\n\"a c #FF0000\",\n\"aa\",\n\"aa\"};\n")},
        {"PNM", text("P6\n2 2\n255\n\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c")},
        {"PNM cut short", text("P6\n16000 16000\n")},
        {"TGA", bytes({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
        {"a PNG signature with one byte wrong", bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, 0}, 64)},
        {"empty", {}},
    };
    std::vector<std::string> lines;
    auto previous =
        platform::Log::setSink([&](platform::Log::Level, const std::string& line) { lines.push_back(line); });
    SdlDecoders decoders{ownSoundBudget()};
    for (const auto& c : cases) {
        // Under the name the game would give it.
        const std::string path = dir.file(std::string(c.name) + ".png");
        sdltest::writeBytes(path, c.bytes);
        lines.clear();
        EXPECT_EQ(decoders.decodeImage(MediaFile::unconfined(path)), nullptr) << c.name;
        EXPECT_EQ(lines, std::vector<std::string>{"[SdlDecoders] INFO: \"" + path + "\" is not a PNG picture"})
            << c.name;
    }
    platform::Log::setSink(previous);
}

TEST_F(SdlDecoding, PixelsAreDecodedFromTheFileWhenFirstAskedFor) {
    const std::string path = dir.file("late.png");
    sdltest::writePng(path, 4, 3, sdltest::solid(4, 3, 0x102030FF));
    SdlDecoders decoders{ownSoundBudget()};
    auto image = decoders.decodeImage(MediaFile::unconfined(path));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 4);
    EXPECT_FALSE(image->ready()) << "decoded at load";
    // What is on disk at the first use is what shows: nothing was decoded before.
    sdltest::writePng(path, 4, 3, sdltest::solid(4, 3, 0xA0B0C0FF));
    EXPECT_EQ(image->rgba(), sdltest::solid(4, 3, 0xA0B0C0FF));
    EXPECT_TRUE(image->ready());
}

TEST_F(SdlDecoding, ReleasedPixelsAreDecodedAgainTheSame) {
    const std::vector<std::uint8_t> rgba{9, 8, 7, 255, 6, 5, 4, 3, 200, 100, 50, 25, 1, 1, 1, 1};
    const std::string path = dir.file("again.png");
    sdltest::writePng(path, 2, 2, rgba);
    SdlDecoders decoders{ownSoundBudget()};
    auto image = decoders.decodeImage(MediaFile::unconfined(path));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->rgba(), rgba);
    EXPECT_TRUE(image->releasePixels());
    EXPECT_FALSE(image->ready());
    EXPECT_EQ(image->rgba(), rgba);
}

TEST_F(SdlDecoding, AFileBrokenAfterLoadingGivesAPictureWithoutPixels) {
    const std::string good = dir.file("good.png");
    sdltest::writePng(good, 8, 8, sdltest::solid(8, 8, 0xFF0000FF));
    const auto bytes = sdltest::readBytes(good);
    auto scrambled = bytes;
    for (std::size_t i = 40; i < scrambled.size(); ++i) scrambled[i] ^= 0x5A;
    const std::string otherSize = dir.file("other.png");
    sdltest::writePng(otherSize, 9, 8, sdltest::solid(9, 8, 0xFF0000FF));

    const struct {
        const char* name;
        std::function<void(const std::string&)> change;
    } cases[] = {
        {"removed", [](const std::string& path) { std::filesystem::remove(path); }},
        {"cut in the middle",
         [&](const std::string& path) {
             sdltest::writeBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.begin() + bytes.size() / 2));
         }},
        {"scrambled", [&](const std::string& path) { sdltest::writeBytes(path, scrambled); }},
        {"now another size",
         [&](const std::string& path) { sdltest::writeBytes(path, sdltest::readBytes(otherSize)); }},
        {"not a picture any more",
         [](const std::string& path) {
             sdltest::writeBytes(path, {'h', 'i'});
         }},
    };
    SdlDecoders decoders{ownSoundBudget()};
    for (const auto& c : cases) {
        const std::string path = dir.file(std::string(c.name) + ".png");
        sdltest::writeBytes(path, bytes);
        auto image = decoders.decodeImage(MediaFile::unconfined(path));
        ASSERT_NE(image, nullptr) << c.name;
        c.change(path);
        EXPECT_TRUE(image->rgba().empty()) << c.name;
        EXPECT_EQ(image->width(), 8) << c.name;
    }
}

TEST_F(SdlDecoding, BrokenPicturesAreRefusedBeforeDecoding) {
    const std::string good = dir.file("good.png");
    sdltest::writePng(good, 8, 8, sdltest::solid(8, 8, 0xFF0000FF));
    const auto bytes = sdltest::readBytes(good);
    auto head = [&](std::size_t n) {
        return std::vector<unsigned char>(bytes.begin(), bytes.begin() + std::min(n, bytes.size()));
    };
    auto corrupted = bytes;
    for (std::size_t i = 40; i < corrupted.size(); ++i) corrupted[i] ^= 0x5A;
    auto huge = bytes;
    huge[16] = 0x7F;  // a header claiming a width of about two billion

    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"signature only", head(8)},
        {"header only", head(33)},
        {"cut in the middle", head(bytes.size() / 2)},
        {"scrambled data", corrupted},
        {"absurd size", huge},
        {"not a picture", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!', '!', '!'}},
    };
    SdlDecoders decoders{ownSoundBudget()};
    // A PNG is refused from its header and chunks, so the asset layer can say it is lost.
    for (const auto& c : cases) {
        const std::string path = dir.file(std::string(c.name) + ".png");
        sdltest::writeBytes(path, c.bytes);
        EXPECT_EQ(decoders.decodeImage(MediaFile::unconfined(path)), nullptr) << c.name;
    }
    EXPECT_EQ(decoders.decodeImage(MediaFile::unconfined(dir.file("missing.png"))), nullptr);
}

TEST_F(SdlDecoding, OggVorbisIsDecodedWholeWithItsLength) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    const struct {
        const char* name;
        double durationMs;
        int rate;
        int channels;
    } cases[] = {
        {"mono.ogg", 250, 44100, 1},
        {"stereo.ogg", 1300, 44100, 2},
        {"half the rate.ogg", 700, 22050, 1},
        {"a rate of its own.ogg", 400, 32000, 2},
    };
    LogLines log;
    SdlDecoders decoders{ownSoundBudget()};
    for (const auto& c : cases) {
        const std::string path = dir.file(c.name);
        sdltest::writeOggVorbis(path, c.durationMs, c.rate, c.channels);
        auto buffer = decoders.decodeAudio(MediaFile::unconfined(path));
        ASSERT_NE(buffer, nullptr) << c.name;
        // Whatever the file's format, the samples are the mixer's: its length in its frames.
        auto* chunk = static_cast<Mix_Chunk*>(buffer->native.get());
        ASSERT_NE(chunk, nullptr) << c.name;
        const double frameBytes = double(SDL_AUDIO_BITSIZE(format) / 8 * channels);
        EXPECT_NEAR(chunk->alen / frameBytes * 1000.0 / rate, c.durationMs, 2) << c.name;
        EXPECT_NEAR(buffer->durationMs, c.durationMs, 2) << c.name;
        // And they are the tone, not silence.
        Sint16 loudest = 0;
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        for (Uint32 i = 0; i < chunk->alen / 2; ++i) loudest = std::max<Sint16>(loudest, samples[i]);
        EXPECT_GT(loudest, 3000) << c.name;
    }
    EXPECT_TRUE(log.take().empty());
}

TEST_F(SdlDecoding, ChainedOggVorbisIsDecodedLinkAfterLink) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    // A mono link and a stereo one at another rate, one after the other.
    sdltest::writeOggVorbis(dir.file("first.ogg"), 300, 44100, 1, 1);
    sdltest::writeOggVorbis(dir.file("second.ogg"), 500, 32000, 2, 2);
    auto bytes = sdltest::readBytes(dir.file("first.ogg"));
    const auto second = sdltest::readBytes(dir.file("second.ogg"));
    bytes.insert(bytes.end(), second.begin(), second.end());
    sdltest::writeBytes(dir.file("chained.ogg"), bytes);
    SdlDecoders decoders{ownSoundBudget()};
    auto buffer = decoders.decodeAudio(MediaFile::unconfined(dir.file("chained.ogg")));
    ASSERT_NE(buffer, nullptr);
    EXPECT_NEAR(buffer->durationMs, 800, 3);
}

TEST_F(SdlDecoding, SoundsInOtherFormatsAreRefusedByTheirFirstBytes) {
    sdltest::writeWav(dir.file("real.wav"), 100);
    auto bytes = [](const std::string& start, std::size_t padTo) {
        std::vector<unsigned char> b(start.begin(), start.end());
        b.resize(std::max(b.size(), padTo), 0);
        return b;
    };
    // A module: a title, 31 instruments, the order list, then "M.K." at byte 1080.
    auto mod = bytes("song", 1084 + 1024);
    std::memcpy(mod.data() + 1080, "M.K.", 4);
    const std::string midi("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x0e\0\x90\x3c\x40\x83\x60\x80\x3c\0\0\xff\x2f\0", 36);
    const std::string notOgg = "is not an Ogg sound";
    SdlDecoders decoders{ownSoundBudget()};
    expectRefused(decoders, {
                                {"WAV", sdltest::readBytes(dir.file("real.wav")), notOgg},
                                {"MIDI", bytes(midi, 44), notOgg},
                                {"FLAC", bytes(std::string("fLaC\x80\0\0\x22\x10\0\x10\0", 12), 64), notOgg},
                                {"MP3 with a tag", bytes(std::string("ID3\x03\0\0\0\0\0\0", 10), 64), notOgg},
                                {"MP3 frames", bytes(std::string("\xFF\xFB\x90\x64", 4), 417 * 3), notOgg},
                                {"MOD", mod, notOgg},
                                {"Ogg in a wrapper", bytes(std::string("RIFF\0\0\0\0OggS", 12), 64), notOgg},
                                {"empty", {}, notOgg},
                            });
    EXPECT_EQ(decoders.decodeAudio(MediaFile::unconfined(dir.file("missing.ogg"))), nullptr);
}

TEST_F(SdlDecoding, OggSoundsThatCannotPlayAreRefusedWithTheirReason) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    sdltest::writeOggVorbis(dir.file("good.ogg"), 600);
    const auto good = sdltest::readBytes(dir.file("good.ogg"));
    auto pages = sdltest::oggPages(good);
    ASSERT_GE(pages.size(), 3u);
    auto join = [](const std::vector<std::vector<unsigned char>>& parts) {
        std::vector<unsigned char> file;
        for (const auto& p : parts) file.insert(file.end(), p.begin(), p.end());
        return file;
    };
    // The first page with its identification header made to say something else.
    auto identification = [&](const std::function<void(unsigned char* packet)>& change) {
        auto changed = pages;
        change(changed[0].data() + 27 + changed[0][26]);
        sdltest::setOggCrc(changed[0]);
        return join(changed);
    };
    auto setRate = [](std::uint32_t rate) {
        return [rate](unsigned char* packet) {
            for (int k = 0; k < 4; ++k) packet[12 + k] = static_cast<unsigned char>(rate >> (8 * k));
        };
    };
    // An Ogg Opus stream's first page: its identification header alone.
    std::vector<unsigned char> opus{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0x38, 1, 0x80, 0xBB, 0, 0, 0, 0, 0};
    std::vector<unsigned char> opusPage{'O', 'g', 'g', 'S', 0, 2};
    opusPage.resize(26, 0);
    opusPage.push_back(1);
    opusPage.push_back(static_cast<unsigned char>(opus.size()));
    opusPage.insert(opusPage.end(), opus.begin(), opus.end());
    sdltest::setOggCrc(opusPage);
    auto damagedFirstPage = good;
    damagedFirstPage[40] ^= 0x20;
    // The samples' pages replaced by noise: the headers are whole, the rest is not Vorbis.
    auto noise = join({pages[0], pages[1]});
    std::uint32_t state = 99;
    for (int i = 0; i < 4096; ++i)
        noise.push_back(static_cast<unsigned char>((state = state * 1103515245u + 12345u) >> 16));
    const std::string tooLong = "is longer than 6 minutes";
    // A short sound with more than 32 MB behind it that holds no page: read up to the limit.
    auto padded = good;
    padded.resize(good.size() + (33u << 20), 0);
    sdltest::writeSilentOgg(dir.file("two hours.ogg"), 2 * 3600);

    SdlDecoders decoders{ownSoundBudget()};
    expectRefused(decoders, {
                                {"Opus", opusPage, "is not Ogg Vorbis"},
                                {"first page damaged", damagedFirstPage, "is cut short or damaged"},
                                {"first page only", pages[0], "has its Vorbis headers cut short"},
                                // 191 bytes that made libvorbis overflow its thread's stack.
                                {"a codebook of a million entries", sdltest::oggWithHugeCodebook(),
                                 "declares a codebook of 1048576 entries"},
                                {"headers only", join({pages[0], pages[1]}), "does not decode (it holds no sound)"},
                                {"noise after the headers", noise, "does not decode (it holds no sound)"},
                                {"a rate of a million", identification(setRate(1000000)),
                                 "has an unplayable format (1 channel at 1000000 Hz)"},
                                {"a rate just under 8000 Hz", identification(setRate(7999)),
                                 "has an unplayable format (1 channel at 7999 Hz)"},
                                {"a rate just over 192000 Hz", identification(setRate(192001)),
                                 "has an unplayable format (1 channel at 192001 Hz)"},
                                {"two hours of silence", sdltest::readBytes(dir.file("two hours.ogg")), tooLong},
                                {"33 MB of nothing behind it", padded, "is larger than 32 MB"},
                            });
}

TEST_F(SdlDecoding, DamagedOggVorbisGivesWhatIsLeft) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    sdltest::writeOggVorbis(dir.file("good.ogg"), 3000);
    const auto good = sdltest::readBytes(dir.file("good.ogg"));
    const auto pages = sdltest::oggPages(good);
    // The identification page, the page of the other two headers, then the samples' pages.
    ASSERT_GE(pages.size(), 6u);
    const std::size_t headers = pages[0].size() + pages[1].size();
    const std::size_t lost = 2 + (pages.size() - 2) / 2;
    std::vector<unsigned char> holed;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p != lost) holed.insert(holed.end(), pages[p].begin(), pages[p].end());
    }
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"cut in the middle",
         std::vector<unsigned char>(good.begin(), good.begin() + long(headers + (good.size() - headers) / 2))},
        {"a page lost in the middle", holed},
    };
    LogLines log;
    SdlDecoders decoders{ownSoundBudget()};
    for (const auto& c : cases) {
        const std::string path = dir.file(std::string(c.name) + ".ogg");
        sdltest::writeBytes(path, c.bytes);
        auto buffer = decoders.decodeAudio(MediaFile::unconfined(path));
        ASSERT_NE(buffer, nullptr) << c.name;
        EXPECT_GT(buffer->durationMs, 500) << c.name;
        EXPECT_LT(buffer->durationMs, 2990) << c.name;
    }
    EXPECT_TRUE(log.take().empty());
}

TEST_F(SdlDecoding, SoundsTogetherStayWithinTheirBudget) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    // Each within its own limit; two of them do not fit in the budget together.
    sdltest::writeSilentOgg(dir.file("song.ogg"), 5 * 60);
    LogLines log;
    SdlDecoders decoders{ownSoundBudget()};
    auto timed = [&] {
        const auto start = std::chrono::steady_clock::now();
        auto buffer = decoders.decodeAudio(MediaFile::unconfined(dir.file("song.ogg")));
        return std::make_pair(buffer, std::chrono::steady_clock::now() - start);
    };
    auto [first, firstTook] = timed();
    ASSERT_NE(first, nullptr);
    const auto [second, secondTook] = timed();
    EXPECT_EQ(second, nullptr);
    // Its last page tells its length: refused by it, without decoding.
    EXPECT_LT(4 * secondTook, firstTook);
    EXPECT_EQ(log.take(), std::vector<std::string>{decoderLine(
                              dir.file("song.ogg"), "would take the sounds past their memory budget of 80 MB")});
    // What a sound held comes back when it goes.
    first.reset();
    EXPECT_NE(decoders.decodeAudio(MediaFile::unconfined(dir.file("song.ogg"))), nullptr);
    EXPECT_TRUE(log.take().empty());
}

TEST_F(SdlDecoding, SoundsUpToSixMinutesAreDecodedAndLongerOnesStopAtTheLimit) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    sdltest::writeSilentOgg(dir.file("under.ogg"), 6 * 60 - 1);
    sdltest::writeSilentOgg(dir.file("over.ogg"), 6 * 60 + 3);
    // Four hours whose last page says four minutes: only decoding shows what it holds.
    sdltest::writeSilentOgg(dir.file("hours.ogg"), 4 * 3600);
    auto pages = sdltest::oggPages(sdltest::readBytes(dir.file("hours.ogg")));
    ASSERT_GT(pages.size(), 3u);
    const std::uint64_t fourMinutes = 4 * 60 * 44100;
    for (int k = 0; k < 8; ++k) pages.back()[6 + std::size_t(k)] = static_cast<unsigned char>(fourMinutes >> (8 * k));
    sdltest::setOggCrc(pages.back());
    std::vector<unsigned char> lying;
    for (const auto& page : pages) lying.insert(lying.end(), page.begin(), page.end());
    sdltest::writeBytes(dir.file("hours.ogg"), lying);

    LogLines log;
    SdlDecoders decoders{ownSoundBudget()};
    auto timed = [&](const std::string& name) {
        const auto start = std::chrono::steady_clock::now();
        auto buffer = decoders.decodeAudio(MediaFile::unconfined(dir.file(name)));
        return std::make_pair(buffer, std::chrono::steady_clock::now() - start);
    };
    auto [under, underTook] = timed("under.ogg");
    ASSERT_NE(under, nullptr);
    EXPECT_NEAR(under->durationMs, (6 * 60 - 1) * 1000.0, 50);  // whole packets of 1024 frames
    under.reset();                                              // its memory back to the sounds' budget
    const auto [over, overTook] = timed("over.ogg");
    EXPECT_EQ(over, nullptr);
    const auto [hours, hoursTook] = timed("hours.ogg");
    EXPECT_EQ(hours, nullptr);
    EXPECT_EQ(log.take(), (std::vector<std::string>{decoderLine(dir.file("over.ogg"), "is longer than 6 minutes"),
                                                    decoderLine(dir.file("hours.ogg"), "is longer than 6 minutes")}));
    // A file that tells its length on its last page is refused by it, without decoding.
    EXPECT_LT(4 * overTook, underTook);
    // Four hours are refused once six minutes are decoded, not after all of them (which
    // would take forty times as long): a generous bound against a run next to the limit.
    EXPECT_LT(hoursTook, 4 * underTook + std::chrono::milliseconds(500));
}

TEST_F(SdlDecoding, DecodingNeverWaitsForTheAudioLock) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    sdltest::writeOggVorbis(dir.file("tone.ogg"), 500);
    SdlDecoders decoders{ownSoundBudget()};
    // The audio callback holds the device's lock while it runs: kept inside it here, as a
    // main thread starting a song would wait for it. A decode meanwhile must not need it.
    struct Hold {
        std::atomic<bool> inside{false};
        std::atomic<bool> release{false};
    } hold;
    Mix_SetPostMix(
        [](void* data, Uint8*, int) {
            auto* h = static_cast<Hold*>(data);
            h->inside = true;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!h->release && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        &hold);
    ASSERT_TRUE(sdltest::waitFor([&] { return hold.inside.load(); }));
    auto decoded = std::async(std::launch::async,
                              [&] { return decoders.decodeAudio(MediaFile::unconfined(dir.file("tone.ogg"))); });
    const bool done = decoded.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    hold.release = true;
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_TRUE(done) << "the decoder waited for the audio callback";
    EXPECT_NE(decoded.get(), nullptr);
}

TEST_F(SdlDecoding, SoundWithoutAudioPlaysNothing) {
    const std::string path = dir.file("beep.ogg");
    sdltest::writeOggVorbis(path, 100);
    SdlDecoders decoders{ownSoundBudget()};
    auto buffer = decoders.decodeAudio(MediaFile::unconfined(path));
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->native, nullptr);
}

TEST_F(SdlDecoding, FontsLoadFromTrueTypeFilesOnly) {
    SdlDecoders decoders{ownSoundBudget()};
    if (std::filesystem::exists(SdlText::FALLBACK_FONT)) {
        EXPECT_NE(decoders.loadFont(MediaFile::unconfined(SdlText::FALLBACK_FONT), kSample), nullptr);
    }
    sdltest::writeBytes(dir.file("broken.ttf"), {0, 1, 0, 0, 0, 9, 9, 9});
    EXPECT_EQ(decoders.loadFont(MediaFile::unconfined(dir.file("broken.ttf")), kSample), nullptr);
    // The game's font cut in half: its tables still say it is a font, but it draws nothing.
    // That is no font either. (The tests run from the folder of the generated assets.)
    auto bytes = sdltest::readBytes("fonts/ARIBLK.TTF");
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(decoders.loadFont(MediaFile::unconfined("fonts/ARIBLK.TTF"), kSample), nullptr);
    bytes.resize(bytes.size() / 2);
    sdltest::writeBytes(dir.file("half.ttf"), bytes);
    EXPECT_EQ(decoders.loadFont(MediaFile::unconfined(dir.file("half.ttf")), kSample), nullptr);
    EXPECT_EQ(decoders.loadFont(MediaFile::unconfined(dir.file("missing.ttf")), kSample), nullptr);
}

TEST_F(SdlDecoding, AFontInUseIsSharedUntilItsFileChanges) {
    // The game makes two fonts of its one file: a large file must not be held twice.
    const auto bytes = sdltest::readBytes("fonts/ARIBLK.TTF");
    ASSERT_FALSE(bytes.empty());
    const std::string path = dir.file("font.ttf");
    sdltest::writeBytes(path, bytes);
    SdlDecoders decoders{ownSoundBudget()};
    auto first = decoders.loadFont(MediaFile::unconfined(path), kSample);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(decoders.loadFont(MediaFile::unconfined(path), kSample), first);
    // The same file padded: another file now, read again.
    auto padded = bytes;
    padded.resize(bytes.size() + 4096, 0);
    sdltest::writeBytes(path, padded);
    auto changed = decoders.loadFont(MediaFile::unconfined(path), kSample);
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, first);
    EXPECT_EQ(decoders.loadFont(MediaFile::unconfined(path), kSample), changed);
    // Another path is another face, even with the same bytes.
    sdltest::writeBytes(dir.file("copy.ttf"), padded);
    EXPECT_NE(decoders.loadFont(MediaFile::unconfined(dir.file("copy.ttf")), kSample), changed);
}

TEST_F(SdlDecoding, AFontIsReadThroughItsDoorAndDrawsTheCallersText) {
    const auto bytes = sdltest::readBytes("fonts/ARIBLK.TTF");
    ASSERT_FALSE(bytes.empty());
    // The program's folder, with the font inside it and a link to one outside it.
    const std::string folder = dir.file("game");
    std::filesystem::create_directories(folder);
    sdltest::writeBytes(folder + "/inside.ttf", bytes);
    sdltest::writeBytes(dir.file("outside.ttf"), bytes);
    std::filesystem::create_symlink(dir.file("outside.ttf"), folder + "/link.ttf");
    SdlDecoders decoders{ownSoundBudget()};
    LogLines log;
    EXPECT_NE(decoders.loadFont(MediaFile::inside(folder, "inside.ttf"), kSample), nullptr);
    EXPECT_EQ(decoders.loadFont(MediaFile::inside(folder, "link.ttf"), kSample), nullptr);
    EXPECT_EQ(log.take(),
              std::vector<std::string>{"[SdlText] INFO: \"" + folder + "/link.ttf\" leads outside the game's folder"});
    // The check draws what the caller writes, and only that: blanks show nothing.
    EXPECT_EQ(decoders.loadFont(MediaFile::inside(folder, "inside.ttf"), "   "), nullptr);
}

}  // namespace
