#pragma once

#include <string>

#include "tools/assets/Canvas.h"

// Buttons, marks and labels shared by the menus, the rooms and the button pictures. Each
// draws inside the box it is given; "hovered" is the highlighted look of the same button.
namespace assets::widgets {

void textButton(Canvas& c, const Box& b, const std::string& label, bool hovered);
void arrowButton(Canvas& c, const Box& b, bool pointsRight, bool hovered);
void powerButton(Canvas& c, const Box& b, const Colour& face);
void goBackButton(Canvas& c, const Box& b, bool hovered);
void pawButton(Canvas& c, const Box& b, bool hovered);
void hintButton(Canvas& c, const Box& b, bool hovered);
void infiniteButton(Canvas& c, const Box& b);
void logo(Canvas& c, const Box& b, bool hovered);
void checkBox(Canvas& c, const Box& b);
void checkMark(Canvas& c, const Box& b);
void toggleSwitch(Canvas& c, const Box& b, bool on);
void window(Canvas& c, const Box& b, bool withCat);
void banner(Canvas& c, const Box& b, bool won);
enum class Stamp { NotHiding, NotFound, Found };
void stamp(Canvas& c, const Box& b, Stamp kind);
void notHiding(Canvas& c, const Box& b);
// A hint row: the cat's name in the upper part, above the plain place for the room name (patch,
// measured from the row's top-left corner).
void hintRow(Canvas& c, const Box& b, const std::string& catName, bool hovered, const Box& patch);
// A plain light place where the game writes a text.
void textPatch(Canvas& c, const Box& b);
// A menu title.
void title(Canvas& c, const Box& b, const std::string& text);
// A small label beside a control, in the ink colour.
void label(Canvas& c, const Box& b, const std::string& text, Align align = Align::Centre);
// A soft drop shadow under a shape's box.
void dropShadow(Canvas& c, const Box& b, double radius);
void pawPrint(Canvas& c, double cx, double cy, double size, const Colour& colour);

}  // namespace assets::widgets
