#pragma once

namespace initializers {

// Builds the options menu (2): the switches and their hidden off marks.
class InitalizeOptionsMenu {
public:
    static void initalizeOptionsMenu();
};

}  // namespace initializers
