#pragma once

namespace initializers {

// Builds the main menu (0): its five buttons and the "Quit" hit area.
class InitalizeMainMenu {
public:
    static void initalizeMainMenu();
};

}  // namespace initializers
