#pragma once

namespace helpers {

// The result of a game on the game-over menu: a stamp over each cat and the won or lost banner.
struct GameOverHelper {
    // Makes the five stamps and the banner, silences the music and hands the six pictures to
    // the game-over menu.
    static void whoWasFound();
};

}  // namespace helpers
