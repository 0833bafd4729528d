/*
 * Loads the game's pictures at the current art resolution into four lists (cats, rooms, menus,
 * buttons), scales and places them for the stage, and composes screens by stacking pictures on
 * Main's children. It also gives the runtime's picture store the already cached pictures for the
 * screens one or two clicks away. All of its state is static and shared. updateDisplayScale sets
 * the scale, art resolution and draw offset, which setUpArt, placeAt and toScreen then read, so a
 * catalogue loaded earlier keeps the resolution that was current at the time. The change and
 * overlay calls keep _currentRoom, _currentMenu and _background in step.
 */
#include "core/managers/ArtManager.h"

#include <algorithm>
#include <cstddef>

#include "core/Main.h"
#include "core/globals/MiscGlobals.h"
#include "core/helpers/HelperFunctions.h"
#include "core/helpers/SingleInstance.h"
#include "core/managers/GameManager.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/OptionsMenuGlobals.h"
#include "menus/globals/menuGlobals/QuitMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "platform/Error.h"
#include "platform/app/Runtime.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PictureCache.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "rooms/globals/RoomGlobals.h"
#include "rooms/managers/RoomManager.h"

namespace managers {

using globals::ArtGlobals;
using globals::MiscGlobals;
using globals::RoomGlobals;
using namespace globals::menuGlobals;

namespace {

using Names = std::vector<std::string>;

// One list of the button walk: its files, the names its pictures get, and its folder.
struct ButtonList {
    // These refer to the global tables themselves, so the walk list below holds no copies and
    // stays valid for the whole run.
    const Names& files;
    const Names& names;
    const std::string& folder;
};

// Built once on first call; the order of this list is the order the button walk loads them into
// _menuButtonImageList.
const std::vector<ButtonList>& buttonWalk() {
    static const std::vector<ButtonList> lists = {
        {ArtGlobals::mainButtonFileNames, MainMenuGlobals::mainMenuButtonNames, ArtGlobals::buttonsDirectory},
        {ArtGlobals::startButtonFileNames, StartMenuGlobals::startMenuButtonImageNames, ArtGlobals::buttonsDirectory},
        {ArtGlobals::optionButtonFileNames, OptionsMenuGlobals::optionsMenuButtonImageNames,
         ArtGlobals::buttonsDirectory},
        {ArtGlobals::hintButtonFileNames, HintMenuGlobals::hintMenuButtonImageNames, ArtGlobals::buttonsDirectory},
        {ArtGlobals::foundButtonFileNames, FoundMenuGlobals::foundMenuButtonImageNames, ArtGlobals::buttonsDirectory},
        {ArtGlobals::gameOverButtonFileNames, GameOverGlobals::gameOverMenuButtonImageNames,
         ArtGlobals::buttonsDirectory},
        {ArtGlobals::roomButtonFileNames, RoomGlobals::roomButtonNames, ArtGlobals::buttonsDirectory},
        {ArtGlobals::catNameButtonFileNames, MiscGlobals::catNames, ArtGlobals::catNameDirectory},
    };
    return lists;
}

// A picture of the current art resolution, named; without its file it has no image but
// keeps its name and place.
ArtManager::Picture loadPicture(const std::string& folder, const std::string& file, const std::string& name) {
    // The default-less call passes the folder explicitly, so cat, room, menu and cat-name pictures
    // come from their own directories rather than the buttons folder.
    auto picture = helpers::HelperFunctions::getBitmapFromAssets(file, folder);
    picture->setName(name);
    return picture;
}

// Returns a reference to a static empty string past the end, so a file with no matching name still
// loads, with an empty name.
const std::string& nameAt(const Names& names, std::size_t i) {
    static const std::string none;
    return i < names.size() ? names[i] : none;
}

template <typename T>
const T* entryAt(const std::vector<T>& list, int i) {
    // Returns nullptr for a negative or too-large index, letting callers ignore bad room or menu
    // numbers rather than index out of range.
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[i] : nullptr;
}

// Returns the first picture with that name, or nullptr; later duplicates are not reachable through
// it.
ArtManager::Picture findByName(const ArtManager::PictureList& list, const std::string& name) {
    for (const auto& picture : list) {
        if (picture && picture->name() == name) return picture;
    }
    return nullptr;
}

// The stage container is Main's instance; it is null after a reset or before Main exists, and
// adding then does nothing.
platform::DisplayObjectContainer* screen() { return Main::Instance.get(); }

void addOnTop(const ArtManager::Picture& picture) {
    // Adding at index numChildren puts the picture on top of everything already shown.
    if (auto* s = screen(); s && picture) s->addChildAt(picture, s->numChildren());
}

void placePicture(const ArtManager::Picture& picture, double x, double y) {
    if (picture) ArtManager::placeAt(*picture, x, y);
}

}  // namespace

ArtManager& ArtManager::getInstance() { return helpers::singleInstance<ArtManager>(); }

ArtManager::ArtManager() {
    if (!_allowInstantiation) {
        throw platform::Error("Error: Instantiation failed: Use ArtManager.getInstance() instead of new.");
    }
}

// ---------------------------------------------------------------- catalogue

void ArtManager::setUpArt() {
    // Each list is cleared first, so calling setUpArt again reloads the pictures instead of
    // appending duplicates.
    _enemyImageList.clear();
    for (std::size_t i = 0; i < ArtGlobals::catFileNames.size(); ++i) {
        // Cat pictures take the start-menu picture names, which is what getEnemyPicture and
        // addEnemyToScreen later search by.
        _enemyImageList.push_back(loadPicture(ArtGlobals::catsDirectory, ArtGlobals::catFileNames[i],
                                              nameAt(StartMenuGlobals::startMenuPictureNames, i)));
    }
    _roomImageList.clear();
    for (std::size_t i = 0; i < ArtGlobals::roomFileNames.size(); ++i) {
        _roomImageList.push_back(
            loadPicture(ArtGlobals::roomsDirectory, ArtGlobals::roomFileNames[i], nameAt(RoomGlobals::roomNames, i)));
    }
    _menuImageList.clear();
    for (std::size_t i = 0; i < ArtGlobals::menuFileNames.size(); ++i) {
        _menuImageList.push_back(
            loadPicture(ArtGlobals::menusDirectory, ArtGlobals::menuFileNames[i], nameAt(MiscGlobals::menuNames, i)));
    }

    // The button walk: list after list, each next list being the one after the first whose
    // entry at the same index holds the file just loaded.
    _menuButtonImageList.clear();
    // The next list is found as m + 1, where m is the first list whose file at the same last index
    // equals the file just loaded. With distinct tables this gives m == current, so the walk goes
    // 0, 1, 2 and so on. For example, at list 0 with 3 files, files[2] matches in list 0 itself,
    // so next is 1. The last list is never tested as m, so reaching it leaves next at the end and
    // stops the walk.
    const auto& lists = buttonWalk();
    std::size_t current = 0;
    while (current < lists.size()) {
        const ButtonList& list = lists[current];
        // _listCount and _j are shared statics, reused here as the loop bound and counter.
        _listCount = static_cast<int>(list.files.size());
        for (_j = 0; _j < _listCount; ++_j) {
            _menuButtonImageList.push_back(loadPicture(list.folder, list.files[_j], nameAt(list.names, _j)));
        }
        // An empty list stops the walk, and any lists after it are not loaded.
        if (_listCount == 0) break;
        const std::string& last = list.files[_listCount - 1];
        std::size_t next = lists.size();
        for (std::size_t m = 0; m + 1 < lists.size(); ++m) {
            const Names& files = lists[m].files;
            if (_listCount - 1 < static_cast<int>(files.size()) && files[_listCount - 1] == last) {
                next = m + 1;
                break;
            }
        }
        // Only ever forward, so a walk over odd tables still ends.
        if (next <= current) break;
        current = next;
    }

    // The quit picture is added after the first scaling pass, so setPictureScale runs again at the
    // end to scale it too.
    peformScaleRelatedUpdates();
    setUpMiscMainMenuImages();
    setPictureScale();
}

void ArtManager::setUpMiscMainMenuImages() {
    auto quit = loadPicture(ArtGlobals::buttonsDirectory, MainMenuGlobals::quitButtonFile,
                            MainMenuGlobals::quitButtonImageName);
    const auto& spot = ofDisplayResolution(MainMenuGlobals::quitButtonSpotList);
    placePicture(quit, spot.x, spot.y);
    _menuButtonImageList.push_back(quit);
    // getButtonIndex falls back to 0 when no button has the quit name, so the index would then
    // point at the first button.
    _quitImageIndex = getButtonIndex(MainMenuGlobals::quitButtonImageName);
}

ArtManager::Picture ArtManager::getButton(const std::string& name) { return findByName(_menuButtonImageList, name); }

// A missing name and the first button both give 0; the two cannot be told apart from the result.
int ArtManager::getButtonIndex(const std::string& name) {
    for (std::size_t i = 0; i < _menuButtonImageList.size(); ++i) {
        if (_menuButtonImageList[i] && _menuButtonImageList[i]->name() == name) return static_cast<int>(i);
    }
    return 0;
}

ArtManager::Picture ArtManager::getEnemyPicture(const std::string& name) { return findByName(_enemyImageList, name); }

// ---------------------------------------------------------------- composition

void ArtManager::addMiscMainMenuImagesToScreen() {
    // The index is bounds-checked, so an empty button list adds nothing.
    if (const auto* quit = entryAt(_menuButtonImageList, _quitImageIndex)) addOnTop(*quit);
}

// The loop does not stop at the first match, so every cat picture carrying that name is moved and
// brought to the top.
void ArtManager::addEnemyToScreen(const std::string& name, double x, double y) {
    for (const auto& picture : _enemyImageList) {
        if (picture && picture->name() == name) {
            placePicture(picture, x, y);
            addOnTop(picture);
        }
    }
}

// An out-of-range room changes nothing. Otherwise the old background gets its alpha back and is
// forgotten, the room becomes current and is renamed, and its next screens are announced. Only
// with clear is the screen wiped and the room drawn; without it the room is just recorded.
void ArtManager::changeCurrentRoom(int room, bool clear) {
    const auto* picture = entryAt(_roomImageList, room);
    if (!picture) return;
    removeBackground();
    _currentRoom = *picture;
    if (_currentRoom) _currentRoom->setName(nameAt(RoomGlobals::roomNames, static_cast<std::size_t>(room)));
    announceNextScreens({true, room});
    if (clear) {
        GameManager::clearScreen();
        addOnTop(_currentRoom);
    }
}

// Same steps as changeCurrentRoom, applied to the menu list and _currentMenu.
void ArtManager::changeCurrentMenu(int menu, bool clear) {
    const auto* picture = entryAt(_menuImageList, menu);
    if (!picture) return;
    removeBackground();
    _currentMenu = *picture;
    if (_currentMenu) _currentMenu->setName(nameAt(MiscGlobals::menuNames, static_cast<std::size_t>(menu)));
    announceNextScreens({false, menu});
    if (clear) {
        GameManager::clearScreen();
        addOnTop(_currentMenu);
    }
}

// Unlike changeCurrentMenu, this keeps what was behind the overlay. The screen is cleared, the
// background is chosen and drawn first, and then the new menu is put on top. setBackground runs
// before _currentMenu is replaced, so in menu state the background is the menu that was showing.
void ArtManager::showOverlayMenu(int menu) {
    const auto* picture = entryAt(_menuImageList, menu);
    if (!picture) return;
    GameManager::clearScreen();
    setBackground();
    addOnTop(_background);
    _currentMenu = *picture;
    if (_currentMenu) _currentMenu->setName(nameAt(MiscGlobals::menuNames, static_cast<std::size_t>(menu)));
    announceNextScreens({false, menu});
    addOnTop(_currentMenu);
}

// In menu state the background is the current menu picture; otherwise it is the picture of the
// room manager's current room, or null when that index is out of range.
void ArtManager::setBackground(double alpha) {
    if (GameManager::getGameState() == MiscGlobals::menuState) {
        _background = _currentMenu;
    } else {
        const auto* room = entryAt(_roomImageList, RoomManager::getCurrentRoom());
        _background = room ? *room : nullptr;
    }
    if (_background) _background->setAlpha(alpha);
}

void ArtManager::resetBackgroundAlpha() {
    if (_background) _background->setAlpha(ArtGlobals::normalAlpha);
}

// The alpha is restored before the reference is dropped, so a picture shown again later is not
// left at the background alpha.
void ArtManager::removeBackground() {
    if (_background) {
        resetBackgroundAlpha();
        _background = nullptr;
    }
}

// Only the first button with that name is recorded, moved to the design point, and, when add is
// true, drawn on top; an unknown name leaves the record unchanged.
void ArtManager::changeCurrentSelectedButton(const std::string& name, double x, double y, bool add) {
    for (std::size_t i = 0; i < _menuButtonImageList.size(); ++i) {
        const auto& picture = _menuButtonImageList[i];
        if (!picture || picture->name() != name) continue;
        _currentButtonSelectedIndex = static_cast<int>(i);
        _currentSelectedButton = picture;
        placePicture(picture, x, y);
        if (add) addOnTop(picture);
        return;
    }
}

void ArtManager::removeCurrentSelectedButton() {
    auto* s = screen();
    if (!_currentSelectedButton || !s) return;
    // Looked up by name: a hit area bearing the button's name counts too (the record is then
    // dropped while the picture, not being a child, stays where it is).
    if (!s->getChildByName(_currentSelectedButton->name())) return;
    // The record is cleared only after a removal attempt; if the name check above fails, the
    // record stays.
    s->removeChild(_currentSelectedButton);
    _currentSelectedButton = nullptr;
}

std::string ArtManager::getCurrentSelectedButtonName() {
    return _currentSelectedButton ? _currentSelectedButton->name() : std::string();
}

// Only as many cats are placed as there are both pictures and spots, so a shorter list leaves the
// extra pictures where they were.
void ArtManager::resetEnemyPicturePositions() {
    _tempPositionList = StartMenuGlobals::startMenuPictureSpots(_displaySizeDef);
    _listCount = static_cast<int>(std::min(_enemyImageList.size(), _tempPositionList.size()));
    for (int i = 0; i < _listCount; ++i)
        placePicture(_enemyImageList[i], _tempPositionList[i].x, _tempPositionList[i].y);
}

// ---------------------------------------------------------------- display scale

double ArtManager::calculateDisplayScale() {
    // Picks the art resolution from the stage height and stores it, then fits the design size into
    // the stage by the smaller of the two ratios. For example, a 1200×600 stage with an 800×600
    // design gives min(600/600, 1200/800) = 1.0, so the width does not stretch it past the height.
    auto& stage = platform::Runtime::current().stage();
    const int height = stage.stageHeight();
    const int width = stage.stageWidth();
    const auto& heights = ArtGlobals::sizeHeightMinimum;
    const auto& widths = ArtGlobals::sizeWidthMinimum;
    const int index = sizeDefForHeight(height);
    _displaySizeDef = index;
    return std::min(static_cast<double>(height) / ArtGlobals::ofArtResolution(heights, index),
                    static_cast<double>(width) / ArtGlobals::ofArtResolution(widths, index));
}

// Thresholds are checked from high down, and any height below the medium minimum falls to low.
int ArtManager::sizeDefForHeight(int height) {
    const auto& heights = ArtGlobals::sizeHeightMinimum;
    if (height >= heights[ArtGlobals::highSizeDef]) return ArtGlobals::highSizeDef;
    if (height >= heights[ArtGlobals::medSizeDef]) return ArtGlobals::medSizeDef;
    return ArtGlobals::lowSizeDef;
}

// The cache budget is sized from the design width and height of that art resolution.
std::size_t ArtManager::pictureBudget(int sizeDef) {
    return platform::PictureCache::budgetFor(ArtGlobals::ofArtResolution(ArtGlobals::sizeWidthMinimum, sizeDef),
                                             ArtGlobals::ofArtResolution(ArtGlobals::sizeHeightMinimum, sizeDef));
}

// Lists the asset ids a screen draws. For a room, that is the room picture plus the room buttons.
// For a menu, it is the menu picture plus that menu's buttons and extras. An out-of-range index
// skips the background picture but still goes through the switch.
std::vector<std::string> ArtManager::screenPictureIds(Screen screen, int sizeDef) {
    std::vector<std::string> ids;
    auto add = [&](const std::string& folder, const Names& files) {
        for (const auto& file : files) ids.push_back(ArtGlobals::pictureId(sizeDef, folder, file));
    };
    const std::string& buttons = ArtGlobals::buttonsDirectory;
    if (screen.room) {
        if (const auto* file = entryAt(ArtGlobals::roomFileNames, screen.index))
            ids.push_back(ArtGlobals::pictureId(sizeDef, ArtGlobals::roomsDirectory, *file));
        add(buttons, ArtGlobals::roomButtonFileNames);
        return ids;
    }
    if (const auto* file = entryAt(ArtGlobals::menuFileNames, screen.index))
        ids.push_back(ArtGlobals::pictureId(sizeDef, ArtGlobals::menusDirectory, *file));
    switch (screen.index) {
        case MiscGlobals::mainMenu:
            add(buttons, ArtGlobals::mainButtonFileNames);
            add(buttons, {MainMenuGlobals::quitButtonFile});
            break;
        case MiscGlobals::startMenu:
            add(buttons, ArtGlobals::startButtonFileNames);
            add(ArtGlobals::catsDirectory, ArtGlobals::catFileNames);
            add(ArtGlobals::catNameDirectory, ArtGlobals::catNameButtonFileNames);
            break;
        case MiscGlobals::optionsMenu:
            add(buttons, ArtGlobals::optionButtonFileNames);
            break;
        case MiscGlobals::hintMenu:
            add(buttons, ArtGlobals::hintButtonFileNames);
            add(buttons, {HintMenuGlobals::notHidingFile});
            break;
        case MiscGlobals::foundMenu:
            add(buttons, ArtGlobals::foundButtonFileNames);
            break;
        case MiscGlobals::GameOverMenu:
            add(buttons, ArtGlobals::gameOverButtonFileNames);
            add(buttons, GameOverGlobals::foundNotFoundStampFileList);
            break;
        default:
            break;
    }
    return ids;
}

// A room leads to each door target that is not negative, plus the hint, help and found menus.
// Menus have fixed lists: the found menu leads nowhere, and any menu not named here leads back to
// the main menu.
std::vector<ArtManager::Screen> ArtManager::screensOneClickAway(Screen screen) {
    if (screen.room) {
        std::vector<Screen> next;
        const int doors = static_cast<int>(RoomGlobals::doorNames(screen.index).size());
        for (int d = 0; d < doors; ++d) {
            const int target = RoomGlobals::doorLeadsTo(screen.index, d);
            if (target >= 0) next.push_back({true, target});
        }
        next.push_back({false, MiscGlobals::hintMenu});
        next.push_back({false, MiscGlobals::HelpMenu});
        next.push_back({false, MiscGlobals::foundMenu});
        return next;
    }
    switch (screen.index) {
        case MiscGlobals::mainMenu:
            return {{false, MiscGlobals::startMenu},
                    {false, MiscGlobals::optionsMenu},
                    {false, MiscGlobals::CreditsMenu},
                    {false, MiscGlobals::QuitMenu}};
        case MiscGlobals::startMenu:
            return {{true, RoomGlobals::defaultStartingRoom},
                    {false, MiscGlobals::HelpMenu},
                    {false, MiscGlobals::mainMenu}};
        case MiscGlobals::hintMenu:
            return {{false, MiscGlobals::QuitMenu}};
        case MiscGlobals::GameOverMenu:
            return {{false, MiscGlobals::mainMenu}, {false, MiscGlobals::startMenu}};
        case MiscGlobals::foundMenu:
            return {};
        default:
            return {{false, MiscGlobals::mainMenu}};
    }
}

// Ids are kept in order and without duplicates, so pictures shared by several screens appear once,
// and nearer screens come first.
std::vector<std::string> ArtManager::nextPictureIds(Screen screen, int sizeDef) {
    std::vector<std::string> ids;
    auto add = [&](Screen next) {
        for (auto& id : screenPictureIds(next, sizeDef)) {
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
        }
    };
    const auto near = screensOneClickAway(screen);
    for (const Screen& next : near) add(next);
    // Then the screens a click further, so that a second click right after the first finds its
    // screen ready too (Start, then Play).
    for (const Screen& next : near) {
        for (const Screen& further : screensOneClickAway(next)) {
            // Going back to the starting screen is skipped. For example, main leads to start, and
            // start leads back to main, which is left out.
            if (!(further == screen)) add(further);
        }
    }
    return ids;
}

// Does nothing when no runtime exists. Only pictures already in the asset cache with a decoded
// image are passed on; the rest of the ids are not loaded here.
void ArtManager::announceNextScreens(Screen screen) {
    if (!platform::Runtime::exists()) return;
    std::vector<std::shared_ptr<platform::Image>> pictures;
    for (const auto& id : nextPictureIds(screen, _displaySizeDef)) {
        // Only pictures the game holds already: asking for others would load them.
        if (auto data = platform::Assets::cachedBitmapData(id); data && data->image())
            pictures.push_back(data->image());
    }
    platform::Runtime::current().pictures().setNext(pictures);
}

// Computes the id from the given height alone, without touching the stored resolution; an
// out-of-range menu gives an empty id.
std::string ArtManager::menuPictureId(int menu, int stageHeight) {
    const auto& files = ArtGlobals::menuFileNames;
    if (menu < 0 || menu >= static_cast<int>(files.size())) return {};
    return ArtGlobals::pictureId(sizeDefForHeight(stageHeight), ArtGlobals::menusDirectory, files[menu]);
}

// The draw offset centres the scaled design area on the stage. For example, a 1000-wide stage with
// an 800-wide design at scale 1 gives an x offset of (1000 - 800) / 2 = 100.
void ArtManager::updateDisplayScale() {
    _displayScale = calculateDisplayScale();
    platform::Runtime::current().pictures().setBudget(pictureBudget(_displaySizeDef));
    auto& stage = platform::Runtime::current().stage();
    const double s = _displayScale;
    const int designWidth = ofDisplayResolution(ArtGlobals::sizeWidthMinimum);
    const int designHeight = ofDisplayResolution(ArtGlobals::sizeHeightMinimum);
    _drawOffset =
        platform::Point{(stage.stageWidth() - designWidth * s) * 0.5, (stage.stageHeight() - designHeight * s) * 0.5};
}

// Scaling comes before offsets, so placements below use pictures at their final size.
void ArtManager::peformScaleRelatedUpdates() {
    setPictureScale();
    setRoomAndMenuOffset();
}

void ArtManager::setPictureScale() {
    for (const PictureList* list : {&_enemyImageList, &_roomImageList, &_menuImageList, &_menuButtonImageList}) {
        for (const auto& picture : *list) {
            if (picture) scaleToDisplay(*picture);
        }
    }
}

// Room pictures and most menus sit at the draw offset. The found and quit menus are instead placed
// at their own design boxes, converted through toScreen.
void ArtManager::setRoomAndMenuOffset() {
    for (const auto& picture : _roomImageList) {
        if (!picture) continue;
        picture->setX(_drawOffset.x);
        picture->setY(_drawOffset.y);
    }
    for (std::size_t i = 0; i < _menuImageList.size(); ++i) {
        const auto& picture = _menuImageList[i];
        if (!picture) continue;
        const platform::Rectangle* box = nullptr;
        if (static_cast<int>(i) == MiscGlobals::foundMenu) {
            box = &ofDisplayResolution(FoundMenuGlobals::foundMenuPositionList);
        } else if (static_cast<int>(i) == MiscGlobals::QuitMenu) {
            box = &ofDisplayResolution(QuitMenuGlobals::quitMenuPositionList);
        }
        if (box) {
            placePicture(picture, box->x, box->y);
        } else {
            picture->setX(_drawOffset.x);
            picture->setY(_drawOffset.y);
        }
    }
}

double ArtManager::getDisplayScale() { return _displayScale; }

int ArtManager::getDisplaySizeDef() { return _displaySizeDef; }

platform::Point ArtManager::getDrawOffset() { return _drawOffset; }

// Design coordinates are scaled, then shifted by the offset. For example, x = 10 at scale 2 with
// offset 50 gives 70.
platform::Point ArtManager::toScreen(double x, double y) {
    return {x * _displayScale + _drawOffset.x, y * _displayScale + _drawOffset.y};
}

// The same factor is used on both axes, so pictures keep their design proportions.
void ArtManager::scaleToDisplay(platform::DisplayObject& object) {
    object.setScaleX(_displayScale);
    object.setScaleY(_displayScale);
}

void ArtManager::placeAt(platform::DisplayObject& object, double x, double y) {
    const platform::Point p = toScreen(x, y);
    object.setX(p.x);
    object.setY(p.y);
}

}  // namespace managers
