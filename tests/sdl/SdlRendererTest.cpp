// Drawing the stage with the software renderer of SDL's dummy window, checked at a few pixels:
// transforms, alpha, visibility, z-order, nearest-neighbour scaling, the bars of a scaled
// stage, text, the texture caches, and pictures decoded for their texture and then let go.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/app/Runtime.h"
#include "platform/assets/PictureCache.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sys/WorkerThread.h"
#include "platform/text/TextField.h"

using namespace platform;
using platform::sdl::SdlPlatform;

namespace {

constexpr std::uint32_t BACKGROUND = 0xFFBE8D;

std::shared_ptr<Sprite> filled(double x, double y, double w, double h, std::uint32_t color, double alpha = 1) {
    auto sprite = std::make_shared<Sprite>();
    sprite->graphics().beginFill(color);
    sprite->graphics().drawRect(x, y, w, h);
    sprite->graphics().endFill();
    sprite->setAlpha(alpha);
    return sprite;
}

// A picture of 2 x 2 pixels: red, green / blue, white.
std::shared_ptr<Bitmap> checker() {
    std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return std::make_shared<Bitmap>(std::make_shared<BitmapData>(std::make_shared<Image>(2, 2, rgba)));
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance = 2) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    }
    return true;
}

class SdlRendering : public ::testing::Test {
protected:
    void SetUp() override {
        if (!stage.open(platform, 200, 100, BACKGROUND)) GTEST_SKIP() << "pixels are read from the software renderer";
        runtime = &stage.runtime();
    }

    std::uint32_t pixel(int x, int y) { return stage.pixel(x, y); }
    void draw() { stage.draw(); }
    Sprite& root() { return runtime->root(); }
    int marked(int x0, int y0, int x1, int y1) { return stage.marked(x0, y0, x1, y1); }

    // The 2 x 2 checker written as a PNG file, as the game holds its pictures: not read until the
    // picture cache decodes it on the work. Shown at ten times its size.
    std::pair<std::shared_ptr<Image>, std::shared_ptr<Bitmap>> checkerFile(const sdltest::TempDir& dir) {
        const std::string path = dir.file("checker.png");
        sdltest::writePng(path, 2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
        Decoders* decoders = &platform.decoders();
        auto image = std::make_shared<Image>([decoders, path](const Image::Reserve& reserve) {
            return decoders->decodePicture(MediaFile::unconfined(path), reserve);
        });
        auto picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(image));
        picture->setScaleX(10);
        picture->setScaleY(10);
        return {image, picture};
    }

    SdlPlatform platform;
    sdltest::SoftwareStage stage;
    Runtime* runtime = nullptr;
};

TEST_F(SdlRendering, DrawsTheTreeWithItsTransformsAlphaAndOrder) {
    auto picture = checker();
    picture->setX(10);
    picture->setY(10);
    picture->setScaleX(5);
    picture->setScaleY(5);
    root().addChild(picture);
    root().addChild(filled(50, 0, 20, 20, 0x0000FF));
    root().addChild(filled(60, 10, 20, 20, 0x00FF00));     // on top of the blue one
    root().addChild(filled(100, 0, 20, 20, 0xFF0000, 0));  // a hit area
    auto dim = filled(130, 0, 20, 20, 0xFFFFFF, 0.5);
    root().addChild(dim);
    auto hidden = filled(160, 0, 20, 20, 0x000000);
    hidden->setVisible(false);
    root().addChild(hidden);
    auto group = std::make_shared<Sprite>();
    group->setX(100);
    group->setY(50);
    group->setScaleX(2);
    group->setScaleY(2);
    group->setAlpha(0.5);
    group->addChild(filled(5, 5, 5, 5, 0x000000, 1));
    root().addChild(group);
    draw();

    const struct {
        int x, y;
        std::uint32_t color;
        const char* what;
    } probes[] = {
        {0, 0, BACKGROUND, "background"},
        {10, 10, 0xFF0000, "picture top left"},
        {14, 14, 0xFF0000, "picture top left, scaled"},
        {15, 10, 0x00FF00, "picture top right, nearest neighbour"},
        {10, 15, 0x0000FF, "picture bottom left"},
        {19, 19, 0xFFFFFF, "picture bottom right"},
        {20, 10, BACKGROUND, "just right of the picture"},
        {55, 5, 0x0000FF, "blue fill"},
        {65, 15, 0x00FF00, "green fill over the blue"},
        {110, 10, BACKGROUND, "alpha-0 hit area draws nothing"},
        {140, 10, 0xFFDEC6, "half-transparent white"},
        {170, 10, BACKGROUND, "invisible fill"},
        {115, 65, 0x805F46, "nested: position and scale concatenate, alpha multiplies"},
        {109, 59, BACKGROUND, "nested: just outside"},
        {120, 70, BACKGROUND, "nested: just past the end"},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(near(pixel(p.x, p.y), p.color)) << p.what << ": " << std::hex << pixel(p.x, p.y);
}

TEST_F(SdlRendering, ScaledStageIsCentredWithBarsInTheStageColour) {
    root().addChild(filled(0, 0, 200, 100, 0x0000FF));
    SDL_SetWindowSize(platform.video().window(), 400, 100);
    sdltest::RecordingSink sink;
    platform.video().pumpEvents(0, sink);
    draw();
    EXPECT_EQ(pixel(50, 50), BACKGROUND);
    EXPECT_EQ(pixel(350, 50), BACKGROUND);
    EXPECT_EQ(pixel(100, 0), 0x0000FFu);
    EXPECT_EQ(pixel(299, 99), 0x0000FFu);
}

TEST_F(SdlRendering, TextIsDrawnAndClippedToAFixedBox) {
    TextFormat format;
    format.size = 20;
    format.color = 0x000000;
    auto fitted = std::make_shared<TextField>();
    fitted->setDefaultTextFormat(format);
    fitted->setAutoSize(TextFieldAutoSize::LEFT);
    fitted->setText("Hello");
    root().addChild(fitted);
    auto fixed = std::make_shared<TextField>();  // keeps its 100 x 100 box
    fixed->setDefaultTextFormat(format);
    fixed->setY(50);
    fixed->setText("WWWWWWWWWWWWWWWWWWWW");
    root().addChild(fixed);
    draw();

    ASSERT_GT(fitted->textWidth(), 20);
    EXPECT_GT(marked(0, 0, int(fitted->width()), int(fitted->height())), 20) << "no text drawn";
    EXPECT_GT(marked(0, 50, 100, 80), 20) << "no text in the box";
    EXPECT_EQ(marked(100, 50, 200, 80), 0) << "text outside its box";
    EXPECT_EQ(platform.video().stageRenderer()->textTextures(), 2u);
}

TEST_F(SdlRendering, TexturesAreMadeOnceAndDroppedWithTheirPicture) {
    auto picture = checker();
    root().addChild(picture);
    auto other = std::make_shared<Bitmap>(picture->bitmapData());
    other->setX(50);
    root().addChild(other);
    draw();
    draw();
    EXPECT_EQ(runtime->pictures().textureCount(), 1u);

    root().removeChild(picture);
    root().removeChild(other);
    picture.reset();
    other.reset();
    draw();
    EXPECT_EQ(runtime->pictures().textureCount(), 0u);
}

TEST_F(SdlRendering, PixelsGoOnceTheTextureHasThemAndComeBackFromTheFileForANewTexture) {
    sdltest::TempDir dir;
    auto [image, picture] = checkerFile(dir);
    ASSERT_NE(image, nullptr);
    root().addChild(picture);
    const struct {
        int x, y;
        std::uint32_t color;
    } probes[] = {{5, 5, 0xFF0000}, {15, 5, 0x00FF00}, {5, 15, 0x0000FF}, {15, 15, 0xFFFFFF}};
    auto drawsTheChecker = [&] {
        for (const auto& p : probes) {
            if (pixel(p.x, p.y) != p.color) return false;
        }
        return true;
    };

    EXPECT_FALSE(image->sizeKnown()) << "read before it was drawn";
    draw();
    EXPECT_TRUE(drawsTheChecker());
    EXPECT_EQ(runtime->pictures().bytes(), 2u * 2 * 4) << "pixels kept beside their texture";
    draw();
    EXPECT_TRUE(drawsTheChecker());

    // The device lost its textures: the picture is decoded again for the new one.
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&reset);
    sdltest::RecordingSink sink;
    platform.video().pumpEvents(0, sink);
    EXPECT_EQ(runtime->pictures().textureCount(), 0u);
    draw();
    EXPECT_TRUE(drawsTheChecker());
    EXPECT_EQ(runtime->pictures().textureCount(), 1u);
    EXPECT_EQ(runtime->pictures().bytes(), 2u * 2 * 4);
}

TEST_F(SdlRendering, APictureWithoutPixelsDrawsNothing) {
    auto broken = std::make_shared<Bitmap>(
        std::make_shared<BitmapData>(std::make_shared<Image>(4, 4, std::vector<std::uint8_t>{})));
    broken->setScaleX(10);
    broken->setScaleY(10);
    root().addChild(broken);
    root().addChild(std::make_shared<Bitmap>());  // no data at all
    draw();
    EXPECT_EQ(marked(0, 0, 40, 40), 0);
}

TEST_F(SdlRendering, AFrameDoesNotWaitForADecodeAndTheWindowCloseIsStillTaken) {
    sdltest::TempDir dir;
    auto [image, picture] = checkerFile(dir);
    ASSERT_NE(image, nullptr);
    // Every worker thread is held at a job of its own, posted first so that the thread kept for
    // needed pictures takes one too: the picture's decode waits behind them.
    std::promise<void> release;
    std::shared_future<void> held = release.get_future().share();
    for (unsigned i = 0; i < WorkerThread::defaultThreads(); ++i) runtime->work().postFirst([held] { held.wait(); });
    root().addChild(picture);

    // Frame after frame comes back at once, not shown, while the decode cannot run.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(platform.video().present(runtime->stage()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(image->sizeKnown());
    // A close asked for meanwhile is taken.
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    sdltest::RecordingSink sink;
    platform.video().pumpEvents(0, sink);
    EXPECT_EQ(sink.calls, std::vector<std::string>{"quit"});

    release.set_value();
    draw();
    EXPECT_EQ(pixel(5, 5), 0xFF0000u);
    EXPECT_EQ(runtime->pictures().textureCount(), 1u);
}

TEST_F(SdlRendering, PicturesPastTheBudgetGoLeastRecentlyDrawnFirstAndComeBackWhenDrawnAgain) {
    // Room for the textures of two pictures of 4 x 4 (64 bytes each), not three.
    runtime->pictures().setBudget(2 * 64);
    auto solid = [](std::uint8_t red) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {red, 0, 0, 255});
        return std::make_shared<Bitmap>(std::make_shared<BitmapData>(std::make_shared<Image>(4, 4, rgba)));
    };
    auto a = solid(10);
    auto b = solid(20);
    auto c = solid(30);
    for (const auto& shown : {a, b, c, a}) {
        root().addChild(shown);
        draw();
        EXPECT_EQ(pixel(1, 1) >> 16, shown == a ? 10u : shown == b ? 20u : 30u);
        root().removeChild(shown);
        EXPECT_LE(runtime->pictures().bytes(), 2u * 64);
    }
    // a went for c; drawn again, it took the place of b, the least recently drawn, not of c.
    auto textureOf = [&](const std::shared_ptr<Bitmap>& bitmap) {
        return runtime->pictures().hasTexture(*bitmap->bitmapData()->image());
    };
    EXPECT_TRUE(textureOf(a));
    EXPECT_FALSE(textureOf(b));
    EXPECT_TRUE(textureOf(c));
    // One too large for the whole budget is drawn as nothing, without waiting for it.
    auto huge = std::make_shared<Bitmap>(std::make_shared<BitmapData>(
        std::make_shared<Image>(8, 7, Image::Loader([] { return Image::Pixels(8 * 7 * 4, 255); }))));
    root().addChild(huge);
    EXPECT_TRUE(platform.video().present(runtime->stage()));
}

}  // namespace
