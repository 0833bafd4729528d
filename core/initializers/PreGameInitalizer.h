#pragma once

namespace initializers {

// Builds what lasts for the whole run: the player, the cats, the lasting menus and the
// rooms; then shows the main menu with the main song.
struct PreGameInitalizer {
    static void InitializeAssistsBeforeGameIsInitalized();
};

}  // namespace initializers
