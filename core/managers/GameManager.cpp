/*
 * Holds the rules and life cycle of a game of finding hidden cats. setUpGame wires the keyboard,
 * computes the display scale, loads art and sound, and puts the game in menu state; playGame then
 * initialises the game objects, hides the cats and switches to play state. Every per-cat call goes
 * through cat(), so an index outside _catList does nothing or reads as false. _catList,
 * _numberOfCatsInGame, _dificulty and _gameState are shared by the rule methods, which also keep
 * the Player's guess count and the guesses-left text in step. gameOver and quitGame undo a game's
 * marks on the cats and move to a menu.
 */
#include "core/managers/GameManager.h"

#include <algorithm>

#include "core/Main.h"
#include "core/globals/MiscGlobals.h"
#include "core/globals/SoundGlobals.h"
#include "core/helpers/GameOverHelper.h"
#include "core/helpers/HelperFunctions.h"
#include "core/helpers/SingleInstance.h"
#include "core/initializers/InitializeGame.h"
#include "core/initializers/PreGameInitalizer.h"
#include "core/managers/ArtManager.h"
#include "core/managers/SoundManager.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/helpers/InputHelpers.h"
#include "menus/helpers/menuHelpers/HintMenuMouseHelpers.h"
#include "menus/managers/MenuManager.h"
#include "platform/Error.h"
#include "platform/app/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "rooms/globals/RoomGlobals.h"
#include "rooms/managers/RoomManager.h"

namespace managers {

using globals::MiscGlobals;
using globals::RoomGlobals;
using globals::SoundGlobals;
using objects::Player;

namespace {

// The menu at that index, when the menu manager has one there.
std::shared_ptr<menus::Menu> menuAt(int index) { return MenuManager::getMenu(index); }

// The hint menu took the guesses-left text to a place of its own; put it back over the room.
void moveGuessesTextBackFromHintMenu() {
    // Only the hint menu moves the text, so under any other current menu it is already in its room
    // place.
    if (MenuManager::getCurrentMenu() != MiscGlobals::hintMenu) {
        return;
    }
    const platform::Point p = RoomManager::numberOfGuesesLeftRoomPosition();
    RoomManager::setNumberOfGuesesLeftPosition(p.x, p.y);
}

// Valid rooms run from 0 to numberOfRooms - 1; with 5 rooms, 4 passes while 5 and -1 fail, and the
// room changes below then do nothing.
bool isRoom(int room) { return room >= 0 && room < RoomGlobals::numberOfRooms; }

}  // namespace

GameManager::GameManager() {
    // Direct construction throws while _allowInstantiation is false; getInstance builds the object
    // through helpers::singleInstance.
    if (!_allowInstantiation) {
        throw platform::Error("Error: Instantiation failed: Use GameManager.getInstance() instead of new.");
    }
}

GameManager& GameManager::getInstance() { return helpers::singleInstance<GameManager>(); }

// The pointer is owned by _catList and stays valid only until setUpCats replaces the list.
objects::Enemy* GameManager::cat(int index) {
    if (index < 0 || index >= static_cast<int>(_catList.size())) {
        return nullptr;
    }
    return _catList[index].get();
}

// ---- lifecycle ----

void GameManager::setUpGame() {
    platform::Stage& stage = platform::Runtime::current().stage();
    stage.addEventListener(platform::KeyboardEvent::KEY_UP, &helpers::InputHelpers::keyUpEventListner);
    stage.addEventListener(platform::KeyboardEvent::KEY_DOWN, &helpers::InputHelpers::keyDownEventListner);

    // The scale and art resolution must be known before setUpArt, which loads, scales and places
    // the pictures for the current resolution.
    ArtManager::getInstance().updateDisplayScale();
    ArtManager::getInstance().setUpArt();
    SoundManager::setUpSound();

    _gameState = MiscGlobals::menuState;
    _dificulty = MiscGlobals::defaultGameDifficulty;
    // The count starts at the full total; activating and deactivating cats later moves it up or
    // down by one.
    _numberOfCatsInGame = MiscGlobals::numberOfCatsIntotal;
    _numberOfCatsFound = 0;
    _gameStarted = false;
    _hidingSpotCheckedList.clear();
    // Runs after the clear, so the checked list is rebuilt at its full size with every spot
    // unchecked.
    resetHidingSpotList();

    initializers::PreGameInitalizer::InitializeAssistsBeforeGameIsInitalized();
}

void GameManager::setUpPlayer() {
    _player = &Player::getInstance();
    Player::setUp(MiscGlobals::defaultPlayerName, MiscGlobals::playerStartingRoom);
}

void GameManager::setUpCats(CatList list) { _catList = std::move(list); }

void GameManager::playGame() {
    // The player's room is set before the game objects are initialised, and the cats are hidden
    // only after that.
    Player::setRoom(RoomGlobals::defaultStartingRoom);
    initializers::InitializeGame::InitializeGameObjects();
    setHidingSpots();
    _gameState = MiscGlobals::playState;
    if (auto hintMenu = menuAt(MiscGlobals::hintMenu)) {
        hintMenu->setCostText(hintCostAsString());
    }
    // Added at every game; the platform keeps a single registration.
    if (Main::Instance) {
        Main::Instance->addEventListener(platform::KeyboardEvent::KEY_DOWN,
                                         &helpers::menuHelpers::HintMenuMouseHelpers::hintMenuCalled);
    }
    RoomManager::setCurrentRoom(RoomGlobals::defaultStartingRoom);
    SoundManager::playSoundEffect(SoundGlobals::ChangeRoomsEffect);
    // Starting guesses scale with the cats in play: with 4 active cats and a multiplier of 3 the
    // player gets 12, so deactivated cats mean fewer guesses.
    Player::setNumberOfGuesses(_numberOfCatsInGame * MiscGlobals::defaultGuessesMultiplier);
    RoomManager::resetNumberOfGusesText();
    // Set only after the room, sound, guesses and text are ready.
    _gameStarted = true;
}

void GameManager::gameOver() {
    // The cat pictures are put back first, so whoWasFound works from their start-menu places.
    ArtManager::getInstance().resetEnemyPicturePositions();
    helpers::GameOverHelper::whoWasFound();
    MenuManager::getInstance().setCurrentMenu(MiscGlobals::GameOverMenu);
    // Won or lost, the game ends with the victory song.
    SoundManager::playSong(SoundGlobals::VictorySong);
}

void GameManager::quitGame(bool playAgain) {
    // The text goes back before the hint menu stops being current; the check depends on that menu
    // still being current.
    moveGuessesTextBackFromHintMenu();
    ArtManager::getInstance().resetEnemyPicturePositions();
    resetFound();
    resetHints();
    resetHidingSpotList();
    _gameStarted = false;
    SoundManager::stopMusic();
    SoundManager::playSong(SoundGlobals::ProwlSong);
    // With playAgain the start menu follows, otherwise the main menu.
    MenuManager::getInstance().setCurrentMenu(playAgain ? MiscGlobals::startMenu : MiscGlobals::mainMenu);
}

void GameManager::returnToRoomFromMenu() {
    moveGuessesTextBackFromHintMenu();
    _gameState = MiscGlobals::playState;
    MenuManager::setToDefaultMenu();
    // An invalid player room leaves the screen as setToDefaultMenu left it.
    if (isRoom(Player::getRoom())) {
        RoomManager::setCurrentRoom(Player::getRoom());
    }
}

// The one way the screen is cleared: rooms, menus and overlays all start from here.
void GameManager::clearScreen() {
    if (!Main::Instance) {
        return;
    }
    // Removing index 0 until none are left empties the display list whatever its length.
    while (Main::Instance->numChildren() > 0) {
        Main::Instance->removeChildAt(0);
    }
}

void GameManager::resetFound() {
    for (const auto& c : _catList) {
        if (c) {
            c->setFound(false);
        }
    }
    _numberOfCatsFound = 0;
}

void GameManager::resetHints() {
    for (const auto& c : _catList) {
        if (c) {
            c->setWasHintGiven(false);
        }
    }
}

void GameManager::resetHidingSpotList() {
    const std::size_t spots = RoomGlobals::totalNumberOfHidingSpots;
    // The list only ever grows: it is made at least totalNumberOfHidingSpots long, and only those
    // first entries are cleared; an empty list with 12 spots becomes 12 false entries.
    if (_hidingSpotCheckedList.size() < spots) {
        _hidingSpotCheckedList.resize(spots, false);
    }
    std::fill(_hidingSpotCheckedList.begin(), _hidingSpotCheckedList.begin() + spots, false);
}

// ---- rules ----

void GameManager::setDifficulty(int difficulty) {
    // A value outside easyGame..hardGame is ignored, and the previous difficulty stays.
    if (difficulty != _dificulty && difficulty >= MiscGlobals::easyGame && difficulty <= MiscGlobals::hardGame) {
        _dificulty = difficulty;
    }
}

void GameManager::setHidingSpots() {
    const int count = static_cast<int>(_catList.size());
    // More cats than spots could never be placed apart.
    if (count > RoomGlobals::totalNumberOfHidingSpots) {
        return;
    }
    // Each cat draws random spots until none of the cats before it holds that spot; if cat 0 sits
    // at 3 and cat 1 draws 3, cat 1 draws again. With no more cats than spots, a free spot always
    // remains.
    for (int j = 0; j < count; ++j) {
        bool taken = true;
        while (taken) {
            int spot = helpers::HelperFunctions::randomNumber(0, RoomGlobals::totalNumberOfHidingSpots - 1);
            if (_catList[j]) {
                _catList[j]->setHidingSpot(spot);
            }
            taken = false;
            for (int k = 0; k < j; ++k) {
                if (_catList[k] && _catList[k]->getHidingSpot() == spot) {
                    taken = true;
                    break;
                }
            }
        }
    }
}

int GameManager::isCatHere(int spot) {
    for (int i = 0; i < static_cast<int>(_catList.size()); ++i) {
        const auto& c = _catList[i];
        // Inactive cats are never reported, even when they sit on the spot.
        if (c && c->getHidingSpot() == spot && c->getActive()) {
            return i;
        }
    }
    return globals::menuGlobals::HintMenuGlobals::catNotHere;
}

bool GameManager::isCatFound(int catIndex) {
    const objects::Enemy* c = cat(catIndex);
    return c && c->getFound();
}

void GameManager::setCatToFound(int catIndex) {
    objects::Enemy* c = cat(catIndex);
    if (!c) {
        return;
    }
    c->setFound(true);
    // The count rises once for each call, so the caller decides whether the cat was already found.
    ++_numberOfCatsFound;

    auto hintMenu = menuAt(MiscGlobals::hintMenu);
    if (hintMenu) {
        // The description box sits hintDiscriptionBoxOffset after the cat index, while the hint
        // slot is catIndex + 1.
        hintMenu->setFoundDiscription(catIndex + globals::menuGlobals::HintMenuGlobals::hintDiscriptionBoxOffset,
                                      c->getSpotDiscription());
    }
    // The room of a found cat is named on the hint menu, and its hint can no longer be sold.
    if (!c->getWasHintGiven()) {
        if (hintMenu) {
            hintMenu->setHint(catIndex + 1, c->getHint());
        }
        c->setWasHintGiven(true);
    }

    const std::string name = c->getName();
    // The found menu is made current before its text and the cat picture are set, so both land on
    // it.
    MenuManager::getInstance().setCurrentMenu(MiscGlobals::foundMenu, true);
    if (auto foundMenu = menuAt(MiscGlobals::foundMenu)) {
        foundMenu->setText(name);
    }
    const platform::Rectangle& p =
        globals::menuGlobals::FoundMenuGlobals::foundMenuPicturePosition(ArtManager::getDisplaySizeDef());
    // The cat picture's place depends on the art resolution and is given as a design point.
    ArtManager::getInstance().addEnemyToScreen(name, p.x, p.y);
    RoomManager::addNumberOfGusesLeftToScreen();

    // The voice goes by the cat's place among the names: Patience is effect 6.
    const auto& names = MiscGlobals::catNames;
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) {
        // The effect is GingerEffect plus the name's place in catNames, so the third name plays
        // GingerEffect + 2; a name missing from the list plays no sound.
        SoundManager::playSoundEffect(SoundGlobals::GingerEffect + static_cast<int>(it - names.begin()));
    }
}

void GameManager::decrementNumebrOfGuesses() {
    Player::setNumberOfGuesses(Player::getNumberOfGuesses() - 1);
    RoomManager::resetNumberOfGusesText();
    // Only a guess taken in a room ends the game; a find has the found menu up already.
    if (Player::getNumberOfGuesses() <= 0 && _gameState != MiscGlobals::menuState) {
        gameOver();
    }
}

void GameManager::decrementNumebrOfHints() {
    // A hint costs _dificulty guesses: 10 guesses at difficulty 3 leave 7. Game over is checked
    // before the text is refreshed.
    Player::setNumberOfGuesses(Player::getNumberOfGuesses() - _dificulty);
    if (Player::getNumberOfGuesses() <= 0) {
        gameOver();
    }
    RoomManager::resetNumberOfGusesText();
}

void GameManager::hintRequested(int catIndex) {
    objects::Enemy* c = cat(catIndex);
    if (!c) {
        return;
    }
    // Strictly greater, so a sale always leaves at least one guess: 4 guesses at difficulty 3 may
    // buy, but 3 hear NotFoundEffect. A repeat request for a hint already given costs nothing and
    // plays nothing.
    if (Player::getNumberOfGuesses() > _dificulty) {
        if (!c->getWasHintGiven()) {
            if (auto hintMenu = menuAt(MiscGlobals::hintMenu)) {
                hintMenu->setHint(catIndex + 1, c->getHint());
            }
            c->setWasHintGiven(true);
            decrementNumebrOfHints();
        }
    } else {
        SoundManager::playSoundEffect(SoundGlobals::NotFoundEffect);
    }
}

void GameManager::changeRoomViaDoor(int room) {
    if (!isRoom(room)) {
        return;
    }
    // Door and stair moves keep separate counters and sounds, and an invalid room is neither
    // counted nor entered.
    Player::setNumberOfDoors(Player::getNumberOfDoors() + 1);
    Player::setRoom(room);
    SoundManager::playSoundEffect(SoundGlobals::ChangeRoomsEffect);
    RoomManager::setCurrentRoom(room);
}

void GameManager::changeRoomViaStairs(int room) {
    if (!isRoom(room)) {
        return;
    }
    Player::setNumberOfStairs(Player::getNumberOfStairs() + 1);
    Player::setRoom(room);
    SoundManager::playSoundEffect(SoundGlobals::GoingUpStairsEffect);
    RoomManager::setCurrentRoom(room);
}

// ---- accessors ----

int GameManager::numberOfGuessesCost() { return Player::getNumberOfGuesses(); }

std::string GameManager::numberOfGuessesAsString() { return Player::getNumberOfGuessesAsString(); }

bool GameManager::isCatActive(int catIndex) {
    const objects::Enemy* c = cat(catIndex);
    return c && c->getActive();
}

bool GameManager::wasHintGiven(int catIndex) {
    const objects::Enemy* c = cat(catIndex);
    return c && c->getWasHintGiven();
}

void GameManager::actavateCat(int catIndex) {
    objects::Enemy* c = cat(catIndex);
    if (!c) {
        return;
    }
    // Keeps _numberOfCatsInGame in step with the active flags; playGame multiplies that count into
    // the starting guesses.
    ++_numberOfCatsInGame;
    c->setActive(true);
}

void GameManager::deactavateCat(int catIndex) {
    objects::Enemy* c = cat(catIndex);
    if (!c) {
        return;
    }
    --_numberOfCatsInGame;
    c->setActive(false);
}

void GameManager::toggleActavateCat(int catIndex) {
    objects::Enemy* c = cat(catIndex);
    if (!c) {
        return;
    }
    // The count moves before the flag flips: an active cat subtracts one, an inactive cat adds
    // one.
    _numberOfCatsInGame += c->getActive() ? -1 : 1;
    c->setActive(!c->getActive());
}

// True when guesses exceed twice the difficulty; at difficulty 2 that takes at least 5 guesses.
bool GameManager::numberOfGussesGreaterThanTwo() { return Player::getNumberOfGuesses() > 2 * _dificulty; }

}  // namespace managers
