#pragma once

namespace initializers {

// Builds, once per run, the hit areas of every room (buttons and hiding spots, doors and
// stairs) at the screen scale in force, wires them to the room's mouse-helper class and hands
// them to the room. Nothing is put on screen.
struct InitalizeRooms {
    static void setUpRooms();
};

}  // namespace initializers
