// Files into pictures, sounds and fonts: sizes and pixels of PNGs decoded on worker threads,
// broken files that come back empty or null, audio lengths and fonts.

#include <gtest/gtest.h>

#include <filesystem>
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

TEST_F(SdlDecoding, ManyPicturesDecodeSideBySide) {
    auto colour = [](int i) { return std::uint32_t(i * 10) << 24 | 0x00FF40FFu; };
    SdlDecoders decoders(3);
    std::vector<std::shared_ptr<platform::Image>> images;
    for (int i = 0; i < 24; ++i) {
        const std::string path = dir.file("p" + std::to_string(i) + ".png");
        sdltest::writePng(path, 16 + i, 9, sdltest::solid(16 + i, 9, colour(i)));
        images.push_back(decoders.decodeImage(path));
    }
    for (int i = 0; i < 24; ++i) {
        ASSERT_NE(images[i], nullptr);
        if (i % 2) decoders.hurry(images[i]->id());  // what the renderer does for a picture it needs
        EXPECT_EQ(images[i]->width(), 16 + i);
        EXPECT_EQ(images[i]->rgba(), sdltest::solid(16 + i, 9, colour(i))) << i;
    }
}

TEST_F(SdlDecoding, PicturesStillQueuedWhenTheDecodersGoAwayGetTheirPixels) {
    std::vector<std::shared_ptr<platform::Image>> images;
    {
        SdlDecoders decoders(1);
        for (int i = 0; i < 8; ++i) {
            const std::string path = dir.file("q" + std::to_string(i) + ".png");
            sdltest::writePng(path, 64, 64, sdltest::solid(64, 64, 0x808080FF));
            images.push_back(decoders.decodeImage(path));
        }
    }
    for (const auto& image : images) EXPECT_EQ(image->rgba().size(), 64u * 64u * 4u);
}

TEST_F(SdlDecoding, BrokenPicturesComeBackEmptyOrNull) {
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
    for (const auto& c : cases) {
        const std::string path = dir.file(std::string(c.name) + ".png");
        sdltest::writeBytes(path, c.bytes);
        auto image = decoders.decodeImage(path);
        if (image) {
            EXPECT_TRUE(image->rgba().empty()) << c.name;
        }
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
    EXPECT_EQ(decoders.loadFont(dir.file("missing.ttf")), nullptr);
}

}  // namespace
