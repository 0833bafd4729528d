/*
 * Builds, in order, the hint, found and game-over menus that are made again for each game.
 */
#include "core/initializers/InitializeGame.h"

#include "menus/initializers/InitalizeFoundMenu.h"
#include "menus/initializers/InitalizeGameOverMenu.h"
#include "menus/initializers/InitalizeHintMenu.h"

namespace initializers {

void InitializeGame::InitializeGameObjects() {
    InitalizeHintMenu::initalizeHintMenu();
    InitalizeFoundMenu::initalizeFoundMenu();
    InitalizeGameOverMenu::initalizeGameOverMenu();
}

}  // namespace initializers
