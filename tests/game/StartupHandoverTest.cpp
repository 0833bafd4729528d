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
#include "core/globals/SoundGlobals.h"
#include "core/managers/SoundManager.h"
#include "platform/assets/Assets.h"
#include "platform/sys/Sys.h"
#include "platform/testing/Fakes.h"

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

TEST_F(StartupHandoverTest, ThePrefetchedPictureIsHandedOverDecodedAndNotDecodedAgain) {
    rt.decoders.deferPixels = true;
    DefaultAssetLibrary library;
    library.prefetchImage("high_menus/MainMenu.png");
    ASSERT_EQ(rt.work.waiting(), 1u);
    EXPECT_EQ(requests("high_menus/MainMenu.png"), 0);
    rt.work.runAll();
    // The worker made the pixels too, so the first frame only uploads them.
    ASSERT_FALSE(rt.decoders.requests.empty()) << "nothing was decoded";
    EXPECT_EQ(rt.decoders.requests.back(), "pixels " + library.rootPath + "high_menus/MainMenu.png");
    auto image = library.getImage("high_menus/MainMenu.png");
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->ready());
    EXPECT_EQ(requests("high_menus/MainMenu.png"), 2) << "one header read, one making of the pixels";
    // Taken once: a later request reads the file anew.
    auto again = library.getImage("high_menus/MainMenu.png");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->ready());
    EXPECT_EQ(requests("high_menus/MainMenu.png"), 3);
}

TEST_F(StartupHandoverTest, AnEndAskedForWhileThePictureIsStillDecodedEndsTheGameWithoutWaiting) {
    DefaultAssetLibrary library;
    library.prefetchImage("high_menus/MainMenu.png");
    ASSERT_EQ(rt.work.waiting(), 1u) << "the worker should not have come to it yet";
    rt.video.endAsked = true;
    std::optional<int> code;
    std::promise<void> returned;
    std::future<void> hasReturned = returned.get_future();
    std::thread start([&] {
        try {
            library.getImage("high_menus/MainMenu.png");
        } catch (const platform::testing::ExitCalled& exit) {
            code = exit.code;
        }
        returned.set_value();
    });
    // Generous for a loaded machine; the game looks every 50 ms.
    const bool ended = hasReturned.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!ended) rt.work.runAll();  // a game that waits for the decode: let it go on, so the test can end
    start.join();
    EXPECT_TRUE(ended) << "the start waited for the decode although the window was closed";
    EXPECT_EQ(code, std::optional<int>(0));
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

TEST_F(StartupHandoverTest, TheFirstFrameWaitsForTheMainMenuPictureAndNoSound) {
    Main::Instance.reset();  // a fresh game: the set-up runs again
    rt.video.planned = std::make_pair(1920, 1080);
    registerClasses();
    ApplicationMain::config = ApplicationMain::appConfig();
    ApplicationMain::createApplication();
    // Queued before the window opened: the pictures of the set first (the main menu's first),
    // so that the set-up reads no file itself, then every sound, main song first.
    const std::size_t sounds = SoundGlobals::numberOfSounds + SoundGlobals::numberOfSongs;
    ASSERT_GT(rt.work.waiting(), 1u + sounds);
    const auto pictures = static_cast<int>(rt.work.waiting() - sounds);
    EXPECT_EQ(requests("menus/MainMenu.png"), 0);
    ASSERT_TRUE(rt.work.runNext());
    EXPECT_EQ(requests("high_menus/MainMenu.png"), 1);
    for (int i = 1; i < pictures; ++i) ASSERT_TRUE(rt.work.runNext());
    const auto ofTheSet = std::count_if(rt.decoders.requests.begin(), rt.decoders.requests.end(),
                                        [](const std::string& r) { return r.find("/high_") != std::string::npos; });
    EXPECT_EQ(ofTheSet, pictures) << "every picture of the set, and no other set";
    EXPECT_EQ(requests(".ogg"), 0);

    ASSERT_NE(ApplicationMain::application(), nullptr) << "no application was created";
    ApplicationMain::application()->step(0);
    EXPECT_EQ(rt.video.framesPresented(), 1);
    EXPECT_EQ(requests("high_menus/MainMenu.png"), 1) << "the picture was decoded again";
    // No sound is decoded yet; the main song was asked for and starts once it arrives.
    EXPECT_EQ(requests(".ogg"), 0);
    EXPECT_TRUE(SoundManager::isMusicPlaying());
    EXPECT_EQ(rt.mixer.voices().size(), 0u);
    ASSERT_TRUE(rt.work.runNext());
    EXPECT_EQ(requests("music/Prowl.ogg"), 1);
    rt.advance(0);
    ASSERT_EQ(rt.mixer.voices().size(), 1u);
    rt.work.runAll();
    rt.advance(0);
    for (int i = 0; i < SoundGlobals::numberOfSounds; ++i) EXPECT_TRUE(SoundManager::_soundEffectList[i]) << i;
    EXPECT_TRUE(SoundManager::_musicList[SoundGlobals::VictorySong]);
    EXPECT_EQ(requests("music/Prowl.ogg"), 1);
    Main::Instance.reset();
}

TEST_F(StartupHandoverTest, APictureDecodedForAWindowSizeThatDidNotComeIsNotKept) {
    Main::Instance.reset();
    rt.work.runAtOnce = true;
    rt.decoders.deferPixels = true;
    rt.video.planned = std::make_pair(1280, 720);  // the window opens at 1920 x 1080 instead
    registerClasses();
    ApplicationMain::config = ApplicationMain::appConfig();
    ApplicationMain::createApplication();
    EXPECT_EQ(requests("med_menus/MainMenu.png"), 2) << "its header and its pixels";
    ASSERT_NE(ApplicationMain::application(), nullptr) << "no application was created";
    ApplicationMain::application()->step(0);
    EXPECT_EQ(requests("high_menus/MainMenu.png"), 1);
    auto library = platform::Assets::getLibrary("default");
    ASSERT_TRUE(library);
    // Asked for now, it is read from the file again: the decoded one was let go.
    library->getImage("med_menus/MainMenu.png");
    EXPECT_EQ(requests("med_menus/MainMenu.png"), 3);
    Main::Instance.reset();
}

}  // namespace
