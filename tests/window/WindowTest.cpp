// The real program in a real window: an Xvfb server of the test's own, real X input through
// xdotool, and screens told apart by probing the screenshot against the generated pictures at
// the places the game's tables give. Set MEWSTERRA_SCREENSHOTS to a folder to keep small
// screenshots of the main menu, a room and the game-over menu there.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/QuitMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "rooms/globals/RoomGlobals.h"
#include "tests/window/support/GameFolder.h"
#include "tests/window/support/Screen.h"

namespace {

using namespace std::chrono_literals;
using globals::ArtGlobals;
using globals::RoomGlobals;
using globals::menuGlobals::FoundMenuGlobals;
using globals::menuGlobals::GameOverGlobals;
using globals::menuGlobals::HintMenuGlobals;
using globals::menuGlobals::MainMenuGlobals;
using globals::menuGlobals::QuitMenuGlobals;
using globals::menuGlobals::StartMenuGlobals;
using proof::Picture;
using proof::Place;

constexpr int kHigh = ArtGlobals::highSizeDef;  // every test screen is 1080 pixels high or more
constexpr std::uint32_t kStageColour = 0xFFBE8D;
constexpr int kDesignWidth = 1920;
constexpr int kDesignHeight = 1080;

const Picture& picture(const std::string& id) {
    static std::map<std::string, Picture> cache;
    auto it = cache.find(id);
    if (it == cache.end()) it = cache.emplace(id, proof::loadPng(proof::builtGameFolder() + "/" + id)).first;
    return it->second;
}

std::string menuPicture(const std::string& file) { return "high_menus/" + file + ".png"; }
std::string roomPicture(const std::string& file) { return "high_rooms/" + file + ".png"; }
std::string buttonPicture(const std::string& file) { return "high_buttons/" + file + ".png"; }

// The two menus that are boxes over a dimmed screen, where the tables put them, and where the
// game draws over a box (the found cat and its name), in box pixels.
struct Box {
    std::string file;
    platform::Rectangle at;
    std::vector<proof::Area> drawnOver;
};
proof::Area inBox(const platform::Rectangle& box, const platform::Rectangle& r) {
    return {r.x - box.x, r.y - box.y, r.width, r.height};
}
const std::vector<Box>& boxes() {
    static const std::vector<Box> list = [] {
        const auto found = FoundMenuGlobals::foundMenuPositionList[kHigh];
        std::vector<proof::Area> foundOver = {inBox(found, FoundMenuGlobals::foundMenuPicturePosition(kHigh))};
        for (const auto& text : FoundMenuGlobals::foundMenuTextSpots(kHigh)) foundOver.push_back(inBox(found, text));
        return std::vector<Box>{{"FoundMenu", found, foundOver},
                                {"QuitMenu", QuitMenuGlobals::quitMenuPositionList[kHigh], {}}};
    }();
    return list;
}

// Every picture that fills the design area: the menus but the two boxes, and the rooms.
std::vector<std::string> fullScreens() {
    std::vector<std::string> names;
    for (const auto& m : ArtGlobals::menuFileNames) {
        if (m != "FoundMenu" && m != "QuitMenu") names.push_back(m);
    }
    for (const auto& r : ArtGlobals::roomFileNames) names.push_back(r);
    return names;
}
std::string fullScreenPicture(const std::string& name) {
    for (const auto& r : ArtGlobals::roomFileNames) {
        if (r == name) return roomPicture(name);
    }
    return menuPicture(name);
}

const auto& startSpots() { return StartMenuGlobals::startMenuButtonSpots(kHigh); }
const auto& startNames() { return StartMenuGlobals::startMenuButtonNames; }
const auto& mainSpots() { return MainMenuGlobals::mainMenuButtonSpots(kHigh); }
const auto& mainNames() { return MainMenuGlobals::mainMenuButtonNames; }

// Where a full-screen menu has the game draw its own pictures over it (cats, check marks,
// stamps): no probe point there.
std::vector<proof::Area> drawnOver(const std::string& name) {
    std::vector<proof::Area> areas;
    auto add = [&](const std::vector<platform::Rectangle>& rects) {
        for (const auto& r : rects) areas.push_back({r.x, r.y, r.width, r.height});
    };
    if (name == "PlayMenu" || name == "GameOverMenu") add(StartMenuGlobals::startMenuPictureSpots(kHigh));
    if (name == "PlayMenu") add(startSpots());
    if (name == "GameOverMenu") add({GameOverGlobals::gameOverMenuCongratsSpot(kHigh)});
    return areas;
}

// What the screen shows: a box when one stands at its place, else the full picture that the
// screen agrees with, also at every probe point where it differs from each other full picture
// (menus share their backgrounds, so plain agreement alone tells them apart poorly).
struct Seen {
    std::string name;  // empty when nothing is shown clearly
    double score = 0;  // plain agreement of the best candidate
    std::string best;
    std::string doubt;  // why the best candidate was not taken
    std::string describe() const {
        return (name.empty() ? "nothing clearly (best " + best + ", " + doubt + ")" : name) + ", agreement " +
               std::to_string(score);
    }
};

struct Bars {
    int tolerance;
    double plain;     // agreement at least this
    double distinct;  // agreement where it differs from each other picture above this
};
Bars barsFor(const Place& design) {
    // Scaled screens are sampled (nearest pixel): a wider tolerance and lower bars. Where two
    // pictures differ by more than twice the tolerance, the screen can be near only one of them,
    // so more than half of those points still decides between the two.
    return std::abs(design.scale - 1.0) > 1e-9 ? Bars{40, 0.7, 0.5} : Bars{12, 0.8, 0.6};
}

Seen whatIsShown(const Picture& screen, const Place& design) {
    const Bars bars = barsFor(design);
    Seen seen;
    for (const auto& box : boxes()) {
        Place at{design.screenX(box.at.x), design.screenY(box.at.y), design.scale};
        double score = proof::agreement(screen, picture(menuPicture(box.file)), at, bars.tolerance, 23, box.drawnOver);
        if (score >= 0.9) return {box.file, score, box.file, ""};
    }
    const auto names = fullScreens();
    for (const auto& name : names) {
        const Picture& candidate = picture(fullScreenPicture(name));
        double score = proof::agreement(screen, candidate, design, bars.tolerance, 23, drawnOver(name));
        if (score > seen.score) {
            seen.score = score;
            seen.best = name;
        }
    }
    if (seen.score < bars.plain) return seen;
    const Picture& best = picture(fullScreenPicture(seen.best));
    for (const auto& other : names) {
        if (other == seen.best) continue;
        double distinct = proof::agreementWhereDifferent(screen, best, picture(fullScreenPicture(other)), design,
                                                         bars.tolerance, 23, drawnOver(seen.best));
        if (distinct <= bars.distinct) {
            seen.doubt = "where it differs from " + other + " only " + std::to_string(distinct);
            return seen;
        }
    }
    seen.name = seen.best;
    return seen;
}

platform::Point centre(const platform::Rectangle& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

platform::Rectangle named(const std::vector<std::string>& names, const std::vector<platform::Rectangle>& spots,
                          const std::string& name) {
    for (std::size_t i = 0; i < names.size() && i < spots.size(); ++i) {
        if (names[i] == name) return spots[i];
    }
    ADD_FAILURE() << "no button " << name << " in the table";
    return {};
}

platform::Rectangle roomSpot(int room, const std::string& name) {
    return named(RoomGlobals::hiddingSpotNames(room), RoomGlobals::hiddingSpotPositions(room, kHigh), name);
}
platform::Rectangle roomDoor(int room, const std::string& name) {
    return named(RoomGlobals::doorNames(room), RoomGlobals::doorPositions(room, kHigh), name);
}

// Where the design area lands in a stage of that size (the game's own scale and offset).
Place designInStage(int stageWidth, int stageHeight) {
    double scale =
        std::min(static_cast<double>(stageHeight) / kDesignHeight, static_cast<double>(stageWidth) / kDesignWidth);
    return {(stageWidth - kDesignWidth * scale) / 2, (stageHeight - kDesignHeight * scale) / 2, scale};
}

// Where the stage lands in a window: scaled uniformly, centred, bars around it.
Place stageInWindow(const proof::XServer::Window& window, int stageWidth, int stageHeight) {
    double scale =
        std::min(static_cast<double>(window.width) / stageWidth, static_cast<double>(window.height) / stageHeight);
    return {window.x + (window.width - stageWidth * scale) / 2, window.y + (window.height - stageHeight * scale) / 2,
            scale};
}

Place compose(const Place& outer, const Place& inner) {
    return {outer.screenX(inner.x), outer.screenY(inner.y), outer.scale * inner.scale};
}

// Deadlines for a machine kept busy by other work: a software-rendered window on a loaded
// machine can take tens of seconds to show its first frame. The waits end as soon as the thing
// is there, so a quick machine does not pay for them.
constexpr auto kScreenDeadline = 60000ms;
constexpr auto kWindowDeadline = 60000ms;
constexpr auto kEndDeadline = 60000ms;

class RealWindow : public ::testing::Test {
protected:
    // Starts the game and waits until its window is mapped at the screen's size. Use with
    // ASSERT_NO_FATAL_FAILURE.
    void startGame(int screenWidth, int screenHeight,
                   const std::function<void(const proof::GameFolder&)>& damage = nullptr) {
        x_ = std::make_unique<proof::XServer>(screenWidth, screenHeight);
        x_->startWindowManager();
        game_ = std::make_unique<proof::GameFolder>();
        if (damage) damage(*game_);
        process_ = game_->start({{"DISPLAY", x_->display()}, {"SDL_AUDIODRIVER", "dummy"}, {"SDL_VIDEODRIVER", "x11"}});
        design_ = designInStage(screenWidth, screenHeight);
        proof::XServer::Window window;
        bool mapped = proof::waitUntil(
            [&] {
                window = x_->gameWindow();
                return (window.width == screenWidth && window.height == screenHeight) || !process_->running();
            },
            kWindowDeadline, 100ms);
        ASSERT_TRUE(mapped && process_->running())
            << "the game's window was not mapped at " << screenWidth << "x" << screenHeight << "; last seen "
            << (window.id ? std::to_string(window.width) + "x" + std::to_string(window.height) : std::string("none"))
            << (process_->running() ? "" : ", the game ended: " + process_->status()->describe()) << "\n"
            << process_->output() << process_->errors();
    }

    void TearDown() override {
        if (process_ && process_->running()) {
            auto end = process_->terminate();
            EXPECT_FALSE(end.signalled) << end.describe();
        }
        if (process_) {
            EXPECT_EQ(process_->errors().find("runtime error:"), std::string::npos) << process_->errors();
        }
    }

    // Waits until the screen shows the picture at the design place; the screenshot stays in
    // shot_. On failure says what the screen showed instead, and keeps that screenshot.
    bool shows(const std::string& name, std::chrono::milliseconds timeout = kScreenDeadline) {
        Picture& screen = shot_;
        Seen seen;
        bool shown = proof::waitUntil(
            [&] {
                screen = x_->screenshot();
                seen = whatIsShown(screen, design_);
                return seen.name == name || !process_->running();
            },
            timeout, 100ms);
        shown = shown && seen.name == name;
        if (!shown) {
            std::string kept = ::testing::TempDir() + "mewsterra-unexpected-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
            proof::savePng(screen.halved(), kept);
            ADD_FAILURE() << "expected " << name << ", the screen shows " << seen.describe() << "; screenshot " << kept
                          << (process_->running() ? "" : "; the game ended: " + process_->status()->describe()) << "\n"
                          << process_->output() << process_->errors();
        }
        return shown;
    }

    // The game's window once the condition has held for half a second (0 id when it never did).
    proof::XServer::Window settledWindow(const std::function<bool(const proof::XServer::Window&)>& condition) {
        proof::XServer::Window window, last;
        int steady = 0;
        proof::waitUntil(
            [&] {
                window = x_->gameWindow();
                bool same = window.x == last.x && window.y == last.y && window.width == last.width &&
                            window.height == last.height;
                last = window;
                steady = condition(window) && same ? steady + 1 : 0;
                return steady >= 5;
            },
            kWindowDeadline, 100ms);
        return steady >= 5 ? window : proof::XServer::Window{};
    }

    // How well the picture stands at a design point of the screen right now.
    double pictureAt(const std::string& id, double designX, double designY) {
        Place at{design_.screenX(designX), design_.screenY(designY), design_.scale};
        return proof::agreement(x_->screenshot(), picture(id), at, 12, 7);
    }

    void clickDesign(const platform::Rectangle& r) {
        auto c = centre(r);
        x_->click(static_cast<int>(design_.screenX(c.x)), static_cast<int>(design_.screenY(c.y)));
    }
    void hoverDesign(const platform::Rectangle& r) {
        auto c = centre(r);
        x_->moveMouse(static_cast<int>(design_.screenX(c.x)), static_cast<int>(design_.screenY(c.y)));
    }

    void keep(const Picture& screen, const std::string& file) {
        const char* folder = std::getenv("MEWSTERRA_SCREENSHOTS");
        if (folder && *folder) proof::savePng(screen.halved(), std::string(folder) + "/" + file);
    }

    std::unique_ptr<proof::XServer> x_;
    std::unique_ptr<proof::GameFolder> game_;
    std::unique_ptr<proof::Process> process_;
    Place design_;
    Picture shot_;
};

TEST_F(RealWindow, aPlayerGoesFromTheMainMenuIntoARoomAndQuitsWithYes) {
    ASSERT_NO_FATAL_FAILURE(startGame(1920, 1080));
    ASSERT_TRUE(shows("MainMenu"));
    keep(shot_, "main-menu.png");

    // Hover: the red Start picture stands on the button's corner; leaving takes it away.
    const auto start = named(mainNames(), mainSpots(), "Start");
    const std::string startRed = buttonPicture(ArtGlobals::mainButtonFileNames[0]);
    EXPECT_LT(pictureAt(startRed, start.x, start.y), 0.6) << "highlighted before any hover";
    hoverDesign(start);
    EXPECT_TRUE(proof::waitUntil([&] { return pictureAt(startRed, start.x, start.y) >= 0.9; }, 30000ms))
        << "no highlight on hover";
    hoverDesign({5, 5, 1, 1});
    EXPECT_TRUE(proof::waitUntil([&] { return pictureAt(startRed, start.x, start.y) < 0.6; }, 30000ms))
        << "the highlight stayed after the pointer left";

    clickDesign(start);
    ASSERT_TRUE(shows("PlayMenu"));

    clickDesign(named(startNames(), startSpots(), "Play"));
    ASSERT_TRUE(shows(ArtGlobals::roomFileNames[RoomGlobals::defaultStartingRoom]));  // the Main Hallway
    const Picture room = shot_;
    keep(room, "room.png");
    // The guesses-left number: blue ink at its corner of the table.
    const auto corner = RoomGlobals::numberOfGuesesLeftPositionList[kHigh];
    int ink = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 160; ++x) {
            int sx = static_cast<int>(design_.screenX(corner.x)) + x,
                sy = static_cast<int>(design_.screenY(corner.y)) + y;
            if (room.contains(sx, sy) && proof::near(room.at(sx, sy), {0, 0, 255}, 60)) ++ink;
        }
    }
    EXPECT_GT(ink, 40) << "no guesses-left text at its place";

    x_->key("Escape");
    ASSERT_TRUE(shows("HintMenu"));
    x_->key("Escape");
    ASSERT_TRUE(shows(ArtGlobals::roomFileNames[RoomGlobals::defaultStartingRoom]));
    x_->key("Escape");
    ASSERT_TRUE(shows("HintMenu"));
    clickDesign(named(HintMenuGlobals::hintMenuButtonNames, HintMenuGlobals::hintMenuButtonSpots(kHigh), "Quit Game"));
    ASSERT_TRUE(shows("MainMenu"));

    x_->key("Escape");
    ASSERT_TRUE(shows("QuitMenu"));
    clickDesign(named(QuitMenuGlobals::quitMenuButtonNames, QuitMenuGlobals::quitMenuButtonSpots(kHigh), "Yes"));
    auto end = process_->waitFor(kEndDeadline);
    ASSERT_TRUE(end) << "still running after Yes";
    EXPECT_FALSE(end->signalled) << end->describe();
    EXPECT_EQ(end->code, 0);
}

// Where the quit box's picture shows "Yes": its green power button, found in the generated
// picture itself (not in the game's name table), in design pixels. Empty when there is none.
platform::Rectangle yesInTheQuitPicture() {
    const Picture& box = picture(menuPicture("QuitMenu"));
    const proof::Rgba green{0x5E, 0x9E, 0x46};
    int left = box.width, top = box.height, right = -1, bottom = -1, count = 0;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            if (!proof::near(box.at(x, y), green, 24)) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
            ++count;
        }
    }
    if (count == 0) return {};
    const auto& at = QuitMenuGlobals::quitMenuPositionList[kHigh];
    return {at.x + left, at.y + top, static_cast<double>(right - left + 1), static_cast<double>(bottom - top + 1)};
}

// The player reads the picture, not the table: a click on the "Yes" drawn in the quit box ends
// the game with status 0.
TEST_F(RealWindow, theYesThePictureShowsQuitsWithStatusZero) {
    const platform::Rectangle yes = yesInTheQuitPicture();
    const auto& box = QuitMenuGlobals::quitMenuPositionList[kHigh];
    // One button, not green scattered over the box.
    ASSERT_GT(yes.width, 10);
    ASSERT_LT(yes.width, box.width / 4);
    ASSERT_LT(yes.height, box.height / 4);

    ASSERT_NO_FATAL_FAILURE(startGame(1920, 1080));
    ASSERT_TRUE(shows("MainMenu"));
    x_->key("Escape");
    ASSERT_TRUE(shows("QuitMenu"));
    clickDesign(yes);
    auto end = process_->waitFor(kEndDeadline);
    ASSERT_TRUE(end) << "still running after the picture's Yes";
    EXPECT_FALSE(end->signalled) << end->describe();
    EXPECT_EQ(end->code, 0);
}

TEST_F(RealWindow, aGameWithOneCatEndsOnTheGameOverMenu) {
    ASSERT_NO_FATAL_FAILURE(startGame(1920, 1080));
    ASSERT_TRUE(shows("MainMenu"));
    clickDesign(named(mainNames(), mainSpots(), "Start"));
    ASSERT_TRUE(shows("PlayMenu"));
    // Only the first cat plays: four guesses, so four searches end the game, found or not.
    for (const char* check : {"Cat Two Check", "Cat Three Check", "Cat Four Check", "Cat Five Check"}) {
        clickDesign(named(startNames(), startSpots(), check));
    }
    clickDesign(named(startNames(), startSpots(), "Play"));
    const int hall = RoomGlobals::defaultStartingRoom;
    const int kitchen = RoomGlobals::Kitchen;
    ASSERT_TRUE(shows(ArtGlobals::roomFileNames[hall]));

    struct Step {
        std::string screen;  // where the step is taken
        platform::Rectangle target;
    };
    const std::vector<Step> road = {
        {ArtGlobals::roomFileNames[hall], roomSpot(hall, "Plant")},
        {ArtGlobals::roomFileNames[hall], roomDoor(hall, "HallwayKitchenDoor")},
        {ArtGlobals::roomFileNames[kitchen], roomSpot(kitchen, "Table")},
        {ArtGlobals::roomFileNames[kitchen], roomSpot(kitchen, "Stove")},
        {ArtGlobals::roomFileNames[kitchen], roomSpot(kitchen, "Fridge")},
    };
    const auto ok = FoundMenuGlobals::foundMenuButtonSpots(kHigh)[0];
    bool over = false;
    for (std::size_t i = 0; i <= road.size() && !over; ++i) {
        Seen seen;
        proof::waitUntil(
            [&] {
                seen = whatIsShown(x_->screenshot(), design_);
                return seen.name == "GameOverMenu" || seen.name == "FoundMenu" ||
                       (i < road.size() && seen.name == road[i].screen);
            },
            kScreenDeadline, 100ms);
        if (seen.name == "GameOverMenu") {
            over = true;
        } else if (seen.name == "FoundMenu") {
            clickDesign(ok);  // the one cat found: OK ends the game
            --i;
        } else {
            ASSERT_LT(i, road.size()) << "no game over after every step; the screen shows " << seen.describe();
            ASSERT_EQ(seen.name, road[i].screen) << "step " << i << ": " << seen.describe();
            clickDesign(road[i].target);
        }
    }
    ASSERT_TRUE(over);
    ASSERT_TRUE(shows("GameOverMenu"));
    keep(shot_, "game-over.png");
    x_->key("Escape");
    ASSERT_TRUE(shows("MainMenu"));
}

TEST_F(RealWindow, withoutAManifestTheWindowShowsTheStageColourAndStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(startGame(1920, 1080, [](const proof::GameFolder& game) { game.remove("manifest"); }));
    // Nothing to draw but the stage: every probe in the stage colour, once the first frame is up.
    int coloured = 0, total = 0;
    proof::waitUntil(
        [&] {
            Picture screen = x_->screenshot();
            coloured = total = 0;
            for (int y = 10; y < screen.height; y += 50) {
                for (int x = 10; x < screen.width; x += 50, ++total) {
                    coloured += proof::near(screen.at(x, y), {0xFF, 0xBE, 0x8D}, 2) ? 1 : 0;
                }
            }
            return coloured == total;
        },
        kScreenDeadline, 100ms);
    EXPECT_EQ(coloured, total) << "something other than the stage colour is drawn";
    EXPECT_TRUE(process_->running()) << "the game ended without its manifest";
    EXPECT_NE(process_->output().find("[DefaultAssetLibrary] WARNING: Could not load asset manifest (bytes was null)"),
              std::string::npos)
        << process_->output();
}

TEST_F(RealWindow, altEnterLeavesFullScreenLetterboxedAndClicksStillLand) {
    // A screen taller than the design: full screen, the game centres the design itself.
    constexpr int W = 1920, H = 1200;
    ASSERT_NO_FATAL_FAILURE(startGame(W, H));
    ASSERT_TRUE(shows("MainMenu"));
    Picture full = x_->screenshot();
    EXPECT_EQ(full.pixels[10 * W + 10] & 0xFFFFFF, kStageColour) << "no stage colour above the design area";

    // The window manager settles the window in steps: toggle only once it stands still.
    ASSERT_TRUE(settledWindow([&](const proof::XServer::Window& w) { return w.width == W && w.height == H; }).id)
        << "the window never covered the screen";
    x_->key("alt+Return");
    proof::XServer::Window window =
        settledWindow([&](const proof::XServer::Window& w) { return w.width > 0 && (w.width != W || w.height != H); });
    ASSERT_TRUE(window.id) << "the window kept the whole screen";
    // The stage keeps its size and is drawn scaled into the window, centred, bars around it.
    Place stage = stageInWindow(window, W, H);
    design_ = compose(stage, designInStage(W, H));
    ASSERT_TRUE(shows("MainMenu"));
    const Picture boxed = shot_;
    if (stage.x - window.x >= 4) {
        auto bar = boxed.at(window.x + 2, window.y + window.height / 2);
        EXPECT_TRUE(proof::near(bar, {0xFF, 0xBE, 0x8D}, 2)) << "the bar is not in the stage colour";
    }

    clickDesign(named(mainNames(), mainSpots(), "Start"));
    ASSERT_TRUE(shows("PlayMenu"));

    x_->key("alt+Return");
    EXPECT_TRUE(settledWindow([&](const proof::XServer::Window& w) { return w.width == W && w.height == H; }).id)
        << "the window did not cover the screen again";
    design_ = designInStage(W, H);
    ASSERT_TRUE(shows("PlayMenu"));
}

// An uncaught failure at start-up where a box can be shown: the video driver asked for is not
// there (no Wayland server), so the platform cannot start; the entry shows the failure in the
// box captioned "Error", waits for its OK and ends with -1, which the shell sees as 255.
TEST_F(RealWindow, aFailureAtStartUpShowsTheErrorBoxAndEndsWith255) {
    x_ = std::make_unique<proof::XServer>(1280, 720);
    game_ = std::make_unique<proof::GameFolder>();
    const std::string noWayland = ::testing::TempDir() + "mewsterra-no-wayland-" + std::to_string(::getpid());
    std::filesystem::create_directories(noWayland);
    process_ = game_->start({{"DISPLAY", x_->display()},
                             {"SDL_AUDIODRIVER", "dummy"},
                             {"SDL_VIDEODRIVER", "wayland"},
                             {"WAYLAND_DISPLAY", std::nullopt},
                             {"XDG_RUNTIME_DIR", noWayland}});
    proof::XServer::Window box;
    proof::waitUntil(
        [&] {
            box = x_->windowTitled("Error");
            return box.id != 0 || !process_->running();
        },
        kWindowDeadline, 100ms);
    std::filesystem::remove_all(noWayland);
    ASSERT_NE(box.id, 0u) << "no box captioned Error"
                          << (process_->running() ? "" : "; the game ended: " + process_->status()->describe()) << "\n"
                          << process_->output() << process_->errors();
    EXPECT_TRUE(process_->running()) << "the game did not wait for the box's OK";

    x_->keyTo(box.id, "Return");
    auto end = process_->waitFor(kEndDeadline);
    ASSERT_TRUE(end) << "still running after the box's OK";
    EXPECT_FALSE(end->signalled) << end->describe();
    EXPECT_EQ(end->code, 255);
}

}  // namespace
