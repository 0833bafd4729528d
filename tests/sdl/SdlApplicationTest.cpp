// The application loop over the SDL window (dummy driver): the stage takes the window's size,
// a frame is presented only when something changed, and the platform's services behave.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SdlTestSupport.h"
#include "platform/app/Application.h"
#include "platform/app/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sys/Sys.h"
#include "platform/text/TextField.h"

using namespace platform;
using platform::sdl::SdlPlatform;

namespace {

// Builds the setup the loop tests share: one window of the given size, with the frame rate capped
// at 60.
AppConfig record(int width, int height) {
    AppConfig config;
    config.fps = 60;
    config.windows = {sdltest::windowed(width, height)};
    return config;
}

class SdlLoop : public ::testing::Test {
protected:
    // The runtime is built from backends(), which reads platform and clock; they are declared
    // before runtime, so they are already constructed here, and reordering the fields would break
    // that.
    SdlLoop() : runtime(backends()) {}
    Backends backends() {
        Backends b = platform.backends();
        b.clock = &clock;  // the frame-rate limit reads this clock, which the test moves
        return b;
    }
    // One loop iteration a frame's time after the last.
    void step() {
        // 20 ms is longer than a 60 fps frame of about 16.7 ms, so the frame-rate limit never
        // holds a step back.
        clock.now += 20;
        app->step(0);
    }
    // Counts the frames the video backend has actually presented; the tests compare this count,
    // not the number of steps.
    int frames() { return platform.video().framesPresented(); }

    SdlPlatform platform;
    sdltest::ManualClock clock;
    Runtime runtime;
    std::unique_ptr<Application> app;
};

TEST_F(SdlLoop, StageTakesTheWindowsSizeAndColour) {
    app = std::make_unique<Application>(record(320, 240));
    EXPECT_EQ(runtime.stage().stageWidth(), 320);
    EXPECT_EQ(runtime.stage().stageHeight(), 240);
    EXPECT_EQ(runtime.stage().color(), 0xFFBE8Du);
    EXPECT_FALSE(app->isFullScreen());
}

TEST_F(SdlLoop, FrameIsPresentedOnlyWhenSomethingChanged) {
    app = std::make_unique<Application>(record(320, 240));
    step();
    EXPECT_EQ(frames(), 1) << "the first frame shows the window";
    step();
    step();
    EXPECT_EQ(frames(), 1) << "nothing changed";

    auto sprite = std::make_shared<Sprite>();
    // Adding a child changes the display list, so the next step has something new to present.
    runtime.root().addChild(sprite);
    step();
    EXPECT_EQ(frames(), 2);
    // Two moves before one step are expected to fold into a single presented frame.
    sprite->setX(10);
    sprite->setX(20);
    step();
    step();
    EXPECT_EQ(frames(), 3) << "changes between two frames make one frame";

    // An expose event addressed to this window's ID must force a redraw even though the stage
    // itself is unchanged.
    SDL_Event expose{};
    expose.type = SDL_WINDOWEVENT;
    expose.window.windowID = SDL_GetWindowID(platform.video().window());
    expose.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&expose);
    step();
    EXPECT_EQ(frames(), 4) << "an exposed window is drawn again";
}

TEST_F(SdlLoop, WindowCloseEndsTheLoop) {
    app = std::make_unique<Application>(record(320, 240));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event is queued before the step, and that step is expected to return false, which
    // ends the loop.
    EXPECT_FALSE(app->step(0));
}

TEST_F(SdlLoop, TextFieldsAreMeasuredWithRealGlyphs) {
    TextFormat format;
    format.size = 22;
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(format);
    field->setAutoSize(TextFieldAutoSize::LEFT);
    field->setText("Hint");
    const double hint = field->textWidth();
    field->setText("Hint Hint");
    EXPECT_GT(hint, 0);
    // Two copies plus a space should measure more than twice one copy; this only holds if real
    // glyph widths are used.
    EXPECT_GT(field->textWidth(), 2 * hint);
    EXPECT_GT(field->textHeight(), 22 * 0.8);
    // With LEFT auto-size, the field's width is the text width plus one gutter on each side.
    EXPECT_DOUBLE_EQ(field->width(), field->textWidth() + 2 * TextField::GUTTER);
}

TEST(SdlSystem, ErrorWithoutADisplayIsWrittenToStandardErrorOnce) {
    ::testing::internal::CaptureStderr();
    // The error is reported with no runtime or window in place, and is expected on standard error.
    SdlPlatform::reportError("Error", "Instantiation failed");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Instantiation failed\n");

    platform::sdl::SdlSystem system;
    Backends backends;
    backends.system = &system;
    // Sys::showMessageBox is expected to reach this SdlSystem, so the runtime has to exist before
    // the call.
    Runtime runtime(backends);
    ::testing::internal::CaptureStderr();
    Sys::showMessageBox("Error", "Error");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Error\n");
}

TEST(SdlSystem, ExitEndsTheProcessWithItsCode) {
    // EXPECT_EXIT runs the block in a child process, so exit(3) ends only that child and leaves
    // the test run going.
    EXPECT_EXIT(
        {
            SdlPlatform platform;
            platform.video().open(record(64, 64).windows.front());
            platform.system().exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

}  // namespace
