#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "menus/menus/FoundMenu.h"
#include "menus/menus/HintMenu.h"
#include "menus/menus/Menu.h"
#include "platform/text/Font.h"
#include "platform/text/TextFormat.h"

namespace managers {

// Owns the nine menus, shows one of them at a time and holds the one text format of the game.
class MenuManager {
public:
    // Throws platform::Error unless called from getInstance().
    MenuManager();
    virtual ~MenuManager() = default;

    static MenuManager& getInstance();

    // Once at start-up, after the art resolution is known: the text format and nine plain menus.
    virtual void setUp();
    // Shows menu index (0-8); overlay lays it over a dimmed picture of what was showing.
    virtual void setCurrentMenu(int index, bool overlay = false);

    static int getCurrentMenu();
    static const platform::TextFormat& getDefaultTextFormat();
    static void setUpMenu(int index, std::optional<menus::Menu::ButtonList> buttons,
                          std::optional<menus::Menu::DisplayList> pictures,
                          std::optional<menus::Menu::DisplayList> activated);
    // A new hint menu at index, replacing the menu there.
    static void setUpHintMenu(int index, menus::Menu::ButtonList buttons, menus::HintMenu::TextFieldList textFields);
    // A new found menu at index, replacing the menu there.
    static void setUpFoundMenu(int index, menus::Menu::ButtonList buttons,
                               std::shared_ptr<platform::TextField> textField);
    // Records the main menu as current without touching the screen (a room takes it).
    static void setToDefaultMenu();
    // The menu at index, or nullptr when there is none.
    static std::shared_ptr<menus::Menu> getMenu(int index);

    std::shared_ptr<platform::Font> _defaultFont;

    static inline bool _allowInstantiation = false;
    static inline std::unique_ptr<MenuManager> _instance;
    // The nine menus by menu index; empty before setUp.
    static inline std::vector<std::shared_ptr<menus::Menu>> MenuList;
    static inline int _currentMenu = 0;
    static inline int _defaultMenu = 0;
    static inline int _i = 0;
    static inline int _listCount = 0;
    static inline platform::TextFormat _defaultTextFormat;
};

}  // namespace managers
