// The real program in a real window: an Xvfb server of the test's own, real X input through
// xdotool, and screens told apart by probing the screenshot against the generated pictures at
// the places the game's tables give. Set MEWSTERRA_SCREENSHOTS to a folder to keep small
// screenshots of the main menu, a room and the game-over menu there.

#include <gtest/gtest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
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

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
// clang-format on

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
    // Without the window manager, X input reaches the window as it was sent (openbox takes a
    // press first, to focus the window, and hands it on later).
    void startGame(int screenWidth, int screenHeight,
                   const std::function<void(const proof::GameFolder&)>& damage = nullptr, bool windowManager = true) {
        x_ = std::make_unique<proof::XServer>(screenWidth, screenHeight);
        if (windowManager) x_->startWindowManager();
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

// --- the first clicks, and clicks that come before their screen -------------------------------

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A screen point and the colour a picture puts there.
struct Probe {
    int x, y;
    proof::Rgba colour;
};

// Up to 40 points, spread evenly, where a full-screen picture differs clearly from another
// and from the stage colour, outside the areas the game draws over.
std::vector<Probe> probesWhere(const std::string& id, const std::string& other, const Place& design,
                               const std::vector<proof::Area>& skip = {}) {
    const Picture& shown = picture(id);
    const Picture& unlike = picture(other);
    std::vector<Probe> all, some;
    for (int y = 20; y < shown.height; y += 40) {
        for (int x = 20; x < shown.width; x += 40) {
            const auto c = shown.at(x, y);
            if (c.a < 255 || proof::near(c, {0xFF, 0xBE, 0x8D}, 40) || proof::near(c, unlike.at(x, y), 60)) continue;
            if (std::any_of(skip.begin(), skip.end(), [&](const proof::Area& a) { return a.contains(x, y); })) continue;
            all.push_back({static_cast<int>(design.screenX(x + 0.5)), static_cast<int>(design.screenY(y + 0.5)), c});
        }
    }
    const std::size_t step = std::max<std::size_t>(1, (all.size() + 39) / 40);
    for (std::size_t i = 0; i < all.size(); i += step) some.push_back(all[i]);
    return some;
}

// The screen seen through an X connection of the test's own, a few pixels at a time (cheap
// enough to look every millisecond), and clicks through XTEST, timed to the moment the button's
// release (which completes the click) goes to the server. xdotool sends its click somewhere in
// its own run of a hundred milliseconds, too coarse to time a click to the screen.
class Eye {
public:
    explicit Eye(const std::string& display) : x_(XOpenDisplay(display.c_str())) {
        if (!x_) throw std::runtime_error("cannot open display " + display);
    }
    ~Eye() { XCloseDisplay(x_); }
    Eye(const Eye&) = delete;
    Eye& operator=(const Eye&) = delete;

    // Whether nine in ten probes show their colour.
    bool shows(const std::vector<Probe>& probes) {
        std::size_t agreeing = 0;
        for (const auto& p : probes) {
            XImage* image = XGetImage(x_, DefaultRootWindow(x_), p.x, p.y, 1, 1, AllPlanes, ZPixmap);
            if (!image) continue;
            const unsigned long v = XGetPixel(image, 0, 0);
            XDestroyImage(image);
            const proof::Rgba c{static_cast<int>(v >> 16 & 0xFF), static_cast<int>(v >> 8 & 0xFF),
                                static_cast<int>(v & 0xFF)};
            if (proof::near(c, p.colour, 16)) ++agreeing;
        }
        return !probes.empty() && agreeing * 10 >= probes.size() * 9;
    }
    // When the probes showed (nullopt: not within the timeout).
    std::optional<Clock::time_point> waitFor(const std::vector<Probe>& probes, std::chrono::milliseconds timeout) {
        const auto end = Clock::now() + timeout;
        while (Clock::now() < end) {
            if (shows(probes)) return Clock::now();
            std::this_thread::sleep_for(200us);
        }
        return std::nullopt;
    }
    void press(int x, int y, bool down) {
        XTestFakeMotionEvent(x_, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(x_, 1, down ? True : False, CurrentTime);
    }
    // A click at the point; when its release was sent.
    Clock::time_point click(int x, int y) {
        press(x, y, true);
        XSync(x_, False);
        const auto sent = Clock::now();
        press(x, y, false);
        XSync(x_, False);
        return sent;
    }
    // Clicks at each point, all sent at once: they reach the game together.
    void clicksTogether(const std::vector<std::pair<int, int>>& points) {
        for (const auto& [x, y] : points) {
            press(x, y, true);
            press(x, y, false);
        }
        XSync(x_, False);
    }

private:
    Display* x_;
};

// Room over a later visit's time, on a machine with a core to spare; the bench holds the
// first clicks to the strict bar (scripts/bench, MEWSTERRA_BENCH_ONLY=first).
constexpr double kFirstClickAllowanceMs = 50;

// How much other work on the machine slows a thread now: the wall time of a fixed piece of
// work over the CPU time it took (1 with a core to itself). A first click may have to wait for
// a picture decoded and made a texture then, work that other work slows as much.
double contention() {
    auto cpuNow = [] {
        timespec t{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    const auto wallStart = std::chrono::steady_clock::now();
    const auto cpuStart = cpuNow();
    volatile std::uint64_t sink = 0;
    while (cpuNow() - cpuStart < 30ms) {
        for (int i = 0; i < 10000; ++i) sink = sink * 6364136223846793005ull + 1442695040888963407ull;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = std::chrono::duration<double>(cpuNow() - cpuStart).count();
    return std::max(1.0, wall / cpu);
}

// Start clicked the moment the main menu first shows and Play the moment the start menu
// shows: each screen comes about as soon as the same click brings it once the game has
// settled (its pictures made ready ahead), not after pictures it could have had ready.
TEST_F(RealWindow, theFirstClicksShowTheirScreensAsSoonAsLaterOnes) {
    ASSERT_NO_FATAL_FAILURE(startGame(1920, 1080, nullptr, false));
    Eye eye(x_->display());
    const std::string hall = roomPicture(ArtGlobals::roomFileNames[RoomGlobals::defaultStartingRoom]);
    const auto mainMenu = probesWhere(menuPicture("MainMenu"), menuPicture("PlayMenu"), design_);
    const auto startMenu =
        probesWhere(menuPicture("PlayMenu"), menuPicture("MainMenu"), design_, drawnOver("PlayMenu"));
    // Not the top band, where the guesses left and the room's buttons are drawn over it.
    const auto hallway = probesWhere(hall, menuPicture("PlayMenu"), design_, {{0, 0, 1920, 200}});
    auto screenPoint = [&](const platform::Rectangle& r) {
        const auto c = centre(r);
        return std::pair{static_cast<int>(design_.screenX(c.x)), static_cast<int>(design_.screenY(c.y))};
    };
    const auto start = screenPoint(named(mainNames(), mainSpots(), "Start"));
    const auto play = screenPoint(named(startNames(), startSpots(), "Play"));
    // The main menu awaited, then Start and Play each clicked the moment the screen before
    // shows: ms from each click to its screen (negative: it never came).
    auto startThenPlay = [&](std::chrono::milliseconds mainMenuTimeout) -> std::pair<double, double> {
        if (!eye.waitFor(mainMenu, mainMenuTimeout)) return {-1, -1};
        const auto startSent = eye.click(start.first, start.second);
        const auto started = eye.waitFor(startMenu, 20000ms);
        if (!started) return {-1, -1};
        const auto playSent = eye.click(play.first, play.second);
        const auto inside = eye.waitFor(hallway, 20000ms);
        return {msSince(startSent, *started), inside ? msSince(playSent, *inside) : -1};
    };
    const auto [firstStart, firstPlay] = startThenPlay(kScreenDeadline);
    ASSERT_GE(firstStart, 0) << "the start menu never came after the first Start";
    ASSERT_GE(firstPlay, 0) << "the Main Hallway never came after the first Play";
    // Taken as the first clicks were: the machine's load then.
    const double slowedBy = contention();

    std::vector<double> laterStart, laterPlay;
    for (int visit = 0; visit < 3; ++visit) {
        // Back to the main menu through the hint menu's Quit Game.
        x_->key("Escape");
        ASSERT_TRUE(shows("HintMenu"));
        clickDesign(
            named(HintMenuGlobals::hintMenuButtonNames, HintMenuGlobals::hintMenuButtonSpots(kHigh), "Quit Game"));
        ASSERT_TRUE(shows("MainMenu"));
        // Later: once the worker has had what it makes ready ahead done, a still while.
        proof::waitUntil(
            [&] {
                const auto a = proof::threadsNamed(process_->pid(), "worker");
                std::this_thread::sleep_for(500ms);
                const auto b = proof::threadsNamed(process_->pid(), "worker");
                return !a || !b || (b->state == 'S' && a->cpuTicks == b->cpuTicks);
            },
            kScreenDeadline, 0ms);
        const auto [s, p] = startThenPlay(10000ms);
        ASSERT_GE(s, 0) << "the start menu never came on a later visit";
        ASSERT_GE(p, 0) << "the Main Hallway never came on a later visit";
        laterStart.push_back(s);
        laterPlay.push_back(p);
    }
    std::cout << "Start -> the start menu: first " << firstStart << " ms, later (median of 3) " << median(laterStart)
              << " ms; Play -> the Main Hallway: first " << firstPlay << " ms, later " << median(laterPlay)
              << " ms; a thread slowed " << slowedBy << " times by other work\n";
#if !defined(__SANITIZE_ADDRESS__)
    // A sanitizer's decoders are many times slower while the window's start is not: what is ready
    // by the first frame is the release build's to show.
    const double allowance = kFirstClickAllowanceMs * slowedBy;
    EXPECT_LT(firstStart, 2.5 * median(laterStart) + allowance)
        << "the first Start's screen came late; later ones in " << median(laterStart) << " ms; a thread slowed "
        << slowedBy << " times by other work";
    EXPECT_LT(firstPlay, 2.5 * median(laterPlay) + allowance)
        << "the first Play's screen came late; later ones in " << median(laterPlay) << " ms; a thread slowed "
        << slowedBy << " times by other work";
#endif
}

// A room's picture of one colour, whole and valid, at the high set's size, yet slower to decode
// than the game's own (a tenth of a second and more): every row through the Paeth filter,
// stored uncompressed (a file of 8 MB).
std::string slowSolidPng(proof::Rgba colour) {
    constexpr std::uint32_t kWidth = 1920, kHeight = 1080;
    auto bigEndian = [](std::uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string typed = type + data;
        const auto crc =
            crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
        return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(static_cast<std::uint32_t>(crc));
    };
    // Paeth: the first row predicts from the left alone (its first pixel from nothing), every
    // later row from above, where the same colour already stands.
    std::string raw;
    raw.reserve((1 + 4 * std::size_t(kWidth)) * kHeight);
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        raw += '\x04';
        std::string row(4 * std::size_t(kWidth), '\0');
        if (y == 0) {
            row[0] = static_cast<char>(colour.r);
            row[1] = static_cast<char>(colour.g);
            row[2] = static_cast<char>(colour.b);
            row[3] = static_cast<char>(255);
        }
        raw += row;
    }
    uLongf size = compressBound(raw.size());
    std::string data(size, '\0');
    compress2(reinterpret_cast<Bytef*>(data.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), raw.size(), 0);
    data.resize(size);
    const std::string header = bigEndian(kWidth) + bigEndian(kHeight) + std::string("\x08\x06\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", data) + chunk("IEND", "");
}

// Play and then a click where the Main Hallway's kitchen door is, both sent at once the moment
// the start menu shows: they reach the game together, and the hall's picture (made slow to
// decode) cannot be ready then. The second click came before the hall was ever on screen, so
// it must not take the player through that door: the hall shows, and stays. (Play alone, the
// hall shows in this set-up.)
TEST_F(RealWindow, aClickThatComesBeforeItsScreenShowsDoesNotActOnIt) {
    const proof::Rgba kHall{30, 200, 90};
    const int hall = RoomGlobals::defaultStartingRoom, kitchen = RoomGlobals::Kitchen;
    ASSERT_NO_FATAL_FAILURE(startGame(
        1920, 1080,
        [&](const proof::GameFolder& game) {
            const std::string slow = slowSolidPng(kHall);
            for (const auto& file : proof::GameFolder::everySet("rooms/" + ArtGlobals::roomFileNames[hall] + ".png"))
                game.write(file, slow);
        },
        false));
    Eye eye(x_->display());
    const auto startMenu =
        probesWhere(menuPicture("PlayMenu"), menuPicture("MainMenu"), design_, drawnOver("PlayMenu"));
    ASSERT_TRUE(shows("MainMenu"));
    clickDesign(named(mainNames(), mainSpots(), "Start"));
    ASSERT_TRUE(eye.waitFor(startMenu, kScreenDeadline)) << "the start menu never came";
    auto screenPoint = [&](const platform::Rectangle& r) {
        const auto c = centre(r);
        return std::pair{static_cast<int>(design_.screenX(c.x)), static_cast<int>(design_.screenY(c.y))};
    };
    eye.clicksTogether(
        {screenPoint(named(startNames(), startSpots(), "Play")), screenPoint(roomDoor(hall, "HallwayKitchenDoor"))});

    // The hall's colour below the top band, where nothing is drawn over it but its doors'
    // hit areas (which draw nothing).
    std::vector<Probe> hallway;
    for (int y = 300; y < 1000; y += 140) {
        for (int x = 100; x < 1900; x += 200)
            hallway.push_back({static_cast<int>(design_.screenX(x)), static_cast<int>(design_.screenY(y)), kHall});
    }
    const auto inKitchen = [&] { return pictureAt(roomPicture(ArtGlobals::roomFileNames[kitchen]), 0, 0) > 0.8; };
    bool hallShown = false, kitchenShown = false;
    const auto sent = Clock::now();
    proof::waitUntil(
        [&] {
            hallShown = hallShown || eye.shows(hallway);
            kitchenShown = kitchenShown || inKitchen();
            return hallShown || kitchenShown || !process_->running();
        },
        kScreenDeadline, 5ms);
    if (!hallShown) {
        const std::string kept = ::testing::TempDir() + "mewsterra-no-hallway.png";
        proof::savePng(x_->screenshot().halved(), kept);
        ADD_FAILURE() << "the Main Hallway was never shown; screenshot " << kept << "\n" << process_->output();
    }
    std::cout << (hallShown      ? "the Main Hallway"
                  : kitchenShown ? "the kitchen"
                                 : "neither")
              << " after " << msSince(sent, Clock::now()) << " ms\n";
    EXPECT_FALSE(kitchenShown) << "the click on the unseen Main Hallway took the player to the kitchen";
    // Dropped, not kept for later: the hall stays.
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(eye.shows(hallway)) << "the Main Hallway did not stay";
    EXPECT_LT(pictureAt(roomPicture(ArtGlobals::roomFileNames[kitchen]), 0, 0), 0.8)
        << "the click on the unseen Main Hallway took the player to the kitchen once it showed";
}

// --- every frame on screen, from the window's first moment ----------------------------------

// What lies behind the game's window: the root filled with a colour that none of the game's
// pictures has, so that the screen tells it from anything the game draws.
constexpr std::uint32_t kBehind = 0x13F0A7;

void fillTheRoot(const std::string& display, std::uint32_t colour) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) throw std::runtime_error("cannot open display " + display);
    XSetWindowBackground(x, DefaultRootWindow(x), colour);
    XClearWindow(x, DefaultRootWindow(x));
    XSync(x, False);
    XCloseDisplay(x);
}

// Samples the game's window every few milliseconds from the moment it is mapped (the whole
// screen through MIT-SHM, a millisecond or two a look) and keeps every frame that differs
// from the one before, at a quarter of its size: the pixel in the middle of each 4 × 4 square.
class FrameSampler {
public:
    struct Frame {
        Picture picture;  // of the window
        int windowWidth;  // the window's size then
        int windowHeight;
        double ms;  // since sampling began
    };

    FrameSampler(const std::string& display, int width, int height)
        : display_(display), width_(width), height_(height), thread_([this] { run(); }) {}
    ~FrameSampler() { stop(); }
    FrameSampler(const FrameSampler&) = delete;
    FrameSampler& operator=(const FrameSampler&) = delete;

    void stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    // Once stopped.
    const std::vector<Frame>& frames() const { return frames_; }
    const std::string& failure() const { return failure_; }
    int looks() const { return static_cast<int>(gapsMs_.size()); }
    // Between looks: the median and the longest.
    double medianGapMs() const { return median(gapsMs_); }
    double longestGapMs() const { return gapsMs_.empty() ? 0 : *std::max_element(gapsMs_.begin(), gapsMs_.end()); }

private:
    // The game's window, mapped (0: none yet). With no window manager it is a child of the root,
    // and the only one of any size that is mapped: taken whether or not it has its title yet.
    static ::Window gameWindow(Display* x) {
        ::Window root, parent, *children = nullptr, found = 0;
        unsigned int count = 0;
        if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return 0;
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(x, children[i], &attributes) && attributes.map_state == IsViewable &&
                attributes.width >= 100 && attributes.height >= 100)
                found = children[i];
        }
        if (children) XFree(children);
        return found;
    }

    void run() {
        Display* x = XOpenDisplay(display_.c_str());
        if (!x || !XShmQueryExtension(x)) {
            failure_ = "no MIT-SHM on " + display_;
            if (x) XCloseDisplay(x);
            return;
        }
        XShmSegmentInfo shm{};
        XImage* image = XShmCreateImage(x, DefaultVisual(x, DefaultScreen(x)), DefaultDepth(x, DefaultScreen(x)),
                                        ZPixmap, nullptr, &shm, width_, height_);
        shm.shmid =
            shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
        shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
        shm.readOnly = False;
        XShmAttach(x, &shm);
        XSync(x, False);
        shmctl(shm.shmid, IPC_RMID, nullptr);  // gone once both sides let go
        if (image->bits_per_pixel != 32 || image->red_mask != 0xFF0000 || image->blue_mask != 0xFF) {
            failure_ = "a screen format other than 32-bit xRGB";
        }
        const auto began = Clock::now();
        std::optional<Clock::time_point> last;
        ::Window window = 0;
        while (!stop_ && failure_.empty()) {
            if (!window) window = gameWindow(x);
            XWindowAttributes attributes;
            if (!window || !XGetWindowAttributes(x, window, &attributes) || attributes.map_state != IsViewable) {
                std::this_thread::sleep_for(1ms);
                continue;
            }
            int wx = 0, wy = 0;
            ::Window child;
            XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &wx, &wy, &child);
            if (!XShmGetImage(x, DefaultRootWindow(x), image, 0, 0, AllPlanes)) continue;
            const auto now = Clock::now();
            if (last) gapsMs_.push_back(msSince(*last, now));
            last = now;
            Frame frame{{}, attributes.width, attributes.height, msSince(began, now)};
            frame.picture.width = std::max(0, std::min(attributes.width, width_ - wx) / 4);
            frame.picture.height = std::max(0, std::min(attributes.height, height_ - wy) / 4);
            frame.picture.pixels.resize(static_cast<std::size_t>(frame.picture.width) * frame.picture.height);
            for (int j = 0; j < frame.picture.height; ++j) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    image->data + static_cast<std::size_t>(wy + 4 * j + 2) * image->bytes_per_line);
                for (int i = 0; i < frame.picture.width; ++i)
                    frame.picture.pixels[static_cast<std::size_t>(j) * frame.picture.width + i] =
                        0xFF000000u | (row[wx + 4 * i + 2] & 0xFFFFFFu);
            }
            if (frames_.empty() || frames_.back().picture.pixels != frame.picture.pixels ||
                frames_.back().windowWidth != frame.windowWidth || frames_.back().windowHeight != frame.windowHeight) {
                if (frames_.size() >= 3000) {
                    failure_ = "more than 3000 different frames";
                    break;
                }
                frames_.push_back(std::move(frame));
            }
            std::this_thread::sleep_for(1ms);
        }
        XShmDetach(x, &shm);
        XDestroyImage(image);
        shmdt(shm.shmaddr);
        XCloseDisplay(x);
    }

    std::string display_;
    int width_, height_;
    std::atomic<bool> stop_{false};
    std::vector<Frame> frames_;
    std::string failure_;
    std::vector<double> gapsMs_;
    std::thread thread_;
};

// What is wrong with a frame of the window (empty when nothing): what lies behind the window
// showing through, one colour other than the stage colour (nothing drawn but a clear), or
// neither the stage colour alone nor one of the game's screens whole (half-drawn).
std::string wrongWith(const FrameSampler::Frame& frame) {
    const auto& pixels = frame.picture.pixels;
    if (pixels.empty()) return {};
    const auto behind =
        std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p & 0xFFFFFFu) == kBehind; });
    if (behind * 100 > static_cast<long>(pixels.size())) return "what lies behind the window shows";
    const proof::Rgba first = frame.picture.at(0, 0);
    const bool oneColour = std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t p) {
        return proof::near({int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)}, first, 2);
    });
    if (oneColour) return proof::near(first, {0xFF, 0xBE, 0x8D}, 2) ? "" : "empty: one colour, not the stage's";
    // The design area in the window, at a quarter of the size (each kept pixel the middle of
    // its square).
    const Place design = designInStage(frame.windowWidth, frame.windowHeight);
    const Seen seen = whatIsShown(frame.picture, {design.x / 4, design.y / 4, design.scale / 4});
    return seen.name.empty() ? "no screen whole: " + seen.describe() : "";
}

// From the window's first moment, through the start and a walk from the Main Hallway to the
// kitchen and back, no frame on screen shows what lies behind the window, nothing but a clear,
// or a screen half drawn.
TEST_F(RealWindow, everyFrameFromTheWindowsFirstMomentIsTheStageOrAWholeScreen) {
    constexpr int W = 1920, H = 1080;
    x_ = std::make_unique<proof::XServer>(W, H);
    fillTheRoot(x_->display(), kBehind);
    FrameSampler sampler(x_->display(), W, H);
    game_ = std::make_unique<proof::GameFolder>();
    process_ = game_->start({{"DISPLAY", x_->display()}, {"SDL_AUDIODRIVER", "dummy"}, {"SDL_VIDEODRIVER", "x11"}});
    design_ = designInStage(W, H);
    const int hall = RoomGlobals::defaultStartingRoom, kitchen = RoomGlobals::Kitchen;
    auto doorTo = [](int from, int to) {
        const auto& doors = RoomGlobals::doorPositions(from, kHigh);
        for (int d = 0; d < static_cast<int>(doors.size()); ++d) {
            if (RoomGlobals::doorLeadsTo(from, d) == to) return doors[static_cast<std::size_t>(d)];
        }
        ADD_FAILURE() << "no door from room " << from << " to room " << to;
        return platform::Rectangle{};
    };
    const std::vector<std::pair<platform::Rectangle, std::string>> walk = {
        {named(mainNames(), mainSpots(), "Start"), "PlayMenu"},
        {named(startNames(), startSpots(), "Play"), ArtGlobals::roomFileNames[hall]},
        {doorTo(hall, kitchen), ArtGlobals::roomFileNames[kitchen]},
        {doorTo(kitchen, hall), ArtGlobals::roomFileNames[hall]},
    };
    bool walked = shows("MainMenu");
    for (std::size_t i = 0; walked && i < walk.size(); ++i) {
        clickDesign(walk[i].first);
        walked = shows(walk[i].second);
    }
    sampler.stop();
    ASSERT_TRUE(walked);
    ASSERT_TRUE(sampler.failure().empty()) << sampler.failure();
    std::cout << sampler.looks() << " looks, " << sampler.frames().size() << " different frames; looks "
              << sampler.medianGapMs() << " ms apart (median), at most " << sampler.longestGapMs() << " ms\n";

    std::set<std::string> screens;
    int wrong = 0;
    for (const auto& frame : sampler.frames()) {
        const std::string what = wrongWith(frame);
        if (what.empty()) {
            const Place design = designInStage(frame.windowWidth, frame.windowHeight);
            screens.insert(whatIsShown(frame.picture, {design.x / 4, design.y / 4, design.scale / 4}).name);
            continue;
        }
        if (++wrong > 5) continue;
        const std::string kept = ::testing::TempDir() + "mewsterra-frame-" + std::to_string(wrong) + ".png";
        proof::savePng(frame.picture, kept);
        ADD_FAILURE() << "at " << frame.ms << " ms: " << what << "; the frame: " << kept;
    }
    EXPECT_EQ(wrong, 0) << "frames that were wrong";
    // The sampling saw the walk (so it could have seen it go wrong).
    for (const auto& name : {std::string("MainMenu"), std::string("PlayMenu"), ArtGlobals::roomFileNames[hall],
                             ArtGlobals::roomFileNames[kitchen]})
        EXPECT_TRUE(screens.count(name)) << "no frame of " << name << " among the samples";
}

}  // namespace
