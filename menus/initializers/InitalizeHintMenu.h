#pragma once

namespace initializers {

// Builds a new hint menu (3) for the cats of this game, with its eleven text boxes.
class InitalizeHintMenu {
public:
    static void initalizeHintMenu();
};

}  // namespace initializers
