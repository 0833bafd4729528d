#pragma once

#include <initializer_list>

#include "platform/geom/Rectangle.h"
#include "tools/assets/Canvas.h"

namespace assets::layout {

// Design size of an art resolution (0 low, 1 med, 2 high).
int designWidth(int artRes);
int designHeight(int artRes);
// Line widths and text sizes are given for the low set and grow with the set's height.
double unit(int artRes);

// The canvas for a picture laid at rectangles of different sizes: as large as the largest.
Box largest(std::initializer_list<platform::Rectangle> rects);
// The art inside it: as small as the smallest, so it fits every place; top-left aligned.
Box smallest(std::initializer_list<platform::Rectangle> rects);

// Pictures laid at several places share one shape, as large as the smallest place, drawn
// from the place's top-left corner; the menus draw the normal look of these buttons with the
// same shape, so that the hovered look covers it exactly.
Box logoShape(int artRes);
Box powerShape(int artRes);
Box goBackShape(int artRes);
Box pawShape(int artRes);
Box hintRowShape(int artRes);
// A shape placed at a place's top-left corner.
Box placed(const platform::Rectangle& place, const Box& shape);

// The result banner. The high table's 363 x 26 is out of proportion with the other sets;
// there the banner keeps the medium proportions, centred on the screen from the table's x.
Box congratsBanner(int artRes);

// The "Not hiding" label: inside the hint column and, from the top of the hint text where the
// game puts it, inside the white box of every hint row.
Box notHidingSize(int artRes);

// The white box where the game writes the room name, from the top-left corner of every hint row
// (drawn with the same shape): its top just above the highest of the room-name texts.
Box hintPatch(int artRes);

}  // namespace assets::layout
