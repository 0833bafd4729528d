#pragma once

namespace initializers {

// Builds the menus made afresh for every game: hint, found and game over.
struct InitializeGame {
    static void InitializeGameObjects();
};

}  // namespace initializers
