/*
 * Keeps the menus in a static list indexed by menu number and switches the shown menu. setUp must
 * run first: it builds the text format and a plain Menu for every index. The initializers then
 * fill these menus, or replace the hint and found menus with their own subclasses. setCurrentMenu
 * shows a menu, then applies the extras each menu needs.
 */
#include "menus/managers/MenuManager.h"

#include <iterator>

#include "core/globals/MiscGlobals.h"
#include "core/helpers/SingleInstance.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "menus/helpers/menuHelpers/OptionsMenuMouseHelpers.h"
#include "platform/Error.h"
#include "platform/assets/Assets.h"

namespace managers {

using globals::MiscGlobals;

// Only getInstance may construct, by setting _allowInstantiation around the call; any other
// construction throws.
MenuManager::MenuManager() {
    if (!_allowInstantiation) {
        throw platform::Error("Error: Instantiation failed: Use MenuManager.getInstance() instead of new.");
    }
}

// The instance is kept by helpers::singleInstance.
MenuManager& MenuManager::getInstance() { return helpers::singleInstance<MenuManager>(); }

// Calling it again resets the current menu and discards every menu built so far, since the list is
// rebuilt with plain menus.
void MenuManager::setUp() {
    _defaultMenu = MiscGlobals::defaultMenu;
    _currentMenu = MiscGlobals::defaultMenu;

    // The font may be missing; the format then keeps the default font name of a fresh TextFormat.
    _defaultFont = platform::Assets::getFont(MiscGlobals::fontPathAndName);
    // Taken once: the size follows the art resolution of start-up, not later window changes.
    _defaultTextFormat = platform::TextFormat{};
    if (_defaultFont) _defaultTextFormat.font = _defaultFont->fontName();
    _defaultTextFormat.size = ArtManager::ofDisplayResolution(MiscGlobals::fontSizeList);
    _defaultTextFormat.bold = MiscGlobals::fontBold;

    // Index i of the list is menu i, so getMenu(i) and storeMenu rely on this order.
    MenuList.clear();
    _listCount = MiscGlobals::numberOfMenus;
    for (int i = 0; i < _listCount; ++i) MenuList.push_back(std::make_shared<menus::Menu>(i));
}

// An index with no menu does nothing: the current menu and the game state stay as they were.
void MenuManager::setCurrentMenu(int index, bool overlay) {
    const auto menu = getMenu(index);
    if (!menu) return;
    _currentMenu = index;
    // The menu is shown before the extras below. The start menu's marks must already be children
    // of the root when they are hidden by name.
    menu->setActive(overlay);
    GameManager::setGameState(MiscGlobals::menuState);

    if (index == MiscGlobals::mainMenu) {
        ArtManager::getInstance().addMiscMainMenuImagesToScreen();
    } else if (index == MiscGlobals::startMenu) {
        // Only the mark of the chosen difficulty stays; it is not touched here.
        _i = GameManager::getDificulty();
        // By difficulty: the marks of the two others, hidden in this order.
        static const char* const hiddenMarks[][2] = {
            {"check 6", "check 7"}, {"check 5", "check 7"}, {"check 5", "check 6"}};
        // A difficulty outside 0-2 hides nothing, leaving all three marks visible.
        if (_i >= 0 && _i < static_cast<int>(std::size(hiddenMarks))) {
            for (const char* name : hiddenMarks[_i]) menu->hideActavatedButton(name);
        }
    } else if (index == MiscGlobals::optionsMenu) {
        // A hover preview left behind by leaving the menu with Escape must not outlive the visit.
        helpers::menuHelpers::OptionsMenuMouseHelpers::showSwitchState();
    }
}

int MenuManager::getCurrentMenu() { return _currentMenu; }

const platform::TextFormat& MenuManager::getDefaultTextFormat() { return _defaultTextFormat; }

// Without a menu at index the lists are dropped; a std::nullopt argument leaves that list of the
// menu unchanged.
void MenuManager::setUpMenu(int index, std::optional<menus::Menu::ButtonList> buttons,
                            std::optional<menus::Menu::DisplayList> pictures,
                            std::optional<menus::Menu::DisplayList> activated) {
    if (const auto menu = getMenu(index)) {
        menu->setUpButtonsPlusPictures(std::move(buttons), std::move(pictures), std::move(activated));
    }
}

namespace {
// Stores the menu at its index, growing the list if setUp has not run.
void storeMenu(int index, std::shared_ptr<menus::Menu> menu) {
    // A negative index is ignored. A larger one pads the list with null entries, which getMenu
    // returns as nullptr.
    if (index < 0) return;
    auto& list = MenuManager::MenuList;
    if (index >= static_cast<int>(list.size())) list.resize(index + 1);
    list[index] = std::move(menu);
}
}  // namespace

// The menu is always new, so the hint boxes and dead buttons of a previous game do not carry over.
void MenuManager::setUpHintMenu(int index, menus::Menu::ButtonList buttons, menus::HintMenu::TextFieldList textFields) {
    auto menu = std::make_shared<menus::HintMenu>(index);
    menu->setUpTextFields(std::move(textFields));
    menu->setUpButtonsPlusPictures(std::move(buttons), std::nullopt, std::nullopt);
    storeMenu(index, std::move(menu));
}

// Like setUpHintMenu, but with a single text field, and the previous found menu is replaced.
void MenuManager::setUpFoundMenu(int index, menus::Menu::ButtonList buttons,
                                 std::shared_ptr<platform::TextField> textField) {
    auto menu = std::make_shared<menus::FoundMenu>(index);
    menu->setUpTextField(std::move(textField));
    menu->setUpButtonsPlusPictures(std::move(buttons), std::nullopt, std::nullopt);
    storeMenu(index, std::move(menu));
}

// Only the index changes; nothing is added to or removed from the screen.
void MenuManager::setToDefaultMenu() { _currentMenu = MiscGlobals::defaultMenu; }

// Null for any index outside the list, and also for a null entry left by storeMenu padding.
std::shared_ptr<menus::Menu> MenuManager::getMenu(int index) {
    if (index < 0 || index >= static_cast<int>(MenuList.size())) return nullptr;
    return MenuList[index];
}

}  // namespace managers
