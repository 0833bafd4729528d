#pragma once

namespace initializers {

// Gives the game-over menu (5) new buttons and the cat pictures for this game.
class InitalizeGameOverMenu {
public:
    static void initalizeGameOverMenu();
};

}  // namespace initializers
