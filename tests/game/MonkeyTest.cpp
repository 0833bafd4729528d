// Random input through the stage, the whole game headless, the fake clock moving on between
// events: after every event the game's own bookkeeping must still agree with what it shows.
//
// Each seed is one test, at one of the three art resolutions; the game's own random source and
// the monkey's generator below draw the same numbers from a seed on every standard library, so a
// kept seed replays. CI runs 2 000 events for each of five seeds; MEWSTERRA_MONKEY_EVENTS and MEWSTERRA_MONKEY_SEED
// change the count and the seed (scripts/monkey runs long ones). A seed that fails is added to
// the seed list at the bottom, so that it is run from then on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/globals/MiscGlobals.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "core/objects/Player.h"
#include "menus/managers/MenuManager.h"
#include "menus/menus/Menu.h"
#include "platform/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/events/Event.h"
#include "platform/input/InputRouter.h"
#include "rooms/globals/RoomGlobals.h"
#include "rooms/managers/RoomManager.h"
#include "tests/game/GameHarness.h"

namespace {

using managers::ArtManager;
using managers::GameManager;
using managers::MenuManager;
using managers::RoomManager;
using platform::Keyboard::ENTER;
using platform::Keyboard::ESCAPE;
using platform::Keyboard::SPACE;
using testing_game::GameHarness;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Every invariant; an empty answer means all hold.
std::string brokenInvariant(GameHarness& game) {
    std::ostringstream broken;
    if (!Main::Instance) return "no Main.Instance";
    int mains = 0;
    for (const auto& child : game.rt.runtime.root().children()) {
        if (std::dynamic_pointer_cast<Main>(child)) ++mains;
    }
    if (mains != 1) broken << mains << " Main objects on the root; ";
    if (!Main::Instance->parent()) broken << "Main.Instance is off the stage; ";

    const auto& cats = GameManager::_catList;
    if (cats.size() != 5) return "the cat list holds " + std::to_string(cats.size()) + " cats";
    int found = 0, active = 0;
    std::set<int> spots;
    for (const auto& cat : cats) {
        found += cat->getFound() ? 1 : 0;
        active += cat->getActive() ? 1 : 0;
        spots.insert(cat->getHidingSpot());
    }
    if (GameManager::getNumberOfCatsFound() != found) {
        broken << "cats found " << GameManager::getNumberOfCatsFound() << " but " << found << " flags set; ";
    }
    if (GameManager::getNumberOfCatsInGame() != active) {
        broken << "cats in game " << GameManager::getNumberOfCatsInGame() << " but " << active << " active; ";
    }
    if (GameManager::getNumberOfCatsInGame() < 1) broken << "no cat in the game; ";
    // The spots are drawn when a game starts; before the first one they are not yet chosen.
    if (GameManager::getGameStarted() && spots.size() != cats.size()) broken << "two cats share a spot; ";

    // The screen: a room picture at the bottom while playing, a menu picture while a menu shows
    // (over an overlay's dimmed picture, the menu picture is the second).
    const auto& children = Main::Instance->children();
    const std::string bottom = children.empty() ? "" : children[0]->name();
    const std::string second = children.size() > 1 ? children[1]->name() : "";
    const int state = GameManager::getGameState();
    if (state == globals::MiscGlobals::playState && !contains(globals::RoomGlobals::roomNames, bottom)) {
        broken << "playing, but the bottom picture is '" << bottom << "'; ";
    }
    if (state == globals::MiscGlobals::menuState && !contains(globals::MiscGlobals::menuNames, bottom) &&
        !contains(globals::MiscGlobals::menuNames, second)) {
        broken << "a menu shows, but the pictures at the bottom are '" << bottom << "', '" << second << "'; ";
    }
    if (state != globals::MiscGlobals::playState && state != globals::MiscGlobals::menuState) {
        broken << "game state " << state << "; ";
    }

    // Highlights: button pictures on screen that belong to no menu's own pictures.
    std::set<const platform::DisplayObject*> ownPictures;
    if (auto menu = MenuManager::getMenu(MenuManager::getCurrentMenu())) {
        for (const auto* list : {&menu->getPictureList(), &menu->getActavatedButtonList()}) {
            if (*list) {
                for (const auto& p : **list) ownPictures.insert(p.get());
            }
        }
    }
    const auto& buttons = ArtManager::_menuButtonImageList;
    int highlights = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto* button = buttons[i].get();
        if (static_cast<int>(i) == ArtManager::_quitImageIndex || ownPictures.count(button)) continue;
        for (const auto& child : children) highlights += child.get() == button ? 1 : 0;
    }
    if (highlights > 1) broken << highlights << " selected-button pictures on screen; ";

    if (RoomManager::getNumberOfGuesesLeftText() != objects::Player::getNumberOfGuessesAsString() &&
        state == globals::MiscGlobals::playState) {
        broken << "the guesses-left text says '" << RoomManager::getNumberOfGuesesLeftText() << "', the player has "
               << objects::Player::getNumberOfGuesses() << "; ";
    }
    return broken.str();
}

// The hit areas on screen, topmost last.
std::vector<std::shared_ptr<platform::Sprite>> hitAreas() {
    std::vector<std::shared_ptr<platform::Sprite>> areas;
    if (!Main::Instance) return areas;
    for (const auto& child : Main::Instance->children()) {
        auto sprite = std::dynamic_pointer_cast<platform::Sprite>(child);
        if (sprite && sprite->buttonMode() && !sprite->graphics().fills().empty()) areas.push_back(sprite);
    }
    return areas;
}

// SplitMix64 with fixed arithmetic for ranges: the standard library's distributions differ
// between library versions, this does not.
class SeededGenerator {
public:
    explicit SeededGenerator(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [low, high].
    int between(int low, int high) {
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
        return low + static_cast<int>(next() % span);
    }
    // A real number in [low, high).
    double between(double low, double high) {
        return low + (high - low) * (static_cast<double>(next() >> 11) * 0x1p-53);
    }

private:
    std::uint64_t state_;
};

class Monkey {
public:
    Monkey(GameHarness& game, std::uint64_t seed) : game_(game), random_(seed) {}

    // One random event; answers what it was, for the failure message.
    std::string step() {
        int roll = uniform(0, 99);
        if (roll < 40) return pointAt(hitAreaPoint(), roll < 25 ? Act::Move : Act::Click);
        if (roll < 50) return pointAt(anywhere(), roll < 45 ? Act::Move : Act::Click);
        if (roll < 55) {  // a press here, the release somewhere else
            auto from = hitAreaPoint();
            auto to = uniform(0, 1) ? hitAreaPoint() : anywhere();
            if (!safe(from) || !safe(to)) return "skipped a drag onto Yes";
            game_.rt.press(from.x, from.y);
            game_.rt.release(to.x, to.y);
            return "drag " + where(from) + " -> " + where(to);
        }
        if (roll < 65) return key(ESCAPE, "Escape");
        if (roll < 75) return key(SPACE, "Space");
        if (roll < 80) {
            static const unsigned others[] = {'A', 'Q', ENTER, 9, 8, 37, 38, 39, 40, 112};
            unsigned code = others[uniform(0, 9)];
            return key(code, "key " + std::to_string(code));
        }
        if (roll < 84) {
            static const int sizes[][2] = {{1920, 1080}, {1280, 720}, {800, 600}, {2560, 1440}, {1000, 1000}};
            const auto& s = sizes[uniform(0, 4)];
            game_.rt.resize(s[0], s[1]);
            return "resize " + std::to_string(s[0]) + "x" + std::to_string(s[1]);
        }
        if (roll < 87) {  // Alt+Enter: the window leaves or takes the whole screen
            game_.rt.video.toggleFullScreen();
            bool full = game_.rt.video.isFullScreen();
            game_.rt.resize(full ? 1920 : 1600, full ? 1080 : 900);
            return full ? "Alt+Enter to full screen" : "Alt+Enter to a window";
        }
        if (roll < 89) {
            game_.rt.runtime.input().mouseLeave();
            return "pointer left the window";
        }
        double ms = uniform(0, 1) ? uniform(0, 100) : uniform(100, 6000);
        game_.rt.advance(ms);
        return "clock +" + std::to_string(static_cast<int>(ms)) + " ms";
    }

private:
    enum class Act { Move, Click };

    int uniform(int low, int high) { return random_.between(low, high); }

    platform::Point anywhere() {
        const auto& stage = game_.rt.runtime.stage();
        return {static_cast<double>(uniform(0, stage.stageWidth() - 1)),
                static_cast<double>(uniform(0, stage.stageHeight() - 1))};
    }

    platform::Point hitAreaPoint() {
        auto areas = hitAreas();
        if (areas.empty()) return anywhere();
        const auto& r = areas[uniform(0, static_cast<int>(areas.size()) - 1)]->graphics().fills().front().rect;
        const double x = random_.between(r.x, r.x + std::max(0.0, r.width - 1));
        return {x, random_.between(r.y, r.y + std::max(0.0, r.height - 1))};
    }

    // The quit menu's "Yes" ends the process: the monkey stays in the game instead.
    static bool safe(const platform::Point& p) {
        if (MenuManager::getCurrentMenu() != globals::MiscGlobals::QuitMenu) return true;
        for (const auto& area : hitAreas()) {
            const auto& r = area->graphics().fills().front().rect;
            if (area->name() == "Yes" && r.contains(p.x, p.y)) return false;
        }
        return true;
    }

    static std::string where(const platform::Point& p) {
        return std::string("(") + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) +
               ")";
    }

    std::string pointAt(const platform::Point& p, Act act) {
        if (act == Act::Move) {
            game_.rt.moveTo(p.x, p.y);
            return "move " + where(p);
        }
        if (!safe(p)) {
            game_.rt.moveTo(p.x, p.y);
            return "move " + where(p) + " (not clicking Yes)";
        }
        game_.rt.click(p.x, p.y);
        return "click " + where(p);
    }

    std::string key(unsigned code, const std::string& what) {
        game_.rt.key(code);
        return what;
    }

    GameHarness& game_;
    SeededGenerator random_;
};

// What a run went through, so that a run that never got anywhere shows.
struct Coverage {
    std::set<std::string> screens;  // the bottom pictures seen
    std::string describe() const {
        std::string list;
        for (const auto& s : screens) list += (list.empty() ? "" : ", ") + s;
        return std::to_string(screens.size()) + " screens (" + list + ")";
    }
};

// Runs the monkey; answers the number of events that were sent.
int runMonkey(std::uint64_t seed, int events, Coverage& coverage) {
    // The three art resolutions take turns, so every layout table meets the monkey.
    static const int stages[][2] = {{1920, 1080}, {1280, 720}, {700, 500}};
    const auto& stage = stages[seed % 3];
    GameHarness game(stage[0], stage[1], seed);
    EXPECT_EQ(brokenInvariant(game), "") << "before any event";
    Monkey monkey(game, seed * 7919 + 1);
    std::vector<std::string> recent;
    for (int i = 0; i < events; ++i) {
        std::string event;
        try {
            event = monkey.step();
        } catch (const platform::testing::ExitCalled& exit) {
            ADD_FAILURE() << "seed " << seed << ", event " << i << ": the game exited with " << exit.code;
            return i + 1;
        } catch (...) {
            ADD_FAILURE() << "seed " << seed << ", event " << i << ": " << platform::describe(std::current_exception());
            return i + 1;
        }
        const auto& children = Main::Instance->children();
        for (std::size_t c = 0; c < std::min<std::size_t>(2, children.size()); ++c) {
            coverage.screens.insert(children[c]->name());
        }
        recent.push_back(event);
        if (recent.size() > 12) recent.erase(recent.begin());
        std::string broken = brokenInvariant(game);
        if (!broken.empty()) {
            std::ostringstream last;
            for (const auto& e : recent) last << "\n  " << e;
            ADD_FAILURE() << "seed " << seed << ", after event " << i << ": " << broken
                          << "\nlast events:" << last.str();
            return i + 1;
        }
    }
    return events;
}

class MonkeyTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyTest, randomInputKeepsTheGameConsistent) {
    const std::uint64_t seed =
        static_cast<std::uint64_t>(fromEnvironment("MEWSTERRA_MONKEY_SEED", static_cast<int>(GetParam())));
    const int events = fromEnvironment("MEWSTERRA_MONKEY_EVENTS", 2000);
    platform::testing::LogCapture quiet;  // missing-asset notes would drown the report
    Coverage coverage;
    int sent = runMonkey(seed, events, coverage);
    std::printf("monkey: seed %llu, %d events, %s\n", static_cast<unsigned long long>(seed), sent,
                coverage.describe().c_str());
    // A run that never left the menus proves little: it must have played.
    if (events >= 1000) {
        EXPECT_TRUE(coverage.screens.count("Main Hallway")) << "the monkey never reached a room";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
