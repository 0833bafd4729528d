#pragma once

#include "tools/assets/Canvas.h"

// One warm palette for every picture, built around the window colour 0xFFBE8D.
namespace assets::pal {

inline const Colour window = Colour::hex(0xFFBE8D);
inline const Colour ink = Colour::hex(0x4A2A1C);    // outlines and dark text
inline const Colour cream = Colour::hex(0xFFF4E4);  // button faces, panels
inline const Colour paper = Colour::hex(0xFFFBF4);  // plain patches where the game writes
inline const Colour peach = Colour::hex(0xFFD2AE);  // menu backgrounds
inline const Colour peachDeep = Colour::hex(0xF3A77A);
inline const Colour terracotta = Colour::hex(0xC8553A);  // titles
inline const Colour hover = Colour::hex(0xE4573B);       // the hovered look of every button
inline const Colour hoverDark = Colour::hex(0x9E2F1E);
inline const Colour hoverText = Colour::hex(0xFFF8EE);
inline const Colour green = Colour::hex(0x5E9E46);
inline const Colour greenDark = Colour::hex(0x356B2A);
inline const Colour red = Colour::hex(0xD43D2F);
inline const Colour redDark = Colour::hex(0x8C2218);
inline const Colour gold = Colour::hex(0xF2B33D);
inline const Colour wood = Colour::hex(0xB0703F);
inline const Colour woodLight = Colour::hex(0xD49A62);
inline const Colour woodDark = Colour::hex(0x7A4526);
inline const Colour white = Colour::hex(0xFAF6EF);
inline const Colour metal = Colour::hex(0xA7A09A);
inline const Colour metalDark = Colour::hex(0x6E6862);
inline const Colour glass = Colour::hex(0xBFE0E0);
inline const Colour leaf = Colour::hex(0x5C9A45);
inline const Colour leafDark = Colour::hex(0x3A6B2E);
inline const Colour pot = Colour::hex(0xC8623E);
inline const Colour shadow = Colour::hex(0x2A160C, 0.18);
inline const Colour none = Colour{0, 0, 0, 0};

}  // namespace assets::pal
