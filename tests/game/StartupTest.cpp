#include <gtest/gtest.h>

#include "GameHarness.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "platform/Error.h"
#include "platform/assets/Assets.h"

namespace {

using testing_game::GameHarness;

int resizeCount = 0;
void countResize(platform::Event&) { ++resizeCount; }

TEST(Startup, TheLibraryIsRegisteredBeforeMainIsSetUp) {
    GameHarness game;
    EXPECT_NE(platform::Assets::getLibrary("default"), nullptr);
    ASSERT_NE(Main::Instance, nullptr);
    EXPECT_TRUE(Main::Instance->inited);
    EXPECT_EQ(Main::Instance->parent(), &game.rt.runtime.root());
    EXPECT_EQ(ApplicationMain::preloader, nullptr);
    auto& stage = game.rt.runtime.stage();
    EXPECT_EQ(stage.align(), platform::StageAlign::TopLeft);
    EXPECT_EQ(stage.scaleMode(), platform::StageScaleMode::NoScale);
}

TEST(Startup, TheWindowOpensFromTheRecords) {
    GameHarness game;
    ASSERT_TRUE(game.rt.video.openedWith.has_value());
    EXPECT_EQ(game.rt.video.openedWith->title, "Mewsterra");
    EXPECT_TRUE(game.rt.video.openedWith->fullscreen);
    EXPECT_EQ(game.rt.runtime.stage().color(), 0xFFBE8Du);
    EXPECT_EQ(ApplicationMain::config.fps, 60);
}

TEST(Startup, OneResizeFollowsTheSetUpAndEveryRealSizeChangeGivesOneMore) {
    platform::testing::TestRuntime rt(1280, 720);
    rt.runtime.stage().addEventListener(platform::Event::RESIZE, &countResize);
    platform::Sys::setProgramPath((std::filesystem::current_path() / "Mewsterra").string());
    registerClasses();
    ApplicationMain::config = ApplicationMain::appConfig();
    ApplicationMain::createApplication();
    ApplicationMain::application()->step(0);
    ASSERT_NE(Main::Instance, nullptr);
    EXPECT_EQ(resizeCount, 1);
    double scale = managers::ArtManager::_displayScale;

    rt.resize(1280, 720);
    EXPECT_EQ(resizeCount, 1) << "an unchanged size sends nothing";
    rt.resize(1000, 600);
    rt.resize(1000, 600);
    EXPECT_EQ(resizeCount, 2);
    // The stage keeps the size it had at set-up, so the scale stays.
    EXPECT_EQ(managers::ArtManager::_displayScale, scale);
}

TEST(Startup, ASecondMainOnlyRescalesAndDoesNotReplaceTheRoot) {
    GameHarness game;
    auto first = Main::Instance;
    int children = first->numChildren();
    auto second = std::make_shared<Main>();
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
    other->resize(resize);
    EXPECT_TRUE(other->inited);
    EXPECT_EQ(Main::Instance, root);
}

TEST(Startup, AnUncaughtFailureIsReportedAsErrorWithExitCodeMinusOne) {
    struct Case {
        std::function<void()> body;
        std::string text;
    };
    const Case cases[] = {
        {[] { managers::GameManager direct; },
         "Error: Instantiation failed: Use GameManager.getInstance() instead of new."},
        {[] { throw platform::Error(); }, "Error"},
        {[] { throw std::runtime_error("broken"); }, "broken"},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> reports;
        int code = runProgram(c.body, [&](const std::string& caption, const std::string& text) {
            reports.emplace_back(caption, text);
        });
        EXPECT_EQ(code, -1);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, "Error");
        EXPECT_EQ(reports[0].second, c.text);
    }
    EXPECT_EQ(runProgram([] {}, [](const std::string&, const std::string&) { FAIL(); }), 0);
}

TEST(Startup, ItOpensOnTheMainMenu) {
    GameHarness game;
    EXPECT_EQ(game.bottomName(), "Main Menu");
    EXPECT_NE(game.hitArea("Start"), nullptr);
}

}  // namespace
