/*
 * Checks the game's start through the test harness and the fake runtime: how often the picture
 * layer is set up and rescaled, which events reach the stage and in what order, which records open
 * the window, and how an uncaught failure becomes exit code -1. Before a harness is built, a
 * recording subclass of ArtManager is put in as the singleton, so the calls it logs into a
 * file-level list can be compared with an exact expected sequence. The file-level counter and logs
 * outlive a single test, so each test that reads one clears it first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "platform/Error.h"
#include "platform/assets/Assets.h"
#include "platform/sys/Sys.h"
#include "tests/game/GameHarness.h"

namespace {

using testing_game::GameHarness;

// Shared by every test in this file, but only the resize-count test reads it, and that test sets
// it to zero before registering countResize.
int resizeCount = 0;
void countResize(platform::Event&) { ++resizeCount; }

// What reached the stage's listeners, in order, with the flags of each event.
std::vector<std::string> stageEvents;
// Each event becomes one string: its type, then the flags that are set. The comparison therefore
// checks flags as well as order. For example, a full-screen event of type fullScreen that neither
// bubbles nor can be cancelled, with fullScreen and interactive set, gives "fullScreen fullScreen
// interactive".
void recordStageEvent(platform::Event& event) {
    std::string line = event.type() + (event.bubbles() ? " bubbling" : "") + (event.cancelable() ? " cancelable" : "");
    // Only FullScreenEvent carries these two extra flags. For a plain resize event the
    // dynamic_cast gives null, so that line keeps just its type and the common flags.
    if (auto* full = dynamic_cast<platform::FullScreenEvent*>(&event)) {
        line += std::string(full->fullScreen ? " fullScreen" : "") + (full->interactive ? " interactive" : "");
    }
    stageEvents.push_back(line);
}

// The set-up and rescale calls that reached the picture layer, in order.
std::vector<std::string> artCalls;

// Each override logs its name first and then runs the base version. The log order is therefore the
// call order, and the real scaling still happens for the tests that read the display scale.
struct RecordingArtManager : managers::ArtManager {
    void setUpArt() override {
        artCalls.push_back("setUpArt");
        ArtManager::setUpArt();
    }
    void updateDisplayScale() override {
        artCalls.push_back("updateDisplayScale");
        ArtManager::updateDisplayScale();
    }
    void peformScaleRelatedUpdates() override {
        artCalls.push_back("peformScaleRelatedUpdates");
        ArtManager::peformScaleRelatedUpdates();
    }
};

// Puts the recording picture layer in place of the one getInstance would make.
void useRecordingArtManager() {
    // Cleared here because artCalls is file-level and would otherwise still hold the previous
    // test's calls.
    artCalls.clear();
    // _allowInstantiation is true only while the recording instance is built, and is set back to
    // false straight afterwards.
    managers::ArtManager::_allowInstantiation = true;
    // This must run before the GameHarness is constructed, so that the calls made during start
    // land in this recorder.
    managers::ArtManager::_instance.reset(new RecordingArtManager());
    managers::ArtManager::_allowInstantiation = false;
}

using Calls = std::vector<std::string>;
// One rescale is this pair in this order. A case that expects n rescales lists the pair n times,
// and a case that expects none lists nothing.
const Calls oneRescale = {"updateDisplayScale", "peformScaleRelatedUpdates"};

TEST(Startup, TheGameIsSetUpOnceAndThenRescaledOnceByStart) {
    useRecordingArtManager();
    GameHarness game;
    // setUpArt occurs once, between a first updateDisplayScale and its scale-related updates. The
    // final pair is the single extra rescale that start causes.
    EXPECT_EQ(artCalls, (Calls{"updateDisplayScale", "setUpArt", "peformScaleRelatedUpdates", "updateDisplayScale",
                               "peformScaleRelatedUpdates"}));
    // After start at the harness's screen size, the display scale is expected to come out at
    // exactly 1.0.
    EXPECT_DOUBLE_EQ(managers::ArtManager::getDisplayScale(), 1.0);
}

// One parameter of the AfterStart suite: a name, the action run on a game that has already
// started, and the exact art calls that action must cause.
struct AfterStartCase {
    const char* what;
    std::function<void(GameHarness&)> action;
    Calls expected;
};

// Googletest calls PrintTo to show a parameter, so failure output shows the case name rather than
// the raw bytes of the std::function.
void PrintTo(const AfterStartCase& c, std::ostream* os) { *os << c.what; }

class AfterStart : public ::testing::TestWithParam<AfterStartCase> {};

// Whatever happens after start, the game is never set up again: each event reaches the
// pictures as exactly the rescales listed.
TEST_P(AfterStart, LeadsToItsRescalesAndNeverToASecondSetUp) {
    const AfterStartCase& c = GetParam();
    useRecordingArtManager();
    GameHarness game;
    // The root and its children are captured after start but before the action, so the later
    // checks see only what the action changed.
    auto root = Main::Instance;
    const auto onScreen = root->children();
    // Clears the calls made by start itself, so only the action's calls are compared.
    artCalls.clear();
    c.action(game);
    EXPECT_EQ(artCalls, c.expected);
    // An unchanged Main::Instance shows that no new root replaced the one that started.
    EXPECT_EQ(Main::Instance, root);
    EXPECT_EQ(root->children(), onScreen) << "a rescale leaves the screen's contents alone";
}

// The last argument names each instance after its what field, so those names must stay unique and
// use only characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Events, AfterStart,
    ::testing::Values(AfterStartCase{"ARealSizeChange", [](GameHarness& g) { g.rt.resize(1000, 600); }, oneRescale},
                      AfterStartCase{"TheSameSizeAgain", [](GameHarness& g) { g.rt.resize(1920, 1080); }, {}},
                      AfterStartCase{"TwoSizeChanges",
                                     [](GameHarness& g) {
                                         // Both calls are real changes, the second one back to the
                                         // start size, so two full rescales are expected.
                                         g.rt.resize(1000, 600);
                                         g.rt.resize(1920, 1080);
                                     },
                                     {"updateDisplayScale", "peformScaleRelatedUpdates", "updateDisplayScale",
                                      "peformScaleRelatedUpdates"}},
                      AfterStartCase{"ASecondMainOnTheStage",
                                     [](GameHarness& g) { g.rt.runtime.root().addChild(std::make_shared<Main>()); },
                                     oneRescale},
                      AfterStartCase{"AResizeReachingAMainBeforeItsInit",
                                     [](GameHarness&) {
                                         // This Main is never added to the stage. The resize
                                         // reaches it directly, and the expected result is a
                                         // single rescale with no set-up.
                                         auto other = std::make_shared<Main>();
                                         platform::Event resize(platform::Event::RESIZE);
                                         other->resize(resize);
                                     },
                                     oneRescale},
                      AfterStartCase{"AnotherFullScreenEvent",
                                     [](GameHarness& g) {
                                         // A full-screen event dispatched on the stage after start
                                         // is expected to cause no art calls.
                                         platform::FullScreenEvent full(platform::FullScreenEvent::FULL_SCREEN, false,
                                                                        false, false, true);
                                         g.rt.runtime.stage().dispatchEvent(full);
                                     },
                                     {}}),
    [](const ::testing::TestParamInfo<AfterStartCase>& paramInfo) { return std::string(paramInfo.param.what); });

TEST(Startup, StartSendsOneResizeThenOneFullScreenToTheStage) {
    // stageEvents is file-level, so it is emptied before the listeners are added.
    stageEvents.clear();
    platform::testing::TestRuntime rt(1920, 1080);
    auto& stage = rt.runtime.stage();
    // The listeners are added before startApplication so they see every event that start sends.
    stage.addEventListener(platform::Event::RESIZE, &recordStageEvent);
    stage.addEventListener(platform::FullScreenEvent::FULL_SCREEN, &recordStageEvent);
    GameHarness::startApplication();
    ASSERT_NE(Main::Instance, nullptr);
    // Exactly two events are expected: a plain resize with no flags, then one full-screen event
    // that neither bubbles nor can be cancelled and has fullScreen and interactive set.
    EXPECT_EQ(stageEvents, (std::vector<std::string>{"resize", "fullScreen fullScreen interactive"}));
}

TEST(Startup, TheLibraryIsRegisteredBeforeMainIsSetUp) {
    GameHarness game;
    // By the time start returns, the asset library must be registered under "default".
    EXPECT_NE(platform::Assets::getLibrary("default"), nullptr);
    ASSERT_NE(Main::Instance, nullptr);
    EXPECT_TRUE(Main::Instance->inited);
    // Main must be a direct child of the runtime's root, and no preloader may be left behind.
    EXPECT_EQ(Main::Instance->parent(), &game.rt.runtime.root());
    EXPECT_EQ(ApplicationMain::preloader, nullptr);
    auto& stage = game.rt.runtime.stage();
    // Top-left alignment and NoScale are the stage settings expected after start.
    EXPECT_EQ(stage.align(), platform::StageAlign::TopLeft);
    EXPECT_EQ(stage.scaleMode(), platform::StageScaleMode::NoScale);
}

TEST(Startup, TheWindowOpensFromTheRecords) {
    GameHarness game;
    // The fake video keeps the record it was opened with, so the window's settings are read back
    // from it.
    ASSERT_TRUE(game.rt.video.openedWith.has_value());
    EXPECT_EQ(game.rt.video.openedWith->title, "Mewsterra");
    EXPECT_TRUE(game.rt.video.openedWith->fullscreen);
    // The stage colour is the same value as the background the window records carry.
    EXPECT_EQ(game.rt.runtime.stage().color(), 0xFFBE8Du);
    EXPECT_EQ(ApplicationMain::config.fps, 60);
}

// The records exactly as the program's own entry builds them and hands them to the window: the
// window closes at once, so the loop ends and the entry exits with the loop's code.
TEST(Startup, TheEntryBuildsTheWindowAndApplicationRecords) {
    // A fresh runtime with no harness, so the entry itself opens the window.
    platform::testing::TestRuntime rt(1920, 1080);
    platform::Sys::setProgramPath((std::filesystem::current_path() / "Mewsterra").string());
    registerClasses();
    // The quit request is queued before the entry runs, so the first loop step ends the loop.
    rt.video.queue([](platform::InputSink& sink) { sink.quitRequested(); });
    try {
        // The fake runtime turns the process exit into an ExitCalled exception that carries the
        // exit code. If the entry returns normally, no exit was requested, and FAIL reports it.
        ApplicationMain::main();
        FAIL() << "the entry did not end the process";
    } catch (const platform::testing::ExitCalled& exit) {
        // After a quit request the loop's code is 0.
        EXPECT_EQ(exit.code, 0);
    }

    // After the entry has ended by exception, ApplicationMain::config still holds the records it
    // built.
    const platform::AppConfig& app = ApplicationMain::config;
    EXPECT_EQ(app.build, "2");
    EXPECT_EQ(app.company, "Quorvel Games");
    EXPECT_EQ(app.file, "Mewsterra");
    EXPECT_EQ(app.fps, 60);
    EXPECT_EQ(app.name, "Mewsterra");
    EXPECT_EQ(app.orientation, "landscape");
    EXPECT_EQ(app.packageName, "com.Quorvel.Mewsterra");
    EXPECT_EQ(app.version, "1.2.0");
    // Exactly one window record is expected. The loop below checks it against the record the video
    // received.
    ASSERT_EQ(app.windows.size(), 1u);

    ASSERT_TRUE(rt.video.openedWith.has_value()) << "no window opened";
    const platform::WindowConfig* opened = &*rt.video.openedWith;
    // The same checks run on the built record and on the record the fake video was opened with.
    // Any field that changes on its way to the window shows up as a mismatch.
    for (const platform::WindowConfig* window : {&app.windows[0], opened}) {
        EXPECT_FALSE(window->allowHighDPI);
        EXPECT_EQ(window->antialiasing, 0);
        EXPECT_EQ(window->background, 0xFFBE8Du);
        EXPECT_FALSE(window->borderless);
        EXPECT_FALSE(window->depthBuffer);
        EXPECT_EQ(window->display, 0);
        EXPECT_TRUE(window->fullscreen);
        EXPECT_TRUE(window->hardware);
        EXPECT_EQ(window->height, 1080);
        // Optional fields that were never set must stay unset rather than take a default value.
        EXPECT_FALSE(window->hidden.has_value());
        EXPECT_FALSE(window->maximized.has_value());
        EXPECT_FALSE(window->minimized.has_value());
        EXPECT_EQ(window->parameters, "{}");
        EXPECT_TRUE(window->resizable);
        EXPECT_TRUE(window->stencilBuffer);
        EXPECT_EQ(window->title, "Mewsterra");
        EXPECT_FALSE(window->vsync);
        EXPECT_EQ(window->width, 1920);
        EXPECT_FALSE(window->x.has_value());
        EXPECT_FALSE(window->y.has_value());
    }
}

TEST(Startup, OneResizeFollowsTheSetUpAndEveryRealSizeChangeGivesOneMore) {
    // Reset first, because the counter is file-level.
    resizeCount = 0;
    platform::testing::TestRuntime rt(1280, 720);
    rt.runtime.stage().addEventListener(platform::Event::RESIZE, &countResize);
    GameHarness::startApplication();
    ASSERT_NE(Main::Instance, nullptr);
    // Start sends exactly one resize after the set-up.
    EXPECT_EQ(resizeCount, 1);
    // Kept so it can be compared after the resizes below.
    double scale = managers::ArtManager::_displayScale;

    // Resizing to the current size sends no event.
    rt.resize(1280, 720);
    EXPECT_EQ(resizeCount, 1) << "an unchanged size sends nothing";
    rt.resize(1000, 600);
    // Repeating 1000x600 is not a change, so only the first of these two resizes counts.
    rt.resize(1000, 600);
    EXPECT_EQ(resizeCount, 2);
    // The stage keeps the size it had at set-up, so the scale stays.
    EXPECT_EQ(managers::ArtManager::_displayScale, scale);
}

TEST(Startup, ASecondMainOnlyRescalesAndDoesNotReplaceTheRoot) {
    GameHarness game;
    auto first = Main::Instance;
    // Child count of the first Main before the second one arrives.
    int children = first->numChildren();
    auto second = std::make_shared<Main>();
    // Adding it to the root runs the second Main's init. It must neither take over Main::Instance
    // nor build the first Main's screen a second time.
    game.rt.runtime.root().addChild(second);
    EXPECT_TRUE(second->inited);
    EXPECT_EQ(Main::Instance, first);
    EXPECT_EQ(first->numChildren(), children) << "no second set-up";
}

TEST(Startup, AResizeBeforeInitRunsInit) {
    GameHarness game;
    auto root = Main::Instance;
    auto other = std::make_shared<Main>();
    platform::Event resize(platform::Event::RESIZE);
    // A resize that reaches a Main which has not been initialised is expected to run its init
    // first, again without replacing Main::Instance.
    other->resize(resize);
    EXPECT_TRUE(other->inited);
    EXPECT_EQ(Main::Instance, root);
}

TEST(Startup, AnUncaughtFailureIsReportedAsErrorWithExitCodeMinusOne) {
    struct Case {
        std::function<void()> body;
        std::string text;
    };
    // Each case pairs a body with the exact text the reporter must receive. A default
    // platform::Error gives just "Error", a std::runtime_error gives its message, and constructing
    // GameManager directly gives the text shown.
    const Case cases[] = {
        {[] { managers::GameManager direct; },
         "Error: Instantiation failed: Use GameManager.getInstance() instead of new."},
        {[] { throw platform::Error(); }, "Error"},
        {[] { throw std::runtime_error("broken"); }, "broken"},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> reports;
        // runProgram runs the body and passes any uncaught failure to the reporter as a caption
        // and a text. In that case it returns -1.
        int code = runProgram(
            c.body, [&](const std::string& caption, const std::string& text) { reports.emplace_back(caption, text); });
        EXPECT_EQ(code, -1);
        // Exactly one report is expected for each failure.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, "Error");
        EXPECT_EQ(reports[0].second, c.text);
    }
    // A body that returns normally gives 0. The reporter must never be called, because the FAIL
    // inside it would fail the test.
    EXPECT_EQ(runProgram([] {}, [](const std::string&, const std::string&) { FAIL(); }), 0);
}

TEST(Startup, ItOpensOnTheMainMenu) {
    GameHarness game;
    // After start, the screen named by bottomName is the main menu, and it has a Start hit area.
    EXPECT_EQ(game.bottomName(), "Main Menu");
    EXPECT_NE(game.hitArea("Start"), nullptr);
}

}  // namespace
