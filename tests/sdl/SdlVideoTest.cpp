// The window on SDL's dummy driver: its size from the record, full screen, Alt+Enter, and how
// window events reach the input sink.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/Error.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPlatform.h"

using platform::WindowConfig;
using platform::sdl::SdlPlatform;
using sdltest::RecordingSink;
using sdltest::windowed;

namespace {

// Bounds of display 0 as SDL reports them; the full-screen tests compare the window's size against
// this rectangle.
SDL_Rect displayBounds() {
    SDL_Rect r{};
    SDL_GetDisplayBounds(0, &r);
    return r;
}

// Each test gets a fresh platform and a fresh recording sink, so no window or recorded call
// carries over from one test to the next.
class SdlWindow : public ::testing::Test {
protected:
    SdlPlatform platform;
    RecordingSink sink;

    // Clears the record first, so the list returned holds only what this one pump delivered. Tests
    // pump once right after opening to drain what opening queued, so later pumps see only the
    // events they push.
    std::vector<std::string> pump() {
        sink.calls.clear();
        platform.video().pumpEvents(0, sink);
        return sink.calls;
    }
};

TEST_F(SdlWindow, OpensAtTheRecordsSizeWithItsTitle) {
    platform.video().open(windowed(640, 480));
    EXPECT_EQ(platform.video().width(), 640);
    EXPECT_EQ(platform.video().height(), 480);
    EXPECT_FALSE(platform.video().isFullScreen());
    EXPECT_STREQ(SDL_GetWindowTitle(platform.video().window()), "Mewsterra");
    EXPECT_TRUE(SDL_GetWindowFlags(platform.video().window()) & SDL_WINDOW_RESIZABLE);
}

// The record's 1920x1080 is not used here: a full-screen window takes the display's size instead.
TEST_F(SdlWindow, FullScreenRecordOpensAtTheDisplaysSize) {
    WindowConfig config = windowed(1920, 1080);
    config.fullscreen = true;
    platform.video().open(config);
    const SDL_Rect display = displayBounds();
    EXPECT_TRUE(platform.video().isFullScreen());
    EXPECT_EQ(platform.video().width(), display.w);
    EXPECT_EQ(platform.video().height(), display.h);
}

TEST_F(SdlWindow, AltEnterTogglesFullScreenAndIsNotPassedOn) {
    WindowConfig config = windowed(1920, 1080);
    config.fullscreen = true;
    platform.video().open(config);
    SDL_Window* window = platform.video().window();
    pump();

    // Alt+Enter: neither the key down nor the key up may reach the sink. rfind with position 0
    // only matches calls that start with "key".
    sdltest::pushKey(window, SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    sdltest::pushKey(window, SDL_KEYUP, SDLK_RETURN, KMOD_LALT);
    for (const auto& call : pump()) EXPECT_EQ(call.rfind("key", 0), std::string::npos) << call;
    EXPECT_FALSE(platform.video().isFullScreen());
    // Back to a window of the record's size, clamped to the display.
    const SDL_Rect display = displayBounds();
    EXPECT_LE(platform.video().width(), std::min(1920, display.w));
    EXPECT_LE(platform.video().height(), std::min(1080, display.h));

    // A key down with right Alt alone, with no matching key up, is enough to go back to full
    // screen.
    sdltest::pushKey(window, SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT);
    pump();
    EXPECT_TRUE(platform.video().isFullScreen());
}

TEST_F(SdlWindow, EscapeAndPlainEnterReachTheGame) {
    platform.video().open(windowed(320, 240));
    SDL_Window* window = platform.video().window();
    pump();
    sdltest::pushKey(window, SDL_KEYDOWN, SDLK_ESCAPE);
    sdltest::pushKey(window, SDL_KEYUP, SDLK_ESCAPE);
    sdltest::pushKey(window, SDL_KEYDOWN, SDLK_RETURN);
    // A key up of Enter with Alt held is passed on as "keyUp 13 alt" and does not change full
    // screen.
    sdltest::pushKey(window, SDL_KEYUP, SDLK_RETURN, KMOD_LALT);
    EXPECT_EQ(pump(), (std::vector<std::string>{"keyDown 27", "keyUp 27", "keyDown 13", "keyUp 13 alt"}));
    EXPECT_FALSE(platform.video().isFullScreen());
}

TEST_F(SdlWindow, HeldKeyGivesOneKeyDown) {
    platform.video().open(windowed(320, 240));
    SDL_Window* window = platform.video().window();
    pump();
    // Only the first press reaches the sink; the two events marked as repeats are dropped. The key
    // up reports the modifiers of its own event (ctrl), not those of the press.
    sdltest::pushKey(window, SDL_KEYDOWN, SDLK_SPACE, KMOD_LSHIFT);
    sdltest::pushKey(window, SDL_KEYDOWN, SDLK_SPACE, KMOD_LSHIFT, true);
    sdltest::pushKey(window, SDL_KEYDOWN, SDLK_SPACE, KMOD_LSHIFT, true);
    sdltest::pushKey(window, SDL_KEYUP, SDLK_SPACE, KMOD_LCTRL);
    EXPECT_EQ(pump(), (std::vector<std::string>{"keyDown 32 shift", "keyUp 32 ctrl"}));
}

TEST_F(SdlWindow, OnlyTheLeftButtonIsPassedOn) {
    platform.video().open(windowed(320, 240));
    SDL_Window* window = platform.video().window();
    pump();
    // Right-button presses and releases are dropped entirely. The left button's down and up each
    // keep the coordinates of their own event.
    sdltest::pushMouseButton(window, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6);
    sdltest::pushMouseButton(window, SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 6);
    sdltest::pushMouseButton(window, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 7, 8);
    sdltest::pushMouseButton(window, SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 9, 10);
    EXPECT_EQ(pump(), (std::vector<std::string>{"down 7 8", "up 9 10"}));
}

TEST_F(SdlWindow, SizeChangeExposeLeaveAndQuitReachTheSink) {
    platform.video().open(windowed(320, 240));
    SDL_Window* window = platform.video().window();
    pump();
    SDL_SetWindowSize(window, 400, 300);
    auto calls = pump();
    // Counted rather than compared in full, since SDL may queue other window events along with the
    // size change; the resize must still arrive exactly once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "resized 400 300"), 1);

    // Each window event is pushed and pumped on its own, so each pump must return exactly that
    // event's one call.
    for (auto [event, expected] :
         {std::pair{SDL_WINDOWEVENT_EXPOSED, "exposed"}, std::pair{SDL_WINDOWEVENT_LEAVE, "leave"}}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window);
        e.window.event = event;
        SDL_PushEvent(&e);
        EXPECT_EQ(pump(), std::vector<std::string>{expected});
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(pump(), std::vector<std::string>{"quit"});
}

// The window is filled with the record's background colour as soon as it opens. While no frame has
// been presented, an expose fills it with that colour again.
TEST_F(SdlWindow, ShowsItsColourFromItsFirstMomentAndAgainOnAnExposeUntilTheFirstFrame) {
    WindowConfig config = windowed(64, 48);
    config.background = 0x3366CC;
    // Only the software renderer's pixels can be read back by windowPixel.
    config.hardware = false;  // the software renderer's pixels can be read back
    platform.video().open(config);
    SDL_Window* window = platform.video().window();
    EXPECT_EQ(sdltest::windowPixel(window, 10, 10), 0x3366CCu) << "not the window's colour before any frame";
    EXPECT_EQ(platform.video().framesPresented(), 0);
    // Something drew over it (as what lies behind a window would show): an expose brings the colour back.
    SDL_Renderer* renderer = platform.video().renderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    ASSERT_EQ(sdltest::windowPixel(window, 10, 10), 0u);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    pump();
    EXPECT_EQ(sdltest::windowPixel(window, 10, 10), 0x3366CCu);
}

// Stage 200x100 in a 600x200 window: the scale is min(600/200, 200/100) = 2, so the stage is drawn
// 400x200 with a margin of (600-400)/2 = 100 on the left. The point (300,100) maps to
// ((300-100)/2, 100/2) = (100,50), and (100,0) maps to (0,0).
TEST_F(SdlWindow, MouseIsMappedBackToTheStageWhenTheWindowIsScaled) {
    platform.video().open(windowed(200, 100));
    SDL_Window* window = platform.video().window();
    // Three times as wide, twice as high: the stage is drawn at twice its size, centred.
    SDL_SetWindowSize(window, 600, 200);
    pump();
    sdltest::pushMouseMotion(window, 300, 100);
    sdltest::pushMouseMotion(window, 100, 0);
    EXPECT_EQ(pump(), (std::vector<std::string>{"move 100 50", "move 0 0"}));
}

// Event watch that counts the window's SHOWN events into the int it is given; it keeps every
// event.
int countShown(void* shown, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SHOWN) ++*static_cast<int*>(shown);
    return 1;
}

// SDL makes a window again when the renderer needs flags the window lacks (OpenGL, say); a
// close sent to the first one is then lost. Asked for hardware on a driver without OpenGL, the
// window is made once, plain, with the software renderer. (With OpenGL, the end tests see the
// real window made once.)
TEST(SdlWindowOnce, IsShownOnceWithItsRenderer) {
    SdlPlatform platform;
    int shown = 0;
    // The watch is added just before open and removed just after it, so only windows shown while
    // opening are counted.
    SDL_AddEventWatch(countShown, &shown);
    WindowConfig config = windowed(320, 240);
    config.hardware = true;
    platform.video().open(config);
    SDL_DelEventWatch(countShown, &shown);
    EXPECT_EQ(shown, 1);
    ASSERT_NE(platform.video().renderer(), nullptr);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(platform.video().renderer(), &info);
    EXPECT_TRUE(info.flags & SDL_RENDERER_SOFTWARE) << info.name;
    EXPECT_FALSE(SDL_GetWindowFlags(platform.video().window()) & SDL_WINDOW_OPENGL);
    EXPECT_EQ(platform.video().width(), 320);
}

TEST(SdlWindowOnce, WithoutHardwareItHasTheSoftwareRenderer) {
    SdlPlatform platform;
    WindowConfig config = windowed(200, 100);
    config.hardware = false;
    platform.video().open(config);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(platform.video().renderer(), &info), 0);
    EXPECT_TRUE(info.flags & SDL_RENDERER_SOFTWARE) << info.name;
    EXPECT_FALSE(SDL_GetWindowFlags(platform.video().window()) & SDL_WINDOW_OPENGL);
}

TEST(SdlKeyCodes, GameCodesForSdlKeys) {
    // Both Enter keys give 13, and the left and right Shift, Ctrl and Alt keys each share one
    // code. Comma gives its own character code, while keys with no game code (F1, Page Up) give 0.
    const std::vector<std::pair<SDL_Keycode, unsigned>> table{
        {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_a, 65},
        {SDLK_z, 90},      {SDLK_0, 48},     {SDLK_9, 57},      {SDLK_LEFT, 37},     {SDLK_UP, 38},
        {SDLK_RIGHT, 39},  {SDLK_DOWN, 40},  {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16},   {SDLK_LCTRL, 17},
        {SDLK_RCTRL, 17},  {SDLK_LALT, 18},  {SDLK_RALT, 18},   {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},
        {SDLK_COMMA, ','}, {SDLK_F1, 0},     {SDLK_PAGEUP, 0},
    };
    for (const auto& [key, code] : table) EXPECT_EQ(platform::sdl::keyCode(key), code) << SDL_GetKeyName(key);
}

TEST(SdlPlatformStart, NoVideoGivesAClearError) {
    // The driver is set before construction, so the constructor itself must throw platform::Error.
    // ADD_FAILURE is reached only if it returns.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        SdlPlatform platform;
        ADD_FAILURE() << "the platform started without video";
    } catch (const platform::Error& e) {
        EXPECT_NE(e.message().find("Could not start the video"), std::string::npos) << e.message();
    }
    // Puts back the dummy driver so later tests in the same process can open windows.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

}  // namespace
