#pragma once

namespace platform {
class Event;
}

namespace helpers {

// The keyboard: Escape goes back (listeners on the stage), Space opens and closes the hint
// menu during a game (listener on Main::Instance, heard while a hit area holds the focus).
struct InputHelpers {
    // "keyDown" on the stage: stops the event; Escape goes back.
    static void keyDownEventListner(platform::Event& event);
    // "keyUp" on the stage: stops the event, nothing more.
    static void keyUpEventListner(platform::Event& event);
    // What Escape does, by whether a game runs, the game state and the current menu.
    static void backButtonPressed();
    // "keyDown" on Main::Instance: Space during a game toggles between the room and the hint
    // menu (and the help menu back to the room; the found menu does what its "OK" does).
    static void hintMenuCalled(platform::Event& event);
};

}  // namespace helpers
