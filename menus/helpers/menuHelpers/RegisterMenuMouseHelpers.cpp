/*
 * Registers the mouse handlers of all nine menu helper classes in a single call. Each class hands
 * its own qualified name to common::registerThree, which registers its three handlers under that
 * name.
 */
#include "menus/helpers/menuHelpers/RegisterMenuMouseHelpers.h"

#include "menus/helpers/menuHelpers/CreditsMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/FoundMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/GameOverMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/HelpMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/HintMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/MainMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/OptionsMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/QuitMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/StartMenuMouseHelpers.h"

namespace helpers::menuHelpers {

void registerMenuMouseHelpers() {
    // Each call registers under a different name, so no class overwrites another's entry.
    MainMenuMouseHelpers::registerHandlers();
    StartMenuMouseHelpers::registerHandlers();
    OptionsMenuMouseHelpers::registerHandlers();
    HintMenuMouseHelpers::registerHandlers();
    FoundMenuMouseHelpers::registerHandlers();
    GameOverMenuMouseHelpers::registerHandlers();
    HelpMenuMouseHelpers::registerHandlers();
    CreditsMenuMouseHelpers::registerHandlers();
    QuitMenuMouseHelpers::registerHandlers();
}

}  // namespace helpers::menuHelpers
