#pragma once

#include "tools/assets/Canvas.h"

namespace assets {

// The background of room `room` at one art resolution: walls and floor, its name sign,
// every hiding spot, door and stairs at its rectangle, the Hint and Help buttons and the
// plain place for the guesses left.
void drawRoom(Canvas& c, int artRes, int room);

}  // namespace assets
