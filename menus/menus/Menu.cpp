/*
 * Base for every menu: it holds optional lists of buttons, pictures and activated marks. setActive
 * draws the menu's picture through ArtManager and enters the menu state. It then puts the three
 * lists on the root container in that order. Marks are shown, hidden or toggled by their name on
 * the root, not through the lists. The hint and found operations throw here and are overridden by
 * the menus that have them.
 */
#include "menus/menus/Menu.h"

#include "core/Main.h"
#include "core/globals/MiscGlobals.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "platform/Error.h"

namespace menus {

namespace {

// The child of the root container bearing the name, or null (no root, no name, no such child).
// An empty name is no name: it must not pick whichever unnamed child comes first.
std::shared_ptr<platform::DisplayObject> childOnScreen(const std::string& name) {
    if (!Main::Instance || name.empty()) return nullptr;
    return Main::Instance->getChildByName(name);
}

// Throws platform::Error naming the menu index and the operation, so a call made on the wrong menu
// shows up at once.
[[noreturn]] void noSuchOperation(int menuIndex, const char* operation) {
    throw platform::Error("Menu " + std::to_string(menuIndex) + " has no operation " + operation);
}

}  // namespace

Menu::Menu(int index) : _menuIndex(index) {}

void Menu::setUpButtonsPlusPictures(std::optional<ButtonList> buttons, std::optional<DisplayList> pictures,
                                    std::optional<DisplayList> activated) {
    // Each list is replaced only when given; an empty list given still replaces the old one.
    if (buttons) _buttonList = std::move(buttons);
    if (pictures) _pictureList = std::move(pictures);
    if (activated) _actavatedButtonList = std::move(activated);
}

void Menu::addToScreen(const std::shared_ptr<platform::DisplayObject>& object) {
    if (object && Main::Instance) Main::Instance->addChild(object);
}

void Menu::showMenuPicture(bool overlay) const {
    auto& art = managers::ArtManager::getInstance();
    if (overlay) {
        art.showOverlayMenu(_menuIndex);
    } else {
        art.changeCurrentMenu(_menuIndex, true);
    }
}

void Menu::setActive(bool overlay) {
    showMenuPicture(overlay);
    // After the picture: the overlay's background was chosen by the state before this call.
    managers::GameManager::setGameState(globals::MiscGlobals::menuState);
    // The order sets the stacking: marks are added last and so lie above the pictures and buttons.
    addAllToScreen(_buttonList);
    addAllToScreen(_pictureList);
    addAllToScreen(_actavatedButtonList);
}

void Menu::actavateButtons(std::optional<DisplayList> list) {
    if (list) _actavatedButtonList = std::move(list);
}

void Menu::hideActavatedButton(const std::string& name) {
    // Only the first child of the root with that name is changed.
    if (auto child = childOnScreen(name)) child->setVisible(false);
}

void Menu::showActavatedButton(const std::string& name) {
    if (auto child = childOnScreen(name)) child->setVisible(true);
}

void Menu::toggleActavatedButton(const std::string& name) {
    if (auto child = childOnScreen(name)) child->setVisible(!child->visible());
}

// _listCount holds the size of the latest list appended, not the total. Example: appending 3 and
// then 2 pictures leaves 5 in the list and _listCount at 2.
void Menu::addPicturesToList(const DisplayList& list) {
    if (!_pictureList) _pictureList.emplace();
    _pictureList->insert(_pictureList->end(), list.begin(), list.end());
    _listCount = static_cast<int>(list.size());
}

// The base versions always throw; only the hint menu and the found menu override them.
void Menu::setCostText(const std::string&) { noSuchOperation(_menuIndex, "setCostText"); }
void Menu::setHint(int, const std::string&) { noSuchOperation(_menuIndex, "setHint"); }
void Menu::setFoundDiscription(int, const std::string&) { noSuchOperation(_menuIndex, "setFoundDiscription"); }
void Menu::setText(const std::string&) { noSuchOperation(_menuIndex, "setText"); }

}  // namespace menus
