#pragma once

namespace initializers {

// Builds the five cats, in the order of the cat names, and hands them to the game manager.
struct InitalizeCats {
    static void initalizeCats();
};

}  // namespace initializers
