/*
 * Checks the decoded pictures of each of the three art sets against the game's layout tables.
 * Every expected picture must decode, and full-screen pictures and boxes must have the sizes their
 * places assume. Hovered looks must match the rectangles they are laid on, and overlays must be
 * transparent where the art below should show. Some pairs of pictures must share a shape or differ
 * in content. Each test loops over the sets itself and forms ids through pictureId, as the game
 * does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/globals/ArtGlobals.h"
#include "core/globals/MiscGlobals.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/OptionsMenuGlobals.h"
#include "menus/globals/menuGlobals/QuitMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "rooms/globals/RoomGlobals.h"
#include "tests/assets/ExpectedAssets.h"

namespace assettest {
namespace {

using globals::ArtGlobals;
using globals::MiscGlobals;
using globals::RoomGlobals;
using namespace globals::menuGlobals;
using Rects = std::vector<platform::Rectangle>;

// Builds the id the game would use for set r and decodes that file; an undecodable file comes back
// with width 0.
Pixels load(int r, const std::string& folder, const std::string& file) {
    return loadPixels(ArtGlobals::pictureId(r, folder, file));
}

TEST(assetPictures, everyPictureOfEverySetDecodes) {
    for (int r = 0; r < kArtResolutions; ++r) {
        for (const auto& p : expectedPictures(r)) {
            // loadPixels returns width 0 when the file is missing or cannot be decoded.
            const Pixels px = loadPixels(p.id);
            EXPECT_GT(px.width, 0) << p.id << " does not decode";
        }
    }
}

TEST(assetPictures, roomsAndFullScreenMenusHaveTheirSetsDesignSize) {
    for (int r = 0; r < kArtResolutions; ++r) {
        // Takes the design size of set r, which each room and full-screen menu picture must match
        // exactly.
        const int w = ArtGlobals::sizeWidthMinimum[r], h = ArtGlobals::sizeHeightMinimum[r];
        for (const auto& file : ArtGlobals::roomFileNames) {
            const Pixels px = load(r, ArtGlobals::roomsDirectory, file);
            EXPECT_EQ(px.width, w) << file;
            EXPECT_EQ(px.height, h) << file;
        }
        for (int menu = 0; menu < MiscGlobals::numberOfMenus; ++menu) {
            // The found and quit menus are boxes drawn over the screen, so the next test checks
            // them against their box rectangles instead.
            if (menu == MiscGlobals::foundMenu || menu == MiscGlobals::QuitMenu) continue;
            const Pixels px = load(r, ArtGlobals::menusDirectory, ArtGlobals::menuFileNames[menu]);
            EXPECT_EQ(px.width, w) << ArtGlobals::menuFileNames[menu];
            EXPECT_EQ(px.height, h) << ArtGlobals::menuFileNames[menu];
        }
    }
}

TEST(assetPictures, foundAndQuitBoxesHaveTheirBoxSizes) {
    for (int r = 0; r < kArtResolutions; ++r) {
        const auto& found = FoundMenuGlobals::foundMenuPositionList[r];
        const auto& quit = QuitMenuGlobals::quitMenuPositionList[r];
        const Pixels f = load(r, ArtGlobals::menusDirectory, ArtGlobals::menuFileNames[MiscGlobals::foundMenu]);
        const Pixels q = load(r, ArtGlobals::menusDirectory, ArtGlobals::menuFileNames[MiscGlobals::QuitMenu]);
        // Each picture must be exactly the size of the box position the game uses for that menu.
        EXPECT_EQ(f.width, found.width);
        EXPECT_EQ(f.height, found.height);
        EXPECT_EQ(q.width, quit.width);
        EXPECT_EQ(q.height, quit.height);
    }
}

TEST(assetPictures, catsAndStampsHaveTheSizeOfTheCatPicturePlaces) {
    for (int r = 0; r < kArtResolutions; ++r) {
        // The first cat place on the start menu and the found menu's picture place must agree
        // first. Then a file matching the start menu spot also fits the found menu.
        const auto& spot = StartMenuGlobals::startMenuPictureSpots(r)[0];
        const auto& found = FoundMenuGlobals::foundMenuPicturePosition(r);
        ASSERT_EQ(spot.width, found.width);
        ASSERT_EQ(spot.height, found.height);
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& f : ArtGlobals::catFileNames) files.emplace_back(ArtGlobals::catsDirectory, f);
        // Stamps are held to the same size as the cat pictures.
        for (const auto& f : GameOverGlobals::foundNotFoundStampFileList)
            files.emplace_back(ArtGlobals::buttonsDirectory, f);
        for (const auto& [folder, file] : files) {
            const Pixels px = load(r, folder, file);
            EXPECT_EQ(px.width, spot.width) << r << " " << file;
            EXPECT_EQ(px.height, spot.height) << r << " " << file;
        }
    }
}

// Each hovered look is laid with its top-left on every rectangle below; it must be as large
// as the largest of them (smaller ones get transparent margins).
struct HighlightCase {
    std::string folder;
    std::string file;
    std::function<Rects(int)> shownAt;
};

const std::vector<HighlightCase>& highlightCases() {
    static const std::vector<HighlightCase> cases = {
        {"buttons/", "StartRed", [](int r) { return Rects{MainMenuGlobals::mainMenuButtonSpots(r)[0]}; }},
        {"buttons/", "OptionsRed", [](int r) { return Rects{MainMenuGlobals::mainMenuButtonSpots(r)[1]}; }},
        {"buttons/", "CreditsRed", [](int r) { return Rects{MainMenuGlobals::mainMenuButtonSpots(r)[2]}; }},
        {"buttons/", "WindowCat", [](int r) { return Rects{MainMenuGlobals::mainMenuButtonSpots(r)[3]}; }},
        {"buttons/", "LogoRed",
         [](int r) {
             // The logo look serves five screens, so it must cover the largest of those five
             // rectangles.
             return Rects{MainMenuGlobals::mainMenuButtonSpots(r)[4], StartMenuGlobals::startMenuButtonSpots(r)[10],
                          OptionsMenuGlobals::optionsMenuButtonSpots(r)[4], HintMenuGlobals::hintMenuButtonSpots(r)[7],
                          GameOverGlobals::gameOverMenuButtonSpots(r)[2]};
         }},
        {"buttons/", "PowerRed",
         [](int r) {
             return Rects{MainMenuGlobals::quitButtonSpotList[r], HintMenuGlobals::hintMenuButtonSpots(r)[5],
                          GameOverGlobals::gameOverMenuButtonSpots(r)[0], QuitMenuGlobals::quitMenuButtonSpots(r)[0]};
         }},
        {"buttons/", "ArrowLeftRed",
         [](int r) {
             return Rects{StartMenuGlobals::startMenuButtonSpots(r)[8],
                          OptionsMenuGlobals::optionsMenuButtonSpots(r)[3]};
         }},
        {"buttons/", "ArrowRightRed",
         [](int r) {
             return Rects{StartMenuGlobals::startMenuButtonSpots(r)[9], HintMenuGlobals::hintMenuButtonSpots(r)[6]};
         }},
        {"buttons/", "GoBackRed",
         [](int r) {
             return Rects{FoundMenuGlobals::foundMenuButtonSpots(r)[0], QuitMenuGlobals::quitMenuButtonSpots(r)[1]};
         }},
        {"buttons/", "PawRed",
         [](int r) {
             return Rects{StartMenuGlobals::startMenuButtonSpots(r)[11], RoomGlobals::helpMenuButtonLocationList[r]};
         }},
        {"buttons/", "GuessRed", [](int r) { return Rects{RoomGlobals::hintMenuButtonLocationList[r]}; }},
        {"buttons/", "PlayAgainPicked", [](int r) { return Rects{GameOverGlobals::gameOverMenuButtonSpots(r)[1]}; }},
        {"buttons/", "ButtonOff", [](int r) { return Rects{OptionsMenuGlobals::optionsMenuButtonSpots(r)[0]}; }},
        {"catNames/", "PatienceRed",
         [](int r) {
             const auto& s = HintMenuGlobals::hintMenuButtonSpots(r);
             // Keeps only the hint rows, the first numberOfHintBoxes spots of the hint menu.
             return Rects(s.begin(), s.begin() + HintMenuGlobals::numberOfHintBoxes);
         }},
    };
    return cases;
}

TEST(assetPictures, hoveredLooksCoverEveryRectangleTheyAreShownAt) {
    for (int r = 0; r < kArtResolutions; ++r) {
        for (const auto& c : highlightCases()) {
            const Pixels px = load(r, c.folder, c.file);
            // Takes the largest width and height over every rectangle the look is laid on and
            // truncates them to int. Widths of 120.6 and 118 give 120.
            double w = 0, h = 0;
            for (const auto& rect : c.shownAt(r)) {
                w = std::max(w, rect.width);
                h = std::max(h, rect.height);
            }
            EXPECT_EQ(px.width, int(w)) << r << " " << c.file;
            EXPECT_EQ(px.height, int(h)) << r << " " << c.file;
        }
    }
}

TEST(assetPictures, theFiveCatNamePicturesShareOneSize) {
    for (int r = 0; r < kArtResolutions; ++r) {
        // Compares every cat name picture with the first one of the same set.
        const Pixels first = load(r, ArtGlobals::catNameDirectory, ArtGlobals::catNameButtonFileNames[0]);
        for (const auto& file : ArtGlobals::catNameButtonFileNames) {
            const Pixels px = load(r, ArtGlobals::catNameDirectory, file);
            EXPECT_EQ(px.width, first.width) << file;
            EXPECT_EQ(px.height, first.height) << file;
        }
    }
}

TEST(assetPictures, notHidingFitsItsHintColumnAndRow) {
    for (int r = 0; r < kArtResolutions; ++r) {
        const Pixels px = load(r, ArtGlobals::buttonsDirectory, HintMenuGlobals::notHidingFile);
        ASSERT_GT(px.width, 0);
        EXPECT_LE(px.width, HintMenuGlobals::hintMenuHintSpotWidth[r]);
        const auto& rows = HintMenuGlobals::hintMenuButtonSpots(r);
        const auto& texts = HintMenuGlobals::hintMenuRoomTextSpots(r);
        for (int i = 0; i < HintMenuGlobals::numberOfHintBoxes; ++i) {
            // Row i's hint text spot is entry i + 1 of the text spots. The badge placed at that
            // spot's top must end at or above the bottom of row i's button.
            EXPECT_LE(texts[i + 1].y + px.height, rows[i].bottom()) << "row " << i << " at set " << r;
        }
    }
}

TEST(assetPictures, backgroundsAreOpaqueAndLaidOverPicturesLetTheArtBelowShow) {
    for (int r = 0; r < kArtResolutions; ++r) {
        for (const auto& file : ArtGlobals::roomFileNames) {
            const Pixels px = load(r, ArtGlobals::roomsDirectory, file);
            ASSERT_GT(px.width, 0);
            // Checks background opacity only at one corner and at the centre.
            EXPECT_EQ(px.at(0, 0).a, 255) << file;
            EXPECT_EQ(px.at(px.width / 2, px.height / 2).a, 255) << file;
        }
        // A stamp lets its cat show around it; a check mark lets its box show.
        std::vector<std::string> overlays = GameOverGlobals::foundNotFoundStampFileList;
        // Adds the check mark to the stamps as an overlay that must be clear at its corners.
        overlays.push_back("CheckMark");
        for (const auto& file : overlays) {
            const Pixels px = load(r, ArtGlobals::buttonsDirectory, file);
            ASSERT_GT(px.width, 0);
            EXPECT_EQ(px.at(0, 0).a, 0) << file;
            EXPECT_EQ(px.at(px.width - 1, px.height - 1).a, 0) << file;
            int opaque = 0;
            for (int y = 0; y < px.height; ++y) {
                // Counts pixels with alpha above 200. More than a twentieth must be that opaque,
                // so a 100 by 100 overlay needs over 500.
                for (int x = 0; x < px.width; ++x) opaque += px.at(x, y).a > 200;
            }
            EXPECT_GT(opaque, px.width * px.height / 20) << file << " draws almost nothing";
        }
    }
}

// The game lays each check mark at its box moved right and up by the set's corrections (up
// by 17 of a 35-pixel box in the medium set): the tick drawn must still land on that box, or
// the medium difficulty's tick sits between "Easy" and "Medium".
TEST(assetPictures, theCheckMarkLandsOnItsOwnBoxWhereTheGameLaysIt) {
    for (int r = 0; r < kArtResolutions; ++r) {
        const Pixels px = load(r, ArtGlobals::buttonsDirectory, "CheckMark");
        ASSERT_GT(px.width, 0);
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < px.height; ++y) {
            for (int x = 0; x < px.width; ++x) {
                // Finds the centroid of the pixels with alpha above 128, counting each pixel at
                // its centre (x + 0.5, y + 0.5).
                if (px.at(x, y).a > 128) {
                    sx += x + 0.5;
                    sy += y + 0.5;
                    n += 1;
                }
            }
        }
        ASSERT_GT(n, 0) << "set " << r;
        // The size of start menu spot 5 sets the bounds the centroid must fall within.
        const auto& box = StartMenuGlobals::startMenuButtonSpots(r)[5];
        // The tick's centre, relative to its box, once laid where the game lays it.
        const double cx = StartMenuGlobals::checkMarkCorrectionX[r] + sx / n;
        const double cy = -StartMenuGlobals::checkMarkCorrectionY[r] + sy / n;
        // The centre must fall in the middle half of the box in both directions.
        EXPECT_GT(cx, box.width * 0.25) << "set " << r;
        EXPECT_LT(cx, box.width * 0.75) << "set " << r;
        EXPECT_GT(cy, box.height * 0.25) << "set " << r;
        EXPECT_LT(cy, box.height * 0.75) << "set " << r;
    }
}

// PowerRed is laid over PowerGreen on the main menu: the green one must vanish under it.
TEST(assetPictures, greenAndRedPowerButtonsHaveOneShape) {
    for (int r = 0; r < kArtResolutions; ++r) {
        const Pixels green = load(r, ArtGlobals::buttonsDirectory, MainMenuGlobals::quitButtonFile);
        const Pixels red = load(r, ArtGlobals::buttonsDirectory, "PowerRed");
        // Both pictures must be the same size before the per-pixel walk below reads them at the
        // same coordinates.
        ASSERT_EQ(green.width, red.width);
        ASSERT_EQ(green.height, red.height);
        int differentMask = 0, differentColour = 0;
        for (int y = 0; y < red.height; ++y) {
            for (int x = 0; x < red.width; ++x) {
                // The alpha masks may differ by at most 8 at any pixel. The colours must differ by
                // more than 60 on over a tenth of the pixels.
                differentMask += std::abs(green.at(x, y).a - red.at(x, y).a) > 8;
                differentColour += difference(green.at(x, y), red.at(x, y)) > 60;
            }
        }
        EXPECT_EQ(differentMask, 0) << "set " << r;
        EXPECT_GT(differentColour, red.width * red.height / 10) << "set " << r;
    }
}

TEST(assetPictures, winAndLossBannersDiffer) {
    for (int r = 0; r < kArtResolutions; ++r) {
        const Pixels won = load(r, ArtGlobals::buttonsDirectory, "CongratsGreen");
        const Pixels lost = load(r, ArtGlobals::buttonsDirectory, "CongratsRed");
        ASSERT_EQ(won.width, lost.width);
        ASSERT_EQ(won.height, lost.height);
        // Any differing byte is enough; equal sizes are asserted first, so this compares content.
        EXPECT_NE(won.rgba, lost.rgba);
    }
}

}  // namespace
}  // namespace assettest

namespace assettest {
namespace {

TEST(assetPictures, resultBannerStaysOnTheScreenFromItsPlace) {
    for (int r = 0; r < kArtResolutions; ++r) {
        const auto& spot = globals::menuGlobals::GameOverGlobals::gameOverMenuCongratsSpot(r);
        const Pixels px = loadPixels(ArtGlobals::pictureId(r, "buttons/", "CongratsGreen"));
        ASSERT_GT(px.width, 0);
        // The place plus the picture's size must not pass the right or bottom edge of the design
        // screen.
        EXPECT_LE(spot.x + px.width, globals::ArtGlobals::sizeWidthMinimum[r]);
        EXPECT_LE(spot.y + px.height, globals::ArtGlobals::sizeHeightMinimum[r]);
        // Wide enough to read: at least half the screen, as in the low and medium tables.
        EXPECT_GE(px.width, globals::ArtGlobals::sizeWidthMinimum[r] / 2);
    }
}

}  // namespace
}  // namespace assettest
