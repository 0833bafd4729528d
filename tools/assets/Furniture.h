#pragma once

#include <string>

#include "tools/assets/Canvas.h"

namespace assets::furniture {

// Draws the hiding spot called `name` (a button name of the house tables, such as "Dryer"
// or "Clothes Basket") inside the box, standing on the box's bottom. `tint` varies the
// colours of things that appear in several rooms. Returns false for an unknown name.
bool hidingSpot(Canvas& c, const Box& b, const std::string& name, int tint);

// A door inside the box.
void door(Canvas& c, const Box& b, const Colour& wood);

// Stairs inside the box, going up or down.
void stairs(Canvas& c, const Box& b, bool up, const Colour& wood);

// The plate naming the room a door or stairs in the box leads to; it may be wider than a
// narrow door, so it is drawn last, over the door's surroundings.
void passagePlate(Canvas& c, const Box& b, const std::string& leadsTo, bool isStairs, bool up);

}  // namespace assets::furniture
