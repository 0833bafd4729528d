#pragma once

namespace initializers {

// Builds the help menu (6).
class InitalizeHelpMenu {
public:
    static void initalizeHelpMenu();
};

}  // namespace initializers
