#pragma once

namespace initializers {

// Builds the start menu (1): cat pictures, cat and difficulty checks with their marks.
class InitalizeStartMenu {
public:
    static void initalizeStartMenu();
};

}  // namespace initializers
