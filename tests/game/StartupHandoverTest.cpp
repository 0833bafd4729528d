// What the start decodes in the background while the window opens, and what the first frame
// waits for: the main menu's picture, and no sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/ApplicationMain.h"
#include "core/DefaultAssetLibrary.h"
#include "core/Main.h"
#include "core/ProgramEntry.h"
#include "core/globals/ArtGlobals.h"
#include "core/globals/MiscGlobals.h"
#include "core/globals/SoundGlobals.h"
#include "core/managers/ArtManager.h"
#include "core/managers/SoundManager.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PictureCache.h"
#include "platform/sys/Sys.h"
#include "platform/testing/Fakes.h"
#include "tests/game/GameHarness.h"

namespace {

using globals::SoundGlobals;
using managers::SoundManager;

// The generated assets of the working directory, through the fakes; background work waits
// for the test.
class StartupHandoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Sys::setProgramPath((std::filesystem::current_path() / "Mewsterra").string());
        platform::Sys::setArgs({});
        rt.work.runAtOnce = false;
    }
    // How often the decoders were asked for a file ending so.
    int requests(const std::string& end) const {
        return static_cast<int>(std::count_if(rt.decoders.requests.begin(), rt.decoders.requests.end(),
                                              [&](const std::string& r) { return r.ends_with(end); }));
    }

    platform::testing::TestRuntime rt{1920, 1080};
};

TEST_F(StartupHandoverTest, APictureIsReadOnlyOnTheWorkAndTheSetUpTakesTheOneAskedForAhead) {
    DefaultAssetLibrary library;
    auto ahead = library.prefetchImage("high_menus/MainMenu.png");
    ASSERT_TRUE(ahead);
    EXPECT_FALSE(ahead->sizeKnown());
    // Asking for a picture reads nothing: no file, no job.
    EXPECT_EQ(rt.work.waiting(), 0u);
    EXPECT_EQ(requests("high_menus/MainMenu.png"), 0);
    EXPECT_EQ(library.getImage("high_menus/MainMenu.png"), ahead);
    auto again = library.getImage("high_menus/MainMenu.png");
    ASSERT_TRUE(again);
    EXPECT_NE(again, ahead) << "taken once";
    EXPECT_EQ(requests("high_menus/MainMenu.png"), 0);
    EXPECT_EQ(library.getImage("high_menus/NoSuchPicture.png"), nullptr) << "an id without a file";
    // The cache has it read and decoded there, once.
    rt.runtime.pictures().need({ahead});
    EXPECT_EQ(requests("high_menus/MainMenu.png"), 0);
    rt.work.runAll();
    rt.runtime.pictures().advance({});
    EXPECT_EQ(requests("high_menus/MainMenu.png"), 1);
    EXPECT_EQ(ahead->width(), 1920);
    EXPECT_EQ(ahead->height(), 1080);
}

TEST_F(StartupHandoverTest, TheFirstFrameWaitsInTheLoopWithTheWindowOpenAndACloseIsTaken) {
    Main::Instance.reset();
    rt.video.planned = std::make_pair(1920, 1080);
    registerClasses();
    ApplicationMain::config = ApplicationMain::appConfig();
    ApplicationMain::createApplication();
    auto* app = ApplicationMain::application();
    ASSERT_NE(app, nullptr) << "no application was created";
    EXPECT_TRUE(rt.video.isOpen());
    // The work holds the main menu's pictures: the loop goes on without a frame.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(app->step(0));
    EXPECT_EQ(rt.video.framesPresented(), 0);
    EXPECT_TRUE(Main::Instance) << "the set-up waits for no picture";
    rt.video.queue([](platform::InputSink& sink) { sink.quitRequested(); });
    EXPECT_FALSE(app->step(0));
    Main::Instance.reset();
}

TEST_F(StartupHandoverTest, APrefetchedSoundIsHandedOverAndNotDecodedAgain) {
    DefaultAssetLibrary library;
    library.prefetchAudio("music/Prowl.ogg");
    auto pending = library.loadAudioBuffer("music/Prowl.ogg");
    EXPECT_EQ(rt.work.waiting(), 1u);
    rt.work.runAll();
    ASSERT_TRUE(pending.get());
    EXPECT_EQ(requests("music/Prowl.ogg"), 1);
    // An id without a file is answered at once, with nothing, and no work.
    auto none = library.loadAudioBuffer("music/NoSuchSong.ogg");
    EXPECT_EQ(rt.work.waiting(), 0u);
    EXPECT_FALSE(none.get());
}

TEST_F(StartupHandoverTest, TheFirstFrameWaitsForTheMainMenusPicturesAndNoSound) {
    Main::Instance.reset();  // a fresh game: the set-up runs again
    rt.video.planned = std::make_pair(1920, 1080);
    registerClasses();
    ApplicationMain::config = ApplicationMain::appConfig();
    ApplicationMain::createApplication();
    // Nothing read on the main thread; the main menu, its buttons and the quit button asked for
    // before anything else, within the budget of the set in use.
    EXPECT_EQ(requests(".png"), 0);
    EXPECT_EQ(rt.runtime.pictures().budget(), managers::ArtManager::pictureBudget(globals::ArtGlobals::highSizeDef));
    const auto first = managers::ArtManager::screenPictureIds({false, globals::MiscGlobals::mainMenu},
                                                              globals::ArtGlobals::highSizeDef);
    ASSERT_EQ(rt.work.waitingFirst(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_TRUE(rt.work.runNext());
    for (const auto& id : first) EXPECT_EQ(requests(id), 1) << id;
    EXPECT_EQ(requests(".png"), static_cast<int>(first.size())) << "nothing else yet";

    ASSERT_NE(ApplicationMain::application(), nullptr) << "no application was created";
    ApplicationMain::application()->step(0);
    EXPECT_EQ(rt.video.framesPresented(), 1);
    for (const auto& id : first) EXPECT_EQ(requests(id), 1) << id << " was decoded again";
    // No sound is decoded yet; the main song was asked for and starts once it arrives. Ahead of
    // it, a few pictures of the screens one click away.
    EXPECT_EQ(requests(".ogg"), 0);
    EXPECT_TRUE(SoundManager::isMusicPlaying());
    EXPECT_EQ(rt.mixer.voices().size(), 0u);
    while (requests(".ogg") == 0 && rt.work.runNext()) {
    }
    EXPECT_EQ(requests("music/Prowl.ogg"), 1);
    EXPECT_LE(requests(".png"), static_cast<int>(first.size() + platform::PictureCache::AHEAD_IN_FLIGHT));
    rt.advance(0);
    ASSERT_EQ(rt.mixer.voices().size(), 1u);
    rt.work.runAll();
    rt.advance(0);
    for (int i = 0; i < SoundGlobals::numberOfSounds; ++i) EXPECT_TRUE(SoundManager::_soundEffectList[i]) << i;
    EXPECT_TRUE(SoundManager::_musicList[SoundGlobals::VictorySong]);
    EXPECT_EQ(requests("music/Prowl.ogg"), 1);
    Main::Instance.reset();
}

TEST_F(StartupHandoverTest, OnlyPicturesTheGameUsesAreRead) {
    Main::Instance.reset();
    rt.work.runAtOnce = true;
    rt.video.planned = std::make_pair(1920, 1080);
    registerClasses();
    ApplicationMain::config = ApplicationMain::appConfig();
    ApplicationMain::createApplication();
    ApplicationMain::application()->step(0);
    testing_game::GameHarness::settlePictures();
    // Every picture read is one the game holds, each once.
    std::vector<std::string> held;
    for (const auto& [key, data] : rt.runtime.assets().images) held.push_back(key.substr(key.find(':') + 1));
    for (const auto& request : rt.decoders.requests) {
        if (!request.ends_with(".png")) continue;
        const bool used = std::any_of(held.begin(), held.end(), [&](const auto& id) { return request.ends_with(id); });
        EXPECT_TRUE(used) << request;
    }
    for (const auto& id : held) EXPECT_EQ(requests(id), 1) << id;
    Main::Instance.reset();
}

}  // namespace
