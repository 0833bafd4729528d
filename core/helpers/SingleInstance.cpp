/*
 * Puts the game's process-wide state back to how a fresh process finds it. Main's instance is
 * dropped first, then each manager's single instance and statics, then the application entry's
 * statics, then the mouse-helper registry, and finally the display list is marked changed. Each
 * reset helper forgets the instance, which also lowers its instantiation guard, and then sets
 * every static to its declared starting value.
 */
#include "core/helpers/SingleInstance.h"

#include "core/ApplicationMain.h"
#include "core/Main.h"
#include "core/helpers/MouseHelperRegistry.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "core/objects/Player.h"
#include "menus/managers/MenuManager.h"
#include "platform/display/DisplayObject.h"
#include "rooms/managers/RoomManager.h"

namespace helpers {

namespace {

// Every static below starts as its declaration gives it.

void resetPlayer() {
    using objects::Player;
    // Dropping the instance and lowering the guard means the next getInstance constructs a new
    // Player instead of reusing the old one.
    forgetSingleInstance<Player>();
    Player::_name.clear();
    Player::_room = 0;
    Player::_numberOfDoors = 0;
    Player::_numberOfStairs = 0;
    Player::_numberOfGuesses = 0;
}

void resetGameManager() {
    using managers::GameManager;
    forgetSingleInstance<GameManager>();
    GameManager::_player = nullptr;
    GameManager::_catList.clear();
    GameManager::_gameState = 0;
    GameManager::_dificulty = 0;
    GameManager::_numberOfCatsInGame = 0;
    GameManager::_numberOfCatsFound = 0;
    // Clearing the searched-spot list matters: checkHidingSpot grows it on demand, so stale
    // entries would make spots of the next game report as already checked.
    GameManager::_hidingSpotCheckedList.clear();
    GameManager::_gameStarted = false;
}

void resetArtManager() {
    using managers::ArtManager;
    forgetSingleInstance<ArtManager>();
    ArtManager::_displaySizeDef = 0;
    ArtManager::_displayScale = 0.0;
    ArtManager::_drawOffset = {};
    ArtManager::_enemyImageList.clear();
    ArtManager::_roomImageList.clear();
    ArtManager::_menuImageList.clear();
    ArtManager::_menuButtonImageList.clear();
    ArtManager::_quitImageIndex = 0;
    // Clearing the selected-button record keeps removeCurrentSelectedButton from acting on a
    // picture of the previous run.
    ArtManager::_currentSelectedButton.reset();
}

void resetSoundManager() {
    using managers::SoundManager;
    forgetSingleInstance<SoundManager>();
    SoundManager::_soundEffectList.clear();
    SoundManager::_musicList.clear();
    SoundManager::_loadingSongs.clear();
    // Unlike the other indices, the waiting song starts at -1 rather than 0, matching its
    // declaration.
    SoundManager::_waitingSong = -1;
    SoundManager::_currentActiveSongIndex = 0;
    SoundManager::_musicEnabled = false;
    SoundManager::_soundEnabled = false;
    SoundManager::_effectsEnabled = false;
    SoundManager::_musicPlaying = false;
    SoundManager::_soundEffectPlaying = false;
    SoundManager::_musicChannel.reset();
    SoundManager::_soundEffectChannel.reset();
    SoundManager::_musicTransform = platform::SoundTransform{0, 0};
    SoundManager::_soundEffectTransform = platform::SoundTransform{0, 0};
}

void resetRoomManager() {
    using managers::RoomManager;
    forgetSingleInstance<RoomManager>();
    RoomManager::_roomList.clear();
    RoomManager::_currentRoom = 0;
    RoomManager::_numberOfGuesesLeft.reset();
    RoomManager::_listCount = 0;
    RoomManager::_scale = 0.0;
}

void resetMenuManager() {
    using managers::MenuManager;
    forgetSingleInstance<MenuManager>();
    MenuManager::MenuList.clear();
    MenuManager::_currentMenu = 0;
    MenuManager::_defaultMenu = 0;
    MenuManager::_i = 0;
    MenuManager::_listCount = 0;
    MenuManager::_defaultTextFormat = {};
}

}  // namespace

void resetToProcessStart() {
    // With Main's instance gone, the art manager's screen lookup returns null, so any picture
    // added before a new Main exists is silently skipped.
    Main::Instance.reset();
    resetMenuManager();
    resetRoomManager();
    resetGameManager();
    resetPlayer();
    resetArtManager();
    resetSoundManager();
    ApplicationMain::forgetApplication();
    // After this every mouse-helper class must register its handlers again before
    // setButtonListners can find them.
    MouseHelperRegistry::clear();
    // A fresh process has never drawn: its first frame is due.
    platform::markDisplayListChanged();
}

}  // namespace helpers
