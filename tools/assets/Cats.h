#pragma once

#include "tools/assets/Canvas.h"

namespace assets {

// The picture card of cat `cat` in the order of the cats' names (0 Patience, 1 Ginger,
// 2 Mouse, 3 Morik, 4 Drizzit): each its own colours, markings and pose.
void drawCatCard(Canvas& c, const Box& b, int cat);
// Just the cat, for small places (the window cat).
void drawCat(Canvas& c, const Box& b, int cat);

}  // namespace assets
