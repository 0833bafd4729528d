// Files into pictures, sounds and fonts: sizes of PNGs from their headers and pixels decoded
// when first asked for (again after a release), broken files that come back empty or null,
// audio lengths and fonts.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDecoders.h"
#include "platform/sdl/SdlText.h"

using platform::sdl::SdlAudio;
using platform::sdl::SdlDecoders;
using platform::sdl::SdlText;

namespace {

class SdlDecoding : public ::testing::Test {
protected:
    sdltest::TempDir dir;
};

TEST_F(SdlDecoding, PngKeepsItsSizeAndPixels) {
    const std::vector<std::uint8_t> rgba{
        255, 0, 0, 255, 0,  255, 0,  128, 0,   0,   255, 0,    // row 0: red, half green, clear blue
        1,   2, 3, 4,   10, 20,  30, 40,  200, 150, 100, 255,  // row 1
    };
    const std::string path = dir.file("small.png");
    sdltest::writePng(path, 3, 2, rgba);
    SdlDecoders decoders;
    auto image = decoders.decodeImage(path);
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
    SdlDecoders decoders;
    for (const auto& layout : layouts) {
        ASSERT_TRUE(save(layout.name, layout.format)) << layout.name << ": " << SDL_GetError();
        auto image = decoders.decodeImage(dir.file(layout.name));
        ASSERT_NE(image, nullptr) << layout.name;
        EXPECT_EQ(image->rgba(), opaque) << layout.name;
    }
}

TEST_F(SdlDecoding, OtherFormatsDecodeAtOnce) {
    const std::vector<std::uint8_t> rgba{10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255};
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), 2, 2, 32, 8, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const std::string path = dir.file("small.bmp");
    ASSERT_EQ(SDL_SaveBMP(surface, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
    SdlDecoders decoders;
    auto image = decoders.decodeImage(path);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->ready());
    EXPECT_EQ(image->width(), 2);
    EXPECT_EQ(image->rgba(), rgba);
}

TEST_F(SdlDecoding, HeaderGivesTheSizeWithoutDecoding) {
    const std::string path = dir.file("wide.png");
    sdltest::writePng(path, 7, 3, sdltest::solid(7, 3, 0x11223344));
    EXPECT_EQ(SdlDecoders::pngSize(path), std::make_pair(7, 3));
    EXPECT_EQ(SdlDecoders::pngSize(dir.file("missing.png")), std::nullopt);
}

TEST_F(SdlDecoding, PixelsAreDecodedFromTheFileWhenFirstAskedFor) {
    const std::string path = dir.file("late.png");
    sdltest::writePng(path, 4, 3, sdltest::solid(4, 3, 0x102030FF));
    SdlDecoders decoders;
    auto image = decoders.decodeImage(path);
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
    SdlDecoders decoders;
    auto image = decoders.decodeImage(path);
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
    SdlDecoders decoders;
    for (const auto& c : cases) {
        const std::string path = dir.file(std::string(c.name) + ".png");
        sdltest::writeBytes(path, bytes);
        auto image = decoders.decodeImage(path);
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
    SdlDecoders decoders;
    // A PNG is refused from its header and chunks, so the asset layer can say it is lost.
    for (const auto& c : cases) {
        const std::string path = dir.file(std::string(c.name) + ".png");
        sdltest::writeBytes(path, c.bytes);
        EXPECT_EQ(decoders.decodeImage(path), nullptr) << c.name;
    }
    EXPECT_EQ(decoders.decodeImage(dir.file("missing.png")), nullptr);
}

TEST_F(SdlDecoding, SoundIsDecodedWholeWithItsLength) {
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    const std::string path = dir.file("beep.wav");
    sdltest::writeWav(path, 250);
    SdlDecoders decoders;
    auto buffer = decoders.decodeAudio(path);
    ASSERT_NE(buffer, nullptr);
    EXPECT_NE(buffer->native, nullptr);
    EXPECT_NEAR(buffer->durationMs, 250, 2);

    sdltest::writeBytes(dir.file("broken.ogg"), {'O', 'g', 'g', 'S', 0, 2, 0, 0, 1, 2, 3});
    EXPECT_EQ(decoders.decodeAudio(dir.file("broken.ogg")), nullptr);
    EXPECT_EQ(decoders.decodeAudio(dir.file("missing.ogg")), nullptr);
}

TEST_F(SdlDecoding, SoundWithoutAudioPlaysNothing) {
    const std::string path = dir.file("beep.wav");
    sdltest::writeWav(path, 100);
    SdlDecoders decoders;
    auto buffer = decoders.decodeAudio(path);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->native, nullptr);
}

TEST_F(SdlDecoding, FontsLoadFromTrueTypeFilesOnly) {
    SdlDecoders decoders;
    if (std::filesystem::exists(SdlText::FALLBACK_FONT)) {
        EXPECT_NE(decoders.loadFont(SdlText::FALLBACK_FONT), nullptr);
    }
    sdltest::writeBytes(dir.file("broken.ttf"), {0, 1, 0, 0, 0, 9, 9, 9});
    EXPECT_EQ(decoders.loadFont(dir.file("broken.ttf")), nullptr);
    // The game's font cut in half: its tables still say it is a font, but it draws nothing.
    // That is no font either. (The tests run from the folder of the generated assets.)
    auto bytes = sdltest::readBytes("fonts/ARIBLK.TTF");
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(decoders.loadFont("fonts/ARIBLK.TTF"), nullptr);
    bytes.resize(bytes.size() / 2);
    sdltest::writeBytes(dir.file("half.ttf"), bytes);
    EXPECT_EQ(decoders.loadFont(dir.file("half.ttf")), nullptr);
    EXPECT_EQ(decoders.loadFont(dir.file("missing.ttf")), nullptr);
}

}  // namespace
