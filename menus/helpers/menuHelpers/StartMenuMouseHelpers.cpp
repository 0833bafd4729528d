/*
 * Handles the start menu's mouse events, where a button's row in startMenuButtonNames decides what
 * it does. Rows 0 to 4 choose which cats play, the following rows choose the difficulty, and the
 * later buttons are matched by name. Choices live in GameManager and are mirrored by check marks
 * named "check N" on the start menu. Each rule changes the game state and flips the matching marks
 * together so they keep agreeing. Roll-over highlights by row and draws the check-mark picture
 * itself for the difficulty buttons.
 */
#include "menus/helpers/menuHelpers/StartMenuMouseHelpers.h"

#include "core/globals/SoundGlobals.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "menus/helpers/menuHelpers/MenuHelperCommon.h"
#include "menus/managers/MenuManager.h"

namespace helpers::menuHelpers {

using globals::MiscGlobals;
using globals::SoundGlobals;
using globals::menuGlobals::StartMenuGlobals;
using managers::GameManager;
using managers::MenuManager;
using managers::SoundManager;

namespace {

// Buttons 0-4 are the cats' checks, 5-7 the difficulties' (the order of startMenuButtonNames).
constexpr int firstDifficultyButton = 5;

// Gives the start-menu rectangles for the current display size. Index i is the spot of row i.
const std::vector<platform::Rectangle>& spots() {
    return StartMenuGlobals::startMenuButtonSpots(managers::ArtManager::_displaySizeDef);
}

// Returns the row of a name, or -1. Both handlers return at once for -1, so unknown names do
// nothing.
int rowOf(const std::string& name) {
    const auto& names = StartMenuGlobals::startMenuButtonNames;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

// Marks share the button rows. For example, button 6 gives "check 6".
std::string checkMarkName(int button) { return "check " + std::to_string(button); }

// If getMenu returns no start menu, the mark is not flipped, while the game state may already have
// changed.
void toggleMark(int button) {
    if (const auto menu = MenuManager::getMenu(MiscGlobals::startMenu))
        menu->toggleActavatedButton(checkMarkName(button));
}

// The check mark itself as the highlight, where the button's own mark stands.
void checkMarkHighlight(int button) {
    // The highlight position is the button's spot, with the X correction added to x and the Y
    // correction subtracted from y, both converted by ofDisplayResolution.
    const auto& list = spots();
    if (button < 0 || button >= static_cast<int>(list.size())) return;
    const auto& r = list[button];
    managers::ArtManager::getInstance().changeCurrentSelectedButton(
        common::nameAt(StartMenuGlobals::startMenuButtonImageNames, StartMenuGlobals::checkMarkFileIndex),
        r.x + managers::ArtManager::ofDisplayResolution(StartMenuGlobals::checkMarkCorrectionX),
        r.y - managers::ArtManager::ofDisplayResolution(StartMenuGlobals::checkMarkCorrectionY));
}

// The last playing cat cannot be taken out.
void catRule(int cat) {
    // When the count is not 1, any cat flips. For example, with 3 playing, pressing an active cat
    // leaves 2.
    if (GameManager::getNumberOfCatsInGame() != 1) {
        GameManager::toggleActavateCat(cat);
        toggleMark(cat);
    } else if (!GameManager::isCatActive(cat)) {
        GameManager::actavateCat(cat);
        toggleMark(cat);
    }
    // Cat effects are read as consecutive values from GingerEffect, one per cat index. The effect
    // plays even when nothing changed.
    SoundManager::playSoundEffect(SoundGlobals::GingerEffect + cat);
}

void difficultyRule(int difficulty) {
    const int current = GameManager::getDificulty();
    // Pressing the difficulty already chosen returns early, so its mark is not flipped off.
    if (current == difficulty) return;
    // The old mark is turned off before the new one is turned on. For example, going from
    // difficulty 0 to 2 flips "check 5" and then "check 7".
    toggleMark(firstDifficultyButton + current);
    GameManager::getInstance().setDifficulty(difficulty);
    toggleMark(firstDifficultyButton + difficulty);
    SoundManager::playSoundEffect(SoundGlobals::SwitchOnEffect);
}

}  // namespace

void StartMenuMouseHelpers::menuButtonRollOver(platform::Event& event) {
    const std::string name = common::targetName(event);
    const int row = rowOf(name);
    if (row < 0) return;
    switch (row) {
        case 5:
        case 6:
        case 7:
            // The difficulty rows draw the check-mark picture at their mark's place instead of a
            // red button picture.
            checkMarkHighlight(row);
            break;
        case 8:
            common::highlight("Back Red", spots(), row);
            break;
        case 9:
            common::highlight("Play Red", spots(), row);
            break;
        case 10:
            // Row 10 uses its own name as the highlight picture.
            common::highlight(common::nameAt(StartMenuGlobals::startMenuButtonNames, row), spots(), row);
            break;
        case 11:
            common::highlight("Large Paw Red", spots(), row);
            break;
        default:
            break;  // the cats' checks show nothing
    }
}

void StartMenuMouseHelpers::menuButtonRollOut(platform::Event&) { common::removeHighlight(); }

void StartMenuMouseHelpers::menuButtonPressed(platform::Event& event) {
    const std::string name = common::targetName(event);
    const int row = rowOf(name);
    if (row < 0) return;
    // Cat rows come first, so the row itself is the cat index.
    if (row < firstDifficultyButton) {
        catRule(row);
    } else if (row < firstDifficultyButton + MiscGlobals::numberOfDifficultyLevels) {
        difficultyRule(row - firstDifficultyButton);
    } else if (name == "Back") {
        MenuManager::getInstance().setCurrentMenu(MiscGlobals::mainMenu);
    } else if (name == "Play") {
        GameManager::getInstance().playGame();
    } else if (name == common::makerButtonName) {
        common::openCompanySite();
    } else if (name == "Test Help") {
        MenuManager::getInstance().setCurrentMenu(MiscGlobals::HelpMenu);
    }
}

void StartMenuMouseHelpers::registerHandlers() {
    common::registerThree<StartMenuMouseHelpers>("helpers.menuHelpers.StartMenuMouseHelpers");
}

}  // namespace helpers::menuHelpers
