/*
 * Sets up what lasts the whole run, in a fixed order: player, cats and the menu manager, then the
 * six lasting menus, then the rooms. It then clears the screen, starts the main song and shows the
 * main menu.
 */
#include "core/initializers/PreGameInitalizer.h"

#include "core/globals/MiscGlobals.h"
#include "core/globals/SoundGlobals.h"
#include "core/initializers/InitalizeCats.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "menus/initializers/InitalizeCreditsMenu.h"
#include "menus/initializers/InitalizeHelpMenu.h"
#include "menus/initializers/InitalizeMainMenu.h"
#include "menus/initializers/InitalizeOptionsMenu.h"
#include "menus/initializers/InitalizeQuitMenu.h"
#include "menus/initializers/InitalizeStartMenu.h"
#include "menus/managers/MenuManager.h"
#include "rooms/initializers/InitalizeRooms.h"

namespace initializers {

void PreGameInitalizer::InitializeAssistsBeforeGameIsInitalized() {
    managers::GameManager::getInstance().setUpPlayer();
    // The cats are built from the current cats-in-game count, which must therefore be set before
    // this runs.
    InitalizeCats::initalizeCats();
    // The menu manager's setUp comes before any of the menu builders below.
    managers::MenuManager::getInstance().setUp();

    InitalizeMainMenu::initalizeMainMenu();
    InitalizeStartMenu::initalizeStartMenu();
    InitalizeOptionsMenu::initalizeOptionsMenu();
    InitalizeHelpMenu::initalizeHelpMenu();
    InitalizeCreditsMenu::initalizeCreditsMenu();
    InitalizeQuitMenu::initalizeQuitMenu();

    InitalizeRooms::setUpRooms();

    // The screen is wiped before the main menu is made current, so nothing from setup stays drawn
    // under it.
    managers::GameManager::clearScreen();
    managers::SoundManager::playSong(globals::SoundGlobals::ProwlSong);
    managers::MenuManager::getInstance().setCurrentMenu(globals::MiscGlobals::mainMenu);
}

}  // namespace initializers
