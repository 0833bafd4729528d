#pragma once

#include "tools/assets/Canvas.h"

namespace assets {

// The background of menu `menu` (0..8) at one art resolution: title, every button at its
// rectangle with its label, and plain places where the game writes. Menus 4 and 8 are
// boxes laid over the screen, drawn at their box sizes.
void drawMenu(Canvas& c, int artRes, int menu);

}  // namespace assets
