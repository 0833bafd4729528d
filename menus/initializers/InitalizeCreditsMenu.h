#pragma once

namespace initializers {

// Builds the credits menu (7).
class InitalizeCreditsMenu {
public:
    static void initalizeCreditsMenu();
};

}  // namespace initializers
