#pragma once

namespace platform {
class Event;
}

namespace helpers {

// The keyboard: Escape goes back (listeners on the stage). Space, heard on Main::Instance, is
// HintMenuMouseHelpers::hintMenuCalled.
struct InputHelpers {
    // "keyDown" on the stage: stops the event; Escape goes back.
    static void keyDownEventListner(platform::Event& event);
    // "keyUp" on the stage: stops the event, nothing more.
    static void keyUpEventListner(platform::Event& event);
    // What Escape does, by whether a game runs, the game state and the current menu.
    static void backButtonPressed();
    // The key code of a keyboard event; -1 for any other event.
    static int keyCodeOf(const platform::Event& event);
};

}  // namespace helpers
