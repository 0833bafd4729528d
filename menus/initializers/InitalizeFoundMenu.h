#pragma once

namespace initializers {

// Builds a new found menu (4) with its text box.
class InitalizeFoundMenu {
public:
    static void initalizeFoundMenu();
};

}  // namespace initializers
