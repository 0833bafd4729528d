/*
 * Builds the list of every picture one art resolution needs and renders them one at a time. Each
 * Picture pairs an asset id with a pixel size, an opaque flag and a drawing function.
 * picturesOfSet walks the cat cards, rooms, menus, the button folders' lists, the cat-name hint
 * rows and a few directly loaded button files, in that order, and adds each id once. Button
 * drawings come from buttonArt, a map from file name to size and drawing built from the menus'
 * button positions; a listed file with no entry there throws. writePicture then draws one Picture
 * onto a canvas that carries the resolution's unit and saves it as a PNG.
 */
#include "tools/assets/PictureSet.h"

#include <map>
#include <set>
#include <stdexcept>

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
#include "tools/assets/Cats.h"
#include "tools/assets/Layout.h"
#include "tools/assets/Menus.h"
#include "tools/assets/Palette.h"
#include "tools/assets/Rooms.h"
#include "tools/assets/Widgets.h"

namespace assets {

using globals::ArtGlobals;
using globals::MiscGlobals;
using globals::RoomGlobals;
using namespace globals::menuGlobals;

namespace {

// A picture's size and drawing, before it gets its id.
struct Art {
    Box size;
    // Only full-screen backgrounds set this; every entry buttonArt makes leaves it false.
    bool opaque = false;
    std::function<void(Canvas&)> draw;
};

// The drawing of every button-folder file at one resolution, by file name.
std::map<std::string, Art> buttonArt(int r) {
    std::map<std::string, Art> art;
    const auto& main = MainMenuGlobals::mainMenuButtonSpots(r);
    const auto& start = StartMenuGlobals::startMenuButtonSpots(r);
    const auto& options = OptionsMenuGlobals::optionsMenuButtonSpots(r);
    const auto& hint = HintMenuGlobals::hintMenuButtonSpots(r);
    const auto& gameOver = GameOverGlobals::gameOverMenuButtonSpots(r);
    const auto& found = FoundMenuGlobals::foundMenuButtonSpots(r);
    const auto& quit = QuitMenuGlobals::quitMenuButtonSpots(r);
    const auto& quitMain = MainMenuGlobals::quitButtonSpotList.at(r);
    const auto& pictureSpot = StartMenuGlobals::startMenuPictureSpots(r).at(0);

    // Only width and height are kept, so each picture is drawn from its own origin rather than at
    // the spot's place on screen.
    auto sized = [](const platform::Rectangle& rect) { return Box(0, 0, rect.width, rect.height); };
    // Hovered looks of the three big main-menu buttons.
    const char* mainFiles[] = {"StartRed", "OptionsRed", "CreditsRed"};
    for (int i = 0; i < 3; ++i) {
        const std::string label = MainMenuGlobals::mainMenuButtonNames.at(i);
        const Box b = sized(main.at(i));
        // Labels come from the main menu's own name list, so the hovered face shows the same text
        // as the plain button.
        art[mainFiles[i]] = {b, false, [b, label](Canvas& c) { widgets::textButton(c, b, label, true); }};
    }
    {
        const Box b = sized(main.at(MainMenuGlobals::windowCatArrayPosition));
        art["WindowCat"] = {b, false, [b](Canvas& c) { widgets::window(c, b, true); }};
    }
    {
        // The maker's logo has one size on the main menu and another on the other menus.
        const Box canvas = layout::largest({main.at(4), start.at(10)});
        const Box inner = layout::logoShape(r);
        // The canvas is taken from both spots, but the logo itself is drawn in logoShape inside
        // it, so the logo's size does not follow the canvas.
        art["LogoRed"] = {canvas, false, [inner](Canvas& c) { widgets::logo(c, inner, true); }};
    }
    {
        const Box b = sized(start.at(9));
        art["ArrowRightRed"] = {b, false, [b](Canvas& c) { widgets::arrowButton(c, b, true, true); }};
        const Box l = sized(start.at(8));
        art["ArrowLeftRed"] = {l, false, [l](Canvas& c) { widgets::arrowButton(c, l, false, true); }};
    }
    {
        // About the size of the boxes it marks. The game lays it at its box moved right and
        // up by the set's corrections, so the picture is taller by the upward move and draws
        // the tick that much lower and narrower: the tick lands on its own box, not between two.
        const Box box = sized(start.at(5));
        const double right = StartMenuGlobals::checkMarkCorrectionX.at(r);
        const double up = StartMenuGlobals::checkMarkCorrectionY.at(r);
        const Box canvas{0, 0, box.w, box.h + up};
        // For a 40 by 40 box with corrections of 3 right and 5 up, the canvas is 40 by 45 and the
        // tick sits at 0,5 sized 37 by 40, so its bottom meets the canvas bottom.
        const Box tick{0, up, box.w - right, box.h};
        art["CheckMark"] = {canvas, false, [tick](Canvas& c) { widgets::checkMark(c, tick); }};
    }
    {
        const auto& roomHelp = RoomGlobals::helpMenuButtonLocationList.at(r);
        const Box canvas = layout::largest({start.at(11), roomHelp});
        const Box inner = layout::pawShape(r);
        // One canvas covers both the start-menu spot and the in-room help spot, so a single file
        // serves both.
        art["PawRed"] = {canvas, false, [inner](Canvas& c) { widgets::pawButton(c, inner, true); }};
    }
    {
        // PowerRed covers PowerGreen on the main menu, so both share one shape, made to fit
        // the smallest of the places the red one is shown.
        const Box canvas = layout::largest({quitMain, hint.at(5), gameOver.at(0), quit.at(0)});
        const Box inner = layout::powerShape(r);
        art["PowerRed"] = {canvas, false, [inner](Canvas& c) { widgets::powerButton(c, inner, pal::hover); }};
        art["PowerGreen"] = {canvas, false, [inner](Canvas& c) { widgets::powerButton(c, inner, pal::green); }};
    }
    {
        const Box canvas = layout::largest({found.at(0), quit.at(1)});
        const Box inner = layout::goBackShape(r);
        art["GoBackRed"] = {canvas, false, [inner](Canvas& c) { widgets::goBackButton(c, inner, true); }};
    }
    {
        const Box b = sized(gameOver.at(1));
        art["PlayAgainPicked"] = {b, false, [b](Canvas& c) { widgets::textButton(c, b, "Play Again", true); }};
    }
    {
        const Box banner = layout::congratsBanner(r);
        const Box b{0, 0, banner.w, banner.h};
        art["CongratsGreen"] = {b, false, [b](Canvas& c) { widgets::banner(c, b, true); }};
        art["CongratsRed"] = {b, false, [b](Canvas& c) { widgets::banner(c, b, false); }};
    }
    {
        const Box b = sized(RoomGlobals::hintMenuButtonLocationList.at(r));
        art["GuessRed"] = {b, false, [b](Canvas& c) { widgets::hintButton(c, b, true); }};
        // Never shown; kept at the hint button's size.
        art["infinite"] = {b, false, [b](Canvas& c) { widgets::infiniteButton(c, b); }};
    }
    {
        const Box b = sized(options.at(0));
        // The key is the options menu's own name for the off-state file, so it matches whatever
        // name that global holds.
        art[OptionsMenuGlobals::toggleableOffArtName] = {b, false,
                                                         [b](Canvas& c) { widgets::toggleSwitch(c, b, false); }};
    }
    {
        const Box b = layout::notHidingSize(r);
        art[HintMenuGlobals::notHidingFile] = {b, false, [b](Canvas& c) { widgets::notHiding(c, b); }};
    }
    {
        const Box b = sized(pictureSpot);
        const auto& stamps = GameOverGlobals::foundNotFoundStampFileList;
        // The keys come from the stamp file list by index, and all three stamps share the
        // start-menu picture size.
        art[stamps.at(GameOverGlobals::notHidingIndex)] = {
            b, false, [b](Canvas& c) { widgets::stamp(c, b, widgets::Stamp::NotHiding); }};
        art[stamps.at(GameOverGlobals::notFoundIndex)] = {
            b, false, [b](Canvas& c) { widgets::stamp(c, b, widgets::Stamp::NotFound); }};
        art[stamps.at(GameOverGlobals::foundIndex)] = {b, false,
                                                       [b](Canvas& c) { widgets::stamp(c, b, widgets::Stamp::Found); }};
    }
    return art;
}

std::string pictureId(int r, const std::string& folder, const std::string& file) {
    return ArtGlobals::pictureId(r, folder, file);
}

}  // namespace

std::vector<Picture> picturesOfSet(int r) {
    std::vector<Picture> pictures;
    std::set<std::string> seen;
    auto add = [&](const std::string& folder, const std::string& file, const Art& art) {
        const std::string id = pictureId(r, folder, file);
        if (!seen.insert(id).second) return;  // a file named by several lists is drawn once
        // Sizes are doubles in Art and are truncated here, so a box 99.7 wide gives a picture 99
        // pixels wide.
        pictures.push_back({id, int(art.size.w), int(art.size.h), art.opaque, art.draw});
    };

    // Rooms and most menus fill the whole design screen of this resolution.
    const Box screen{0, 0, double(layout::designWidth(r)), double(layout::designHeight(r))};

    // Cats, by file in the order of the start menu's pictures: Cat(i+1) is startMenuPictureNames[i].
    const auto& pictureSpot = StartMenuGlobals::startMenuPictureSpots(r).at(0);
    // Cards are counted by catFileNames, but each is paired with the start-menu picture name at
    // the same index and then with that name's index in catNames, which is what drawCatCard
    // receives.
    for (std::size_t i = 0; i < ArtGlobals::catFileNames.size(); ++i) {
        const std::string& name = StartMenuGlobals::startMenuPictureNames.at(i);
        int cat = 0;
        while (cat < int(MiscGlobals::catNames.size()) && MiscGlobals::catNames[cat] != name) ++cat;
        const Box b{0, 0, pictureSpot.width, pictureSpot.height};
        add(ArtGlobals::catsDirectory, ArtGlobals::catFileNames[i],
            {b, false, [b, cat](Canvas& c) { drawCatCard(c, b, cat); }});
    }

    for (int room = 0; room < int(ArtGlobals::roomFileNames.size()); ++room) {
        add(ArtGlobals::roomsDirectory, ArtGlobals::roomFileNames[room],
            {screen, true, [r, room](Canvas& c) { drawRoom(c, r, room); }});
    }

    for (int menu = 0; menu < int(ArtGlobals::menuFileNames.size()); ++menu) {
        Box size = screen;
        bool opaque = true;
        // Only the found and quit menus are drawn at their box sizes; every other menu takes the
        // screen size.
        if (menu == MiscGlobals::foundMenu || menu == MiscGlobals::QuitMenu) {
            const auto& box = menu == MiscGlobals::foundMenu ? FoundMenuGlobals::foundMenuPositionList.at(r)
                                                             : QuitMenuGlobals::quitMenuPositionList.at(r);
            size = {0, 0, box.width, box.height};
            opaque = false;  // rounded corners show the dimmed screen behind
        }
        add(ArtGlobals::menusDirectory, ArtGlobals::menuFileNames[menu],
            {size, opaque, [r, menu](Canvas& c) { drawMenu(c, r, menu); }});
    }

    const auto buttons = buttonArt(r);
    auto addButton = [&](const std::string& folder, const std::string& file) {
        const auto it = buttons.find(file);
        // A listed file with no entry in buttonArt throws, so every name in the lists below must
        // have a drawing there.
        if (it == buttons.end()) throw std::runtime_error("no drawing for the button file " + file);
        add(folder, file, it->second);
    };
    // The lists are walked in this order, so a file named by several of them keeps its first place
    // in the output.
    for (const auto* list :
         {&ArtGlobals::mainButtonFileNames, &ArtGlobals::startButtonFileNames, &ArtGlobals::optionButtonFileNames,
          &ArtGlobals::hintButtonFileNames, &ArtGlobals::foundButtonFileNames, &ArtGlobals::gameOverButtonFileNames,
          &ArtGlobals::roomButtonFileNames}) {
        for (const auto& file : *list) addButton(ArtGlobals::buttonsDirectory, file);
    }

    // The hint rows' hovered looks, by cat name.
    const auto& hintRows = HintMenuGlobals::hintMenuButtonSpots(r);
    // The canvas takes the widest width and the tallest height across the hint rows, which may
    // come from different rows.
    Box canvas{0, 0, 0, 0};
    for (int row = 0; row < HintMenuGlobals::numberOfHintBoxes; ++row) {
        canvas.w = std::max(canvas.w, hintRows[row].width);
        canvas.h = std::max(canvas.h, hintRows[row].height);
    }
    const Box inner = layout::hintRowShape(r);
    const Box patch = layout::hintPatch(r);
    for (std::size_t i = 0; i < ArtGlobals::catNameButtonFileNames.size(); ++i) {
        const std::string name = MiscGlobals::catNames.at(i);
        // Cat-name file i is drawn with catNames[i], so the two lists must line up index by index.
        add(ArtGlobals::catNameDirectory, ArtGlobals::catNameButtonFileNames[i],
            {canvas, false, [inner, name, patch](Canvas& c) { widgets::hintRow(c, inner, name, true, patch); }});
    }

    // These files may already appear in a list above; add then skips them.
    addButton(ArtGlobals::buttonsDirectory, MainMenuGlobals::quitButtonFile);
    // Loaded directly by file name rather than through the catalogue.
    addButton(ArtGlobals::buttonsDirectory,
              StartMenuGlobals::startMenuButtonImageNames.at(StartMenuGlobals::checkMarkFileIndex));
    addButton(ArtGlobals::buttonsDirectory, OptionsMenuGlobals::toggleableOffArtName);
    addButton(ArtGlobals::buttonsDirectory, HintMenuGlobals::notHidingFile);
    for (const auto& stamp : GameOverGlobals::foundNotFoundStampFileList) {
        addButton(ArtGlobals::buttonsDirectory, stamp);
    }
    return pictures;
}

void writePicture(int artRes, const Picture& p, const Font& font, const std::filesystem::path& outDir) {
    // The canvas carries layout::unit(artRes), which the drawings multiply their line widths and
    // sizes by.
    Canvas canvas(p.width, p.height, p.opaque, font, layout::unit(artRes));
    p.draw(canvas);
    const auto file = outDir / p.id;
    // Ids can hold folder parts, so the folders are made before the PNG is written.
    std::filesystem::create_directories(file.parent_path());
    canvas.writePng(file);
}

}  // namespace assets
