/*
 * Handles the options menu's mouse events and keeps three off marks on that menu in line with
 * SoundManager's sound, music and effects flags. A shown mark means its switch is off. Music and
 * effects also read as off while sound is off. Roll-over previews what a press would change,
 * roll-out restores the resting display, and a press toggles a flag through SoundManager and then
 * sets the marks. The marks are reached through MenuManager::getMenu, so nothing is done to them
 * when that returns no menu.
 */
#include "menus/helpers/menuHelpers/OptionsMenuMouseHelpers.h"

#include "core/globals/SoundGlobals.h"
#include "core/managers/SoundManager.h"
#include "menus/globals/menuGlobals/OptionsMenuGlobals.h"
#include "menus/helpers/menuHelpers/MenuHelperCommon.h"
#include "menus/managers/MenuManager.h"

namespace helpers::menuHelpers {

using globals::MiscGlobals;
using globals::SoundGlobals;
using globals::menuGlobals::OptionsMenuGlobals;
using managers::MenuManager;
using managers::SoundManager;

namespace {

// Off marks (a mark shown means off), by switch: 0 sound, 1 music, 2 effects.
constexpr int soundMark = 0;
constexpr int musicMark = 1;
constexpr int effectsMark = 2;

const std::string soundSwitch = "Sound On/Off";
const std::string musicSwitch = "Music On/Off";
const std::string effectsSwitch = "Effects On/Off";

// Mark names carry the switch number. For example, musicMark 1 gives "toggle 1".
std::string markName(int mark) { return "toggle " + std::to_string(mark); }

// One body serves show, hide and flip. The member-function pointer picks which Menu method runs on
// the named mark.
template <void (menus::Menu::*op)(const std::string&)>
void onMark(int mark) {
    if (const auto menu = MenuManager::getMenu(MiscGlobals::optionsMenu)) ((*menu).*op)(markName(mark));
}
void show(int mark) { onMark<&menus::Menu::showActavatedButton>(mark); }
void hide(int mark) { onMark<&menus::Menu::hideActavatedButton>(mark); }
void flip(int mark) { onMark<&menus::Menu::toggleActavatedButton>(mark); }
// Shows the mark when off is true and hides it otherwise.
void showIf(bool off, int mark) { off ? show(mark) : hide(mark); }

// The marks of music and effects at rest while sound is on.
void restingSubMarks() {
    // Only marks whose flag is on are hidden. The mark of a switch that is off keeps its current
    // state.
    if (SoundManager::_musicEnabled) hide(musicMark);
    if (SoundManager::_effectsEnabled) hide(effectsMark);
}

const std::vector<platform::Rectangle>& spots() {
    return OptionsMenuGlobals::optionsMenuButtonSpots(managers::ArtManager::_displaySizeDef);
}

}  // namespace

void OptionsMenuMouseHelpers::showSwitchState() {
    const bool s = SoundManager::_soundEnabled;
    showIf(!s, soundMark);
    // With sound off, music and effects read as off whatever their own flags. For example, sound
    // off with music on still shows mark 1.
    showIf(!s || !SoundManager::_musicEnabled, musicMark);
    showIf(!s || !SoundManager::_effectsEnabled, effectsMark);
}

void OptionsMenuMouseHelpers::menuButtonRollOver(platform::Event& event) {
    const std::string name = common::targetName(event);
    const bool s = SoundManager::_soundEnabled;
    if (name == soundSwitch) {
        // A preview of what a press would make of the sound state.
        if (s) {
            // Sound is on, so a press would turn it off, and the preview shows all three switches
            // as off.
            show(soundMark), show(musicMark), show(effectsMark);
        } else {
            // Sound is off, so a press would turn it on. Mark 0 goes, and music and effects show
            // only their own off state.
            hide(soundMark);
            restingSubMarks();
        }
    } else if (name == musicSwitch) {
        // While sound is on, the music mark previews the flipped flag: it is shown if music is
        // currently on. With sound off, hovering the sub-switches changes nothing.
        if (s) showIf(SoundManager::_musicEnabled, musicMark);
    } else if (name == effectsSwitch) {
        if (s) showIf(SoundManager::_effectsEnabled, effectsMark);
    } else if (name == "Done") {
        common::highlight("Back Red", spots(), 3);
    } else if (name == common::makerButtonName) {
        common::highlight(common::nameAt(OptionsMenuGlobals::optionsMenuButtonNames, 4), spots(), 4);
    }
}

void OptionsMenuMouseHelpers::menuButtonRollOut(platform::Event& event) {
    const std::string name = common::targetName(event);
    const bool s = SoundManager::_soundEnabled;
    if (name == soundSwitch) {
        if (s) {
            hide(soundMark);
            restingSubMarks();
        } else {
            // Back to the resting display for sound off: every switch reads as off.
            show(soundMark), show(musicMark), show(effectsMark);
        }
    } else if (name == musicSwitch) {
        // Resting display: the mark is shown when music is off.
        if (s) showIf(!SoundManager::_musicEnabled, musicMark);
    } else if (name == effectsSwitch) {
        if (s) showIf(!SoundManager::_effectsEnabled, effectsMark);
    } else {
        // Every other name, including "Done" and the maker button, clears the highlight.
        common::removeHighlight();
    }
}

void OptionsMenuMouseHelpers::menuButtonPressed(platform::Event& event) {
    const std::string name = common::targetName(event);
    if (name == soundSwitch) {
        SoundManager::toggleSound();
        SoundManager::playSoundEffect(SoundGlobals::SwitchOnEffect);
        // Mark 0 shows what the next press would do; marks 1 and 2 the resting display.
        if (SoundManager::_soundEnabled) {
            show(soundMark);
            restingSubMarks();
        } else {
            // Sound is now off, so mark 0 hides and both sub-marks show, whatever their own flags.
            hide(soundMark), show(musicMark), show(effectsMark);
        }
    } else if (name == musicSwitch) {
        // Music cannot be changed while sound is off. The press is ignored, with no sound.
        if (!SoundManager::_soundEnabled) return;
        SoundManager::toggleMusic();
        // flip, not showIf, because the mark still shows the roll-over preview. For example, with
        // music on, hovering shows the mark, the press turns music off and flip hides it, which
        // now previews turning music on. Roll-out then shows it as off.
        flip(musicMark);
        SoundManager::playSoundEffect(SoundGlobals::SwitchOnEffect);
    } else if (name == effectsSwitch) {
        if (!SoundManager::_soundEnabled) return;
        SoundManager::toggleEffects();
        flip(effectsMark);
        SoundManager::playSoundEffect(SoundGlobals::SwitchOnEffect);
    } else if (name == "Done") {
        // "Done" leads to the main menu, and no button sound is played here.
        MenuManager::getInstance().setCurrentMenu(MiscGlobals::mainMenu);
    } else if (name == common::makerButtonName) {
        common::openCompanySite();
    }
}

void OptionsMenuMouseHelpers::registerHandlers() {
    common::registerThree<OptionsMenuMouseHelpers>("helpers.menuHelpers.OptionsMenuMouseHelpers");
}

}  // namespace helpers::menuHelpers
