// The application: the window from the record, start-up through the preloader, and the loop
// (what it runs, when it draws, how long it sleeps), on the headless window and fake clock.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/app/Application.h"
#include "platform/app/Preloader.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PictureCache.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"
#include "platform/sound/Sound.h"
#include "platform/testing/Fakes.h"
#include "platform/time/Timers.h"

using platform::AppConfig;
using platform::Application;
using platform::Event;
using platform::InputSink;
using platform::Preloader;
using platform::testing::TestRuntime;

namespace {

// Builds the config the fixtures start from: one full-screen 1920 × 1080 window with a stencil
// buffer, and a rate of 60 fps. The window's title and width are checked at start-up, and the rate
// is checked by the frame-limit case.
AppConfig gameRecord() {
    platform::WindowConfig window;
    window.background = 0xFFBE8D;
    window.fullscreen = true;
    window.height = 1080;
    window.width = 1920;
    window.title = "Mewsterra";
    window.stencilBuffer = true;
    AppConfig config;
    config.build = "2";
    config.company = "Quorvel Games";
    config.file = "Mewsterra";
    config.fps = 60;
    config.name = "Mewsterra";
    config.windows = {window};
    return config;
}

// Makes a filled rectangle with alpha 0, so it is invisible but still a button. Its rectangle is
// the area that receives pointer events, and button mode is what later gives the hand cursor over
// it.
std::shared_ptr<platform::Sprite> hitArea(double x, double y, double w, double h) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics().beginFill(0x0000FF);
    s->graphics().drawRect(x, y, w, h);
    s->setAlpha(0);
    s->graphics().endFill();
    s->setButtonMode(true);
    return s;
}

// Pictures of 8 × 8 under any name, their pixels made on the background work.
class PictureLibrary : public platform::testing::EmptyLibrary {
public:
    // Answers yes for every name, but only when the kind is "IMAGE", so getBitmapData("0"),
    // getBitmapData("1") and so on all find a picture.
    bool exists(const std::string&, const platform::AssetKind& kind) override { return kind == "IMAGE"; }
    std::shared_ptr<platform::Image> getImage(const std::string&) override {
        // 8 × 8 pixels at 4 bytes each gives a zeroed buffer of 256 bytes. It is produced by the
        // lambda rather than up front, and the pictures' decodes wait in the work queue until the
        // test lets them run.
        return std::make_shared<platform::Image>(8, 8, [] { return platform::Image::Pixels(8 * 8 * 4, 0); });
    }
};

class Application_ : public ::testing::Test {
protected:
    // Declared before config, so the fake video, clock and work queue exist before any Application
    // is built. The 1600 × 900 display is the size the stage reports, whatever size the record
    // asks for.
    TestRuntime t{1600, 900};  // the display's size: a desktop full-screen window gets it
    AppConfig config = gameRecord();

    // The game holds `count` pictures (none on screen); their decodes wait for the test.
    void holdPictures(int count) {
        // With runAtOnce off, queued decodes stay pending until the test calls t.work.runAll().
        // The waiting() counts in the picture cases rely on this.
        t.work.runAtOnce = false;
        platform::Assets::registerLibrary("default", std::make_shared<PictureLibrary>());
        // An ASSERT failing inside this helper returns only from the helper, so the calling test
        // keeps running and will then fail on its own checks.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(platform::Assets::getBitmapData(std::to_string(i)));
    }
};
// ApplicationLoop and ApplicationStart add nothing to Application_; they only group the cases
// under two names.
class ApplicationLoop : public Application_ {};
class ApplicationStart : public Application_ {};

// --- the window ---

TEST_F(ApplicationStart, WindowOpensFromTheRecordAndTheStageTakesItsSize) {
    // The Application constructor opens the window. The window is opened with the record's 1920
    // width, but the stage takes the display's 1600 × 900 because the window is full-screen.
    Application app(config);
    ASSERT_TRUE(t.video.openedWith);
    EXPECT_EQ(t.video.openedWith->title, "Mewsterra");
    EXPECT_EQ(t.video.openedWith->width, 1920);
    EXPECT_TRUE(t.video.isOpen());
    EXPECT_EQ(t.runtime.stage().stageWidth(), 1600);
    EXPECT_EQ(t.runtime.stage().stageHeight(), 900);
    EXPECT_EQ(t.runtime.stage().color(), 0xFFBE8Du);
    EXPECT_TRUE(app.isFullScreen());
    EXPECT_EQ(Application::current(), &app);
}

TEST_F(ApplicationStart, ClosingTheApplicationClosesTheWindow) {
    { Application app(config); }
    EXPECT_FALSE(t.video.isOpen());
    EXPECT_EQ(Application::current(), nullptr);
}

TEST_F(ApplicationStart, WindowThatCannotOpenIsAnError) {
    t.video.failToOpen = true;
    // A constructor that throws must leave no current application behind, so a later Application
    // can register cleanly.
    EXPECT_THROW(Application app(config), platform::Error);
    EXPECT_EQ(Application::current(), nullptr);
}

// --- start-up ---

TEST_F(ApplicationStart, PreloaderCompletesOnceFromTheLoopWithListenersInAttachOrder) {
    Application app(config);
    Preloader preloader;
    std::vector<std::string> order;
    int stageWidthAtCompletion = 0;
    // One listener is added before setPreloader and one after. Both still run in the order they
    // were added, so attaching the preloader to the app does not reorder or drop listeners.
    preloader.onComplete.add([&] { order.push_back("registerLibrary"); });
    app.setPreloader(&preloader);
    preloader.onComplete.add([&] {
        order.push_back("init");
        stageWidthAtCompletion = platform::Runtime::current().stage().stageWidth();
    });
    preloader.start(config);
    // start() only marks the preloader started; the completion listeners run from app.step(). The
    // two steps below check only that completion has happened by then, and that it happened once.
    EXPECT_TRUE(order.empty());  // not from start(): from the loop

    app.step();
    app.step();
    EXPECT_EQ(order, (std::vector<std::string>{"registerLibrary", "init"}));
    EXPECT_TRUE(preloader.complete());
    // By completion the stage already reports the display width, so setup code run in a listener
    // can size itself from the stage.
    EXPECT_EQ(stageWidthAtCompletion, 1600);
}

TEST_F(ApplicationStart, PreloaderNotStartedNeverCompletes) {
    Application app(config);
    Preloader preloader;
    int completions = 0;
    preloader.onComplete.add([&] { ++completions; });
    app.setPreloader(&preloader);
    // Without start(), three steps deliver no completion at all.
    for (int i = 0; i < 3; ++i) app.step();
    EXPECT_EQ(completions, 0);
}

// What Main does: "addedToStage" comes during the add, with the stage set; the listener
// removes itself and listens for "resize", which start() then dispatches.
TEST_F(ApplicationStart, MainIsSetUpDuringTheAddAndGetsTheStartResize) {
    // Each Main removes its own ADDED_TO_STAGE listener from inside that listener, then subscribes
    // to the stage's RESIZE. Two instances check that every Main gets exactly one added call and
    // one resize.
    struct Main : platform::Sprite {
        std::vector<std::string> log;
        void added(Event&) {
            log.push_back(stage() ? "added on stage" : "added off stage");
            removeEventListener(Event::ADDED_TO_STAGE, this, &Main::added);
            stage()->addEventListener(Event::RESIZE, this, &Main::resize);
        }
        void resize(Event&) { log.push_back("resize"); }
    };
    Application app(config);
    Preloader preloader;
    std::vector<std::shared_ptr<Main>> mains;
    preloader.onComplete.add([&] {
        for (int i = 0; i < 2; ++i) {
            auto main = std::make_shared<Main>();
            main->addEventListener(Event::ADDED_TO_STAGE, main.get(), &Main::added);
            // addChild dispatches ADDED_TO_STAGE synchronously, with stage() already set. That is
            // why "added on stage" is logged before "add returned".
            platform::Runtime::current().root().addChild(main);
            main->log.push_back("add returned");
            mains.push_back(main);
        }
        // A hand-dispatched resize after both adds stands for what start() sends. Each Main logs
        // it once, because its handler is attached by then.
        Event resize(Event::RESIZE);
        platform::Runtime::current().stage().dispatchEvent(resize);
    });
    app.setPreloader(&preloader);
    preloader.start(config);
    app.step();

    const std::vector<std::string> expected = {"added on stage", "add returned", "resize"};
    for (auto& main : mains) EXPECT_EQ(main->log, expected);
}

// --- resize ---

TEST_F(ApplicationLoop, OnlyARealWindowSizeChangeGivesOneResizeAndTheStageKeepsItsSize) {
    Application app(config);
    int resizes = 0;
    t.runtime.stage().addListener(Event::RESIZE, [&](Event&) { ++resizes; });

    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> reports;
        int resizes;
    };
    // Each report is compared with the size last reported, not the size the window opened with.
    // For example, in "there and back" the last size is 1280 × 720: 1600 × 900 differs (one
    // resize), then 1280 × 720 differs again (two). A repeated size adds nothing, even within one
    // step.
    const Case cases[] = {
        {"the size it opened with", {{1600, 900}}, 0},
        {"a new size", {{1920, 1080}}, 1},
        {"the same size reported twice", {{1280, 720}, {1280, 720}}, 1},
        {"unchanged since the last report", {{1280, 720}}, 0},
        {"there and back", {{1600, 900}, {1280, 720}}, 2},
    };
    for (const Case& c : cases) {
        resizes = 0;
        for (auto [w, h] : c.reports) t.video.resizeWindow(w, h);
        app.step();
        EXPECT_EQ(resizes, c.resizes) << c.name;
        // The stage keeps the display's 1600 whatever size the window reports.
        EXPECT_EQ(t.runtime.stage().stageWidth(), 1600) << c.name;
    }
}

// --- the loop ---

TEST_F(ApplicationLoop, TimersAndSoundEndsRunFromTheLoopOnly) {
    Application app(config);
    int timerRuns = 0;
    // The delay is in seconds, so 1 means 1000 ms. Advancing the clock 2000 ms below makes both
    // the timer and the 500 ms sound due.
    platform::delayedCall(1, [&] { ++timerRuns; });
    auto buffer = std::make_shared<platform::AudioBuffer>();
    buffer->durationMs = 500;
    auto channel = platform::Sound(buffer).play();
    int completions = 0;
    channel->addListener(Event::SOUND_COMPLETE, [&](Event&) { ++completions; });

    // Moving the clock alone fires nothing. Timers and sound ends run only when step() looks for
    // them.
    t.clock.advance(2000);
    EXPECT_EQ(timerRuns + completions, 0);
    app.step();
    EXPECT_EQ(timerRuns, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ApplicationLoop, EventsOfOneWaitAreDispatchedInArrivalOrderBeforeTimers) {
    Application app(config);
    // The first frame is taken before the listener and the timer are set up, so the next step
    // handles only the queued input and the timer.
    app.step();  // the first frame
    std::vector<std::string> order;
    t.runtime.stage().addListener("keyDown", [&](Event& e) {
        order.push_back("key " + std::to_string(static_cast<platform::KeyboardEvent&>(e).keyCode));
    });
    // This zero-delay timer is already due, yet the two queued key events are dispatched before
    // it, and in the order they were queued.
    platform::delayedCall(0, [&] { order.push_back("timer"); });
    t.video.queue([](InputSink& s) { s.keyDown(27, false, false, false); });
    t.video.queue([](InputSink& s) { s.keyDown(32, false, false, false); });
    app.step();
    EXPECT_EQ(order, (std::vector<std::string>{"key 27", "key 32", "timer"}));
}

TEST_F(ApplicationLoop, WaitLastsUntilTheNextThingThatIsDue) {
    struct Case {
        const char* name;
        std::function<void(TestRuntime&, Preloader&)> setUp;
        double wait;
    };
    auto longSound = std::make_shared<platform::AudioBuffer>();
    longSound->durationMs = 60000;
    std::vector<std::shared_ptr<platform::SoundChannel>> keep;
    // The longest a step may wait is 500 ms. Nothing due gives the full 500. A 0.12 s timer gives
    // 120. A 0.0003 s timer gives 1, because it is rounded up rather than to 0. A timer overdue by
    // 40 ms gives 0. A playing sound gives 16, a frame's worth, so its end is checked each frame.
    // A started preloader gives 0, because completion is waiting.
    const Case cases[] = {
        {"nothing coming", [](TestRuntime&, Preloader&) {}, 500},
        {"a timer in 120 ms", [](TestRuntime&, Preloader&) { platform::delayedCall(0.12, [] {}); }, 120},
        {"a timer in 0.3 ms, rounded up", [](TestRuntime&, Preloader&) { platform::delayedCall(0.0003, [] {}); }, 1},
        {"a timer already due",
         [](TestRuntime& r, Preloader&) {
             platform::delayedCall(0.01, [] {});
             r.clock.advance(50);
         },
         0},
        {"a sound playing", [&](TestRuntime&, Preloader&) { keep.push_back(platform::Sound(longSound).play()); }, 16},
        {"the preloader started", [](TestRuntime&, Preloader& p) { p.start({}); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own runtime, application and preloader, so timers and sounds from
        // earlier cases do not change its wait.
        TestRuntime r;
        Application app(config);
        app.step();  // the first frame
        r.clock.advance(1000);
        Preloader preloader;
        app.setPreloader(&preloader);
        c.setUp(r, preloader);
        // With no clock attached, the video records the wait it was asked for but fake time does
        // not advance, so the due timer stays exactly as set up.
        r.video.clock = nullptr;  // look at the wait without sleeping it
        app.step(500);
        EXPECT_EQ(r.video.waits.back(), c.wait);
        // Dropping the channel stops the long sound before the next case is built.
        keep.clear();
    }
}

TEST_F(ApplicationLoop, FrameIsDrawnOnlyWhenSomethingChanged) {
    Application app(config);
    auto sprite = hitArea(0, 0, 10, 10);
    app.step();
    int frames = t.video.framesPresented();
    // A new window always presents its first frame, even with nothing added to the stage.
    EXPECT_EQ(frames, 1);  // the window's first frame

    // Steps with no change present nothing, even with 100 ms allowed for each.
    for (int i = 0; i < 5; ++i) app.step(100);
    EXPECT_EQ(t.video.framesPresented(), 1);

    t.runtime.root().addChild(sprite);
    app.step(100);
    EXPECT_EQ(t.video.framesPresented(), 2);
    sprite->setX(5);
    app.step(100);
    EXPECT_EQ(t.video.framesPresented(), 3);
    // Setting x to the value it already has does not mark the stage changed, so no frame is drawn.
    sprite->setX(5);  // the same value: nothing changed
    app.step(100);
    EXPECT_EQ(t.video.framesPresented(), 3);
}

TEST_F(ApplicationLoop, AFrameWaitingForItsPicturesIsDrawnAgainOnlyOnceSomethingHasCome) {
    Application app(config);
    // Attaching the fake clock makes each recorded wait also advance fake time.
    t.video.clock = &t.clock;
    holdPictures(1);
    // One frame is held back and pictures have not arrived, so presenting the first frame cannot
    // finish.
    t.video.framesHeld = 1;
    t.video.picturesArrived = false;
    app.step(100);
    EXPECT_EQ(t.video.framesPresented(), 0);
    // While the screen is incomplete, no picture work starts, even though one picture is held.
    EXPECT_EQ(t.work.waiting(), 0u) << "nothing is made ahead before the screen is whole";
    // The loop looks within a frame, asleep between looks, and draws nothing while nothing has come.
    for (int i = 0; i < 5; ++i) {
        app.step(100);
        // Each 16 ms wait is a sleep between looks. presentCalls staying at 1 shows the loop does
        // not try to present again until picturesArrived changes.
        EXPECT_EQ(t.video.waits.back(), 16);
    }
    EXPECT_EQ(t.video.presentCalls, 1);
    t.video.picturesArrived = true;
    app.step(100);
    EXPECT_EQ(t.video.presentCalls, 2);
    EXPECT_EQ(t.video.framesPresented(), 1);
}

// What reaches the stage of the input that comes in before a screen is seen.
class UnseenScreen : public Application_ {
protected:
    // The button covers 10..110 on both axes, so the input below at 50, 60 and 70 lands on it. The
    // stage listeners log keys and resizes into the same list.
    void SetUp() override {
        button = hitArea(10, 10, 100, 100);
        for (const char* type : {"rollOver", "rollOut", "click"})
            button->addListener(type, [this, type](Event&) { got.push_back(type); });
        t.runtime.root().addChild(button);
        t.runtime.stage().addListener("keyDown", [this](Event&) { got.push_back("keyDown"); });
        t.runtime.stage().addListener("resize", [this](Event&) { got.push_back("resize"); });
    }
    // A whole frame later.
    void nextFrame(Application& app) {
        // 20 ms is more than one 60 fps frame (about 16.7 ms), so this step is due to draw.
        t.clock.advance(20);
        app.step();
    }
    std::shared_ptr<platform::Sprite> button;
    std::vector<std::string> got;
};

TEST_F(UnseenScreen, WhileAScreenWaitsForItsPicturesPressesAndKeysAreDroppedAndHoverIsTakenOnceItShows) {
    Application app(config);
    app.step();  // the first screen
    // A new screen whose pictures are on their way.
    t.runtime.root().addChild(std::make_shared<platform::Sprite>());
    // Adding a child changes the screen, and with a frame held back, the new screen is not
    // presented by the next frame.
    t.video.framesHeld = 1;
    nextFrame(app);
    EXPECT_EQ(t.video.framesPresented(), 1);
    t.video.queue([](InputSink& s) { s.mouseMove(50, 50); });
    t.video.queue([](InputSink& s) { s.mouseDown(50, 50); });
    t.video.queue([](InputSink& s) { s.mouseUp(50, 50); });
    t.video.queue([](InputSink& s) { s.keyDown(32, false, false, false); });
    t.video.queue([](InputSink& s) { s.windowResized(800, 450); });
    // The move, press, release and key all arrive while the screen is unseen, and all are dropped.
    // Only the window resize gets through.
    app.step();
    EXPECT_TRUE(app.screenUnseen());
    EXPECT_EQ(got, std::vector<std::string>{"resize"}) << "window events still pass";
    t.video.queue([](InputSink& s) { s.mouseDown(60, 60); });
    t.video.queue([](InputSink& s) { s.mouseMove(70, 70); });
    // The press at 60,60 is dropped as well. When the screen shows, the pointer's last position
    // (70,70) produces a single rollOver, but no press.
    nextFrame(app);
    EXPECT_EQ(t.video.framesPresented(), 2);
    EXPECT_FALSE(app.screenUnseen());
    // Shown: one move to where the pointer last was, and nothing else.
    EXPECT_EQ(got, (std::vector<std::string>{"resize", "rollOver"}));
    EXPECT_EQ(t.runtime.input().cursor(), platform::Cursor::Hand);
    t.video.queue([](InputSink& s) { s.mouseDown(70, 70); });
    t.video.queue([](InputSink& s) { s.mouseUp(70, 70); });
    app.step();
    EXPECT_EQ(got, (std::vector<std::string>{"resize", "rollOver", "click"}));
}

TEST_F(UnseenScreen, InputBeforeTheFirstFrameIsDroppedAndTheFirstScreenWaitsForAMove) {
    Application app(config);
    // The held frame keeps the first screen unseen, so this early move, press and release are
    // discarded.
    t.video.framesHeld = 1;
    t.video.queue([](InputSink& s) { s.mouseMove(50, 50); });
    t.video.queue([](InputSink& s) { s.mouseDown(50, 50); });
    t.video.queue([](InputSink& s) { s.mouseUp(50, 50); });
    app.step();
    nextFrame(app);
    EXPECT_EQ(t.video.framesPresented(), 1);
    // Showing the first screen does not invent a hover from the dropped move. A real move is
    // needed.
    EXPECT_TRUE(got.empty());
    t.video.queue([](InputSink& s) { s.mouseMove(51, 51); });
    app.step();
    EXPECT_EQ(got, std::vector<std::string>{"rollOver"});
}

TEST_F(UnseenScreen, AfterAReleaseThatChangedTheScreenInputWaitsForTheNewScreenToShow) {
    Application app(config);
    app.step();  // the first frame
    auto next = hitArea(10, 10, 100, 100);
    next->addListener("click", [this](Event&) { got.push_back("click on the new screen"); });
    // Releasing on the button adds next on top of it, covering the same area. That release changes
    // the screen.
    button->addListener("click", [this, next](Event&) { t.runtime.root().addChild(next); });
    t.video.queue([](InputSink& s) { s.mouseMove(50, 50); });
    t.video.queue([](InputSink& s) { s.mouseDown(50, 50); });
    t.video.queue([](InputSink& s) { s.mouseUp(50, 50); });
    // Faster than a frame: on a screen not shown yet.
    t.video.queue([](InputSink& s) { s.mouseDown(50, 50); });
    t.video.queue([](InputSink& s) { s.mouseUp(50, 50); });
    t.video.queue([](InputSink& s) { s.keyDown(32, false, false, false); });
    app.step();
    // Only the first press and release count. The quicker second pair and the key fall on the
    // unseen new screen and are dropped.
    EXPECT_EQ(got, (std::vector<std::string>{"rollOver", "click"}));
    EXPECT_TRUE(app.screenUnseen());
    nextFrame(app);
    EXPECT_FALSE(app.screenUnseen());
    // Once the new screen has shown, the same press and release reach next, which is now on top.
    t.video.queue([](InputSink& s) { s.mouseDown(50, 50); });
    t.video.queue([](InputSink& s) { s.mouseUp(50, 50); });
    app.step();
    EXPECT_EQ(got.back(), "click on the new screen");
}

TEST_F(UnseenScreen, AHoverThatChangesTheScreenDoesNotSwallowTheClickAfterIt) {
    Application app(config);
    app.step();  // the first frame
    auto highlight = std::make_shared<platform::Sprite>();
    // The hover adds a child and so changes the screen, but the press and release after it in the
    // same step still produce a click. Only a release that changes the screen holds back later
    // input.
    button->addListener("rollOver", [this, highlight](Event&) { t.runtime.root().addChild(highlight); });
    t.video.queue([](InputSink& s) { s.mouseMove(50, 50); });
    t.video.queue([](InputSink& s) { s.mouseDown(50, 50); });
    t.video.queue([](InputSink& s) { s.mouseUp(50, 50); });
    app.step();
    EXPECT_EQ(got, (std::vector<std::string>{"rollOver", "click"}));
}

TEST_F(ApplicationLoop, PicturesAreMadeReadyAheadOnAWholeScreenUntilNothingIsLeft) {
    Application app(config);
    t.video.clock = &t.clock;
    // This holds one more picture than the cache keeps decoding ahead at once, so the last decode
    // must wait for an earlier one to land.
    const auto held = platform::PictureCache::AHEAD_IN_FLIGHT + 1;
    holdPictures(static_cast<int>(held));
    app.step(100);  // the first frame, then ahead work, a few at a time
    // The first frame is whole, so ahead work starts, with at most AHEAD_IN_FLIGHT decodes queued.
    EXPECT_EQ(t.work.waiting(), platform::PictureCache::AHEAD_IN_FLIGHT);
    EXPECT_TRUE(app.picturesPending());
    t.work.runAll();
    app.step(100);
    // After the first batch lands, this step both queues the last decode and turns one landed
    // picture into a texture.
    EXPECT_EQ(t.work.waiting(), 1u) << "the rest asked for as the first ones land";
    EXPECT_EQ(t.runtime.pictures().textureCount(), 1u) << "one texture a step";
    t.work.runAll();
    // The rest: one texture a step, the loop not sleeping before each.
    for (std::size_t made = 2; made <= held; ++made) {
        app.step(100);
        // While landed pictures still lack textures, each step makes one texture and does not
        // sleep. With held pictures, that takes held − 1 more steps to reach held textures.
        EXPECT_EQ(t.video.waits.back(), 0) << "a texture still to make: no sleep before it";
        EXPECT_EQ(t.runtime.pictures().textureCount(), made);
    }
    EXPECT_FALSE(app.picturesPending());
    app.step(100);
    // With nothing pending, the step sleeps its full 100 ms cap.
    EXPECT_EQ(t.video.waits.back(), 100) << "nothing left: the loop sleeps";
}

TEST_F(ApplicationLoop, FramesAreLimitedToTheRecordsRate) {
    Application app(config);
    auto sprite = hitArea(0, 0, 10, 10);
    t.runtime.root().addChild(sprite);
    int changes = 0;
    // Every pass changes x, so every frame has something to draw. Over 1000 ms of fake time at the
    // record's 60 fps, about 60 frames may be presented. The bounds 55..61 allow for rounding at
    // the edges.
    while (t.clock.nowMs() < 1000) {
        sprite->setX(++changes);
        app.step(500);
    }
    EXPECT_GE(t.video.framesPresented(), 55);
    EXPECT_LE(t.video.framesPresented(), 61);
    EXPECT_GT(changes, 0);
}

TEST_F(ApplicationLoop, ExecReturnsTheQuitCodeAndSleepsBetweenTimers) {
    Application app(config);
    // Quits 5 s in, so exec() returns 3 at exactly 5000 ms of fake time.
    platform::delayedCall(5, [&] { app.quit(3); });
    EXPECT_EQ(app.exec(), 3);
    EXPECT_EQ(t.clock.nowMs(), 5000);
    // Slept until the call was due instead of spinning.
    EXPECT_LE(t.video.waits.size(), 15u);
}

TEST_F(ApplicationLoop, ClosingTheWindowEndsTheLoopWithZero) {
    Application app(config);
    int timerRuns = 0;
    platform::delayedCall(0, [&] { ++timerRuns; });
    // The close request is queued ahead of the loop. exec() returns 0 before the already-due timer
    // gets a chance to run.
    t.video.queue([](InputSink& s) { s.quitRequested(); });
    EXPECT_EQ(app.exec(), 0);
    EXPECT_EQ(timerRuns, 0);  // nothing runs after the close
}

TEST_F(ApplicationLoop, SoundCompletionArrivesWithinAFrameOfItsEnd) {
    Application app(config);
    auto buffer = std::make_shared<platform::AudioBuffer>();
    buffer->durationMs = 1234;
    auto channel = platform::Sound(buffer).play();
    double deliveredAt = -1;
    channel->addListener(Event::SOUND_COMPLETE, [&](Event&) {
        deliveredAt = t.clock.nowMs();
        app.quit(0);
    });
    app.exec();
    // The end of a 1234 ms sound must be seen no later than one 60 fps frame after it, that is by
    // about 1250.7 ms.
    EXPECT_GE(deliveredAt, 1234);
    EXPECT_LE(deliveredAt, 1234 + 1000.0 / 60);
}

TEST_F(ApplicationLoop, ExceptionFromAClickHandlerLeavesTheLoop) {
    Application app(config);
    app.step();  // the first frame
    auto button = hitArea(10, 10, 100, 100);
    button->setName("Quit Game");
    // The click handler throws. The error must leave exec() unchanged and still describe itself as
    // "boom".
    button->addListener("click", [](Event&) { throw platform::Error("boom"); });
    t.runtime.root().addChild(button);
    t.video.queue([](InputSink& s) { s.mouseMove(50, 50); });
    t.video.queue([](InputSink& s) { s.mouseDown(50, 50); });
    t.video.queue([](InputSink& s) { s.mouseUp(50, 50); });
    try {
        app.exec();
        ADD_FAILURE() << "the loop swallowed the exception";
    } catch (...) {
        EXPECT_EQ(platform::describe(std::current_exception()), "boom");
    }
}

}  // namespace
