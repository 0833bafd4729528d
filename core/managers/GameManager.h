#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/objects/Enemy.h"
#include "core/objects/Player.h"

namespace managers {

// The rules and the lifecycle of the game: difficulty, the cats in play and their spots,
// the judgement of a search, guesses, hints, room changes, and setting up, starting,
// ending and quitting a game. All state is static and lives for the whole process.
//
// Cat indices (0 to 4), spots (0 to 35) and rooms (0 to 10) outside their ranges never do
// harm: isCatHere answers 999, flag getters false, setters and room changes do nothing.
class GameManager {
public:
    using CatList = std::vector<std::shared_ptr<objects::Enemy>>;

    // Throws platform::Error unless called from getInstance().
    GameManager();

    static GameManager& getInstance();

    // Lifecycle.
    // Once per run, from Main: key listeners, art, sound, the rules state, the player, the
    // cats, the lasting menus and the rooms; ends on the main menu with the main song.
    void setUpGame();
    void setUpPlayer();
    void setUpCats(CatList list);
    // Starts a game in the Main Hallway with 4 guesses per playing cat.
    void playGame();
    // Back to the start menu (playAgain) or the main menu; clears the game's flags.
    void quitGame(bool playAgain = false);
    // The game-over menu with its stamps and banner, then the victory song (won or lost).
    void gameOver();
    void returnToRoomFromMenu();

    // Rules.
    void setDifficulty(int difficulty);
    void decrementNumebrOfGuesses();
    void decrementNumebrOfHints();
    bool isCatFound(int cat);
    void setCatToFound(int cat);
    void changeRoomViaDoor(int room);
    void changeRoomViaStairs(int room);
    // The index of the playing cat hidden at the spot, else 999.
    int isCatHere(int spot);
    void hintRequested(int cat);
    // Every cat, playing or not, draws a spot no other cat holds.
    void setHidingSpots();

    static int getGameState() { return _gameState; }
    static void setGameState(int state) { _gameState = state; }
    static bool getGameStarted() { return _gameStarted; }
    static void setGameStarted(bool started) { _gameStarted = started; }
    static int getDificulty() { return _dificulty; }
    // The difficulty read as the price of a hint, in guesses.
    static int hintCost() { return _dificulty; }
    static std::string hintCostAsString() { return std::to_string(_dificulty); }
    static int numberOfGuessesCost();
    static std::string numberOfGuessesAsString();
    static int getNumberOfCatsInGame() { return _numberOfCatsInGame; }
    static void setNumberOfCatsInGame(int count) { _numberOfCatsInGame = count; }
    static int getNumberOfCatsFound() { return _numberOfCatsFound; }
    static bool isCatActive(int cat);
    static bool wasHintGiven(int cat);
    static void actavateCat(int cat);
    static void deactavateCat(int cat);
    static void toggleActavateCat(int cat);
    // The hint menu's highlight test, stricter than the one hintRequested sells by.
    static bool numberOfGussesGreaterThanTwo();

    static void clearScreen();
    static void resetFound();
    static void resetHints();
    static void resetHidingSpotList();

    static inline bool _allowInstantiation = false;
    static inline std::unique_ptr<GameManager> _instance;
    static inline objects::Player* _player = nullptr;
    // Position in the list = cat index, in the order of MiscGlobals::catNames.
    static inline CatList _catList;
    static inline int _gameState = 0;
    static inline int _dificulty = 0;
    static inline int _numberOfCatsInGame = 0;
    static inline int _numberOfCatsFound = 0;
    // One searched flag per spot number.
    static inline std::vector<bool> _hidingSpotCheckedList;
    static inline bool _gameStarted = false;

    // The cat at that index, or null outside the list.
    static objects::Enemy* cat(int index);
};

}  // namespace managers
