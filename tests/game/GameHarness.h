#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/ApplicationMain.h"
#include "core/Main.h"
#include "core/ProgramEntry.h"
#include "core/helpers/SingleInstance.h"
#include "core/managers/GameManager.h"
#include "platform/assets/PictureCache.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/sys/Random.h"
#include "platform/sys/Sys.h"
#include "platform/testing/Fakes.h"

namespace testing_game {

// The whole game, started headless the way the program starts it: records, application,
// preloader, library, Main and the set-up, on fakes. The working directory must hold the
// generated assets (ctest runs the game tests from the asset folder).
class GameHarness {
public:
    explicit GameHarness(int width = 1920, int height = 1080, std::uint64_t seed = 7) : rt(width, height) {
        platform::Random::seed(seed);
        startApplication();
        // Every test of the game reaches through Main: without it the test stops here, red, by
        // its own name.
        if (!Main::Instance) throw std::runtime_error("the game did not start: there is no Main");
    }
    // The game goes while its runtime is still there to take its pictures, sounds and listeners.
    ~GameHarness() { helpers::resetToProcessStart(); }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Starts the game on the current runtime as the program does, up to the main menu.
    static void startApplication() {
        platform::Sys::setProgramPath((std::filesystem::current_path() / "Mewsterra").string());
        platform::Sys::setArgs({});
        registerClasses();
        ApplicationMain::config = ApplicationMain::appConfig();
        ApplicationMain::createApplication();
        // The first loop iteration completes the preloader: library, Main, set-up, rescale.
        if (!ApplicationMain::application()) throw std::runtime_error("the game did not start: no application");
        ApplicationMain::application()->step(0);
        settlePictures();
    }

    // The ahead work until every picture the game holds is decoded (on the fakes, at once), so
    // that each knows its size as it would by the time it is shown.
    static void settlePictures() {
        auto& runtime = platform::Runtime::current();
        std::vector<std::shared_ptr<platform::Image>> held;
        for (const auto& [id, data] : runtime.assets().images) {
            if (data && data->image()) held.push_back(data->image());
        }
        for (int i = 0; runtime.pictures().advance(held) && i < 10000; ++i) {
        }
    }

    // The topmost hit area of that name on screen, or nullptr.
    std::shared_ptr<platform::Sprite> hitArea(const std::string& name) const {
        if (!Main::Instance) return nullptr;
        const auto& children = Main::Instance->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto sprite = std::dynamic_pointer_cast<platform::Sprite>(*it);
            if (sprite && sprite->buttonMode() && sprite->name() == name) return sprite;
        }
        return nullptr;
    }

    // The centre of a hit area's rectangle, in stage pixels.
    platform::Point centreOf(const std::string& name) const {
        auto area = hitArea(name);
        if (!area || area->graphics().fills().empty()) return {-1, -1};
        const auto& r = area->graphics().fills().front().rect;
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // Clicks the middle of the named hit area; false when it is not on screen.
    bool click(const std::string& name) {
        auto p = centreOf(name);
        if (p.x < 0) return false;
        rt.click(p.x, p.y);
        return true;
    }
    bool hover(const std::string& name) {
        auto p = centreOf(name);
        if (p.x < 0) return false;
        rt.moveTo(p.x, p.y);
        return true;
    }
    void key(unsigned code) { rt.key(code); }

    // The name of the picture at the bottom of the screen (the room or menu shown).
    std::string bottomName() const {
        if (!Main::Instance || Main::Instance->numChildren() == 0) return {};
        return Main::Instance->getChildAt(0)->name();
    }
    bool onScreen(const std::string& name) const {
        return Main::Instance && Main::Instance->getChildByName(name) != nullptr;
    }

    platform::testing::TestRuntime rt;
};

// Hides the cat at the spot; fails the test when the game holds no such cat.
inline void hideCat(int cat, int spot) {
    objects::Enemy* enemy = managers::GameManager::cat(cat);
    if (!enemy) {
        ADD_FAILURE() << "cat " << cat << " is missing";
        return;
    }
    enemy->setHidingSpot(spot);
}

}  // namespace testing_game
