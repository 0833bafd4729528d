/*
 * Paints the full background of one room at one art resolution. drawRoom picks the room's style by
 * index and derives the line where the wall meets the floor from where hiding spots and doors
 * stand. It paints the wall and floor patterns, then reserves every area already used (spots,
 * doors, the stair flight, and the name sign and guesses plaque measured without drawing) and
 * places wall decorations only where they clear those areas. Doors and stairs, a rug, the hiding
 * spots, the passage plates, the sign, the plaque and the hint and help buttons are then layered
 * on top in that order, later items over earlier ones. A spot name with no drawing throws.
 */
#include "tools/assets/Rooms.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/globals/MiscGlobals.h"
#include "rooms/globals/RoomGlobals.h"
#include "tools/assets/Furniture.h"
#include "tools/assets/Layout.h"
#include "tools/assets/Palette.h"
#include "tools/assets/Widgets.h"

namespace assets {

using globals::RoomGlobals;

namespace {

// Each room's wall, floor and decor kinds; drawWall, drawFloor and drawDecor switch over these
// values.
enum class Wall { Stone, Wainscot, Backsplash, Stripes, Plain, Panels, Dots, Tiles };
enum class Floor { Concrete, Planks, Checker, Carpet, Tiles };
enum class Decor { Window, SmallWindow, Frame, Clock, Mirror, Shelf, Lamp };

struct RoomStyle {
    Wall wall;
    Colour wallColour;
    Floor floor;
    Colour floorColour;
    // The wood colour used for both the room's doors and its stairs.
    Colour doorWood;
    std::vector<Decor> decor;  // tried in turn at the free places of the wall
    const char* rugUnder;      // a rug under this spot, or none
};

// Styles are indexed by room number; the table holds eleven, and any room outside 0..10 throws
// out_of_range.
const RoomStyle& styleOf(int room) {
    static const RoomStyle styles[] = {
        {Wall::Stone,
         Colour::hex(0xB9A58F),
         Floor::Concrete,
         Colour::hex(0x8E8276),
         Colour::hex(0x7A5A45),
         {Decor::SmallWindow, Decor::Lamp, Decor::SmallWindow, Decor::Shelf},
         nullptr},
        {Wall::Wainscot,
         Colour::hex(0xF4CB94),
         Floor::Planks,
         Colour::hex(0xA8683D),
         Colour::hex(0x8F5532),
         {Decor::Frame, Decor::Clock, Decor::Frame, Decor::Lamp, Decor::Frame},
         nullptr},
        {Wall::Backsplash,
         Colour::hex(0xF7DFA2),
         Floor::Checker,
         Colour::hex(0xC9704F),
         Colour::hex(0xA8683D),
         {Decor::Window, Decor::Shelf, Decor::Clock, Decor::Frame},
         nullptr},
        {Wall::Stripes,
         Colour::hex(0xC96C4C),
         Floor::Planks,
         Colour::hex(0x86522F),
         Colour::hex(0x6E4026),
         {Decor::Window, Decor::Frame, Decor::Frame, Decor::Lamp},
         "Table"},
        {Wall::Plain,
         Colour::hex(0xEEA97A),
         Floor::Planks,
         Colour::hex(0xB37B4E),
         Colour::hex(0x8F5532),
         {Decor::Window, Decor::Frame, Decor::Clock, Decor::Frame},
         "Sofa"},
        {Wall::Panels,
         Colour::hex(0x9F7656),
         Floor::Carpet,
         Colour::hex(0x6F8F58),
         Colour::hex(0x5E3A24),
         {Decor::Frame, Decor::Window, Decor::Clock, Decor::Frame},
         "Desk"},
        {Wall::Dots,
         Colour::hex(0xEBCA9E),
         Floor::Carpet,
         Colour::hex(0xB8694B),
         Colour::hex(0x8F5532),
         {Decor::Frame, Decor::Window, Decor::Lamp, Decor::Frame},
         nullptr},
        {Wall::Stripes,
         Colour::hex(0xDCA5A0),
         Floor::Carpet,
         Colour::hex(0xCDAE8E),
         Colour::hex(0x8F5532),
         {Decor::Window, Decor::Frame, Decor::Lamp, Decor::Frame},
         "Bed"},
        {Wall::Tiles,
         Colour::hex(0xF2E4C8),
         Floor::Tiles,
         Colour::hex(0xD9C8AE),
         Colour::hex(0xA8683D),
         {Decor::Mirror, Decor::SmallWindow, Decor::Shelf, Decor::Frame},
         nullptr},
        {Wall::Dots,
         Colour::hex(0xA9C0CF),
         Floor::Planks,
         Colour::hex(0xBE8C5E),
         Colour::hex(0x8F5532),
         {Decor::Window, Decor::Frame, Decor::Shelf, Decor::Clock},
         "Bed"},
        {Wall::Dots,
         Colour::hex(0xF2B9C3),
         Floor::Planks,
         Colour::hex(0xD3A880),
         Colour::hex(0xA8683D),
         {Decor::Window, Decor::Frame, Decor::Mirror, Decor::Frame},
         "Bed"},
    };
    if (room < 0 || room >= int(std::size(styles))) throw std::out_of_range("no such room");
    return styles[room];
}

// A box at x -10 with width 50 on an 800-wide screen becomes x 0, width 40; a box wholly off
// screen gets zero width or height, never a negative one.
Box clipToScreen(const Box& b, double W, double H) {
    const double x0 = std::max(0.0, b.x), y0 = std::max(0.0, b.y);
    const double x1 = std::min(W, b.right()), y1 = std::min(H, b.bottom());
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// Room to spare around a place for the outlines drawn on its edge.
double lineSlack(const Canvas& c) { return 1.5 * c.unit(); }

// Spot lists also hold the room's hint and help button places, and these two names are the only
// ones treated as not being hiding spots.
bool isSpot(const std::string& name) {
    return name != RoomGlobals::roomButtonNames.at(RoomGlobals::roomHintDef) &&
           name != RoomGlobals::roomButtonNames.at(RoomGlobals::roomHelpDef);
}

// The line where the back wall meets the floor: just above the lowest-standing thing's foot,
// so nothing floats on the wall.
double floorLine(int room, int r, double H) {
    // Starts at the screen height, so when no spot or door is counted the line falls to the
    // clamp's upper bound.
    double lowest = H;
    const auto& names = RoomGlobals::hiddingSpotNames(room);
    const auto& spots = RoomGlobals::hiddingSpotPositions(room, r);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Under The Stairs is left out because stairFlight extends it down to the floor, so it
        // does not set the line.
        if (isSpot(names[i]) && names[i] != "Under The Stairs") lowest = std::min(lowest, spots[i].bottom());
    }
    const auto& doors = RoomGlobals::doorPositions(room, r);
    for (std::size_t d = 0; d < doors.size(); ++d) {
        // Stair passages are left out in the same way.
        if (!RoomGlobals::doorIsStairs(room, int(d))) lowest = std::min(lowest, doors[d].bottom());
    }
    // The line sits two percent of the height above the lowest foot, held between half and 70
    // percent of the height: with H 1000, a lowest bottom at 720 gives 700, at 560 gives 540, and
    // at 300 gives 500.
    return std::clamp(lowest - H * 0.02, H * 0.5, H * 0.7);
}

void drawWall(Canvas& c, const RoomStyle& s, double W, double floorY) {
    const double u = c.unit(), H = c.height();
    const Box wall{0, 0, W, floorY};
    // The wall colour fills the whole area first, and each pattern below draws over it.
    c.rect(wall, s.wallColour);
    const Colour line = s.wallColour.darker(0.12);
    switch (s.wall) {
        case Wall::Stone: {
            const double rowH = H * 0.05, brickW = W * 0.08;
            // Rows are 5 percent of the height tall; odd rows shift their joints by half a brick,
            // giving a staggered bond.
            for (int row = 0; row * rowH < floorY; ++row) {
                const double y = row * rowH;
                c.line(0, y, W, y, line, u);
                for (double x = (row % 2) * brickW / 2; x < W; x += brickW) c.line(x, y, x, y + rowH, line, u);
                // Lighter bricks are spaced 3.7 bricks apart, and each row starts them at a
                // different fifth of a brick, (row*3)%5, so they do not line up down the wall.
                for (double x = (row % 2) * brickW / 2 + brickW * ((row * 3) % 5) / 5.0; x < W; x += brickW * 3.7) {
                    c.rect({x + u, y + u, brickW - 2 * u, rowH - 2 * u}, s.wallColour.lighter(0.06));
                }
            }
            // Pipes along the ceiling.
            c.rect({0, H * 0.03, W, H * 0.018}, pal::metal, pal::ink, u);
            for (double x = W * 0.1; x < W; x += W * 0.22) c.rect({x, H * 0.025, W * 0.012, H * 0.028}, pal::metalDark);
            break;
        }
        case Wall::Wainscot: {
            // The panelled lower part is 20 percent of the screen height tall and ends at the
            // floor line.
            const double top = floorY - H * 0.2;
            c.rect({0, top, W, floorY - top}, Colour::hex(0xC98F5A));
            c.rect({0, top - H * 0.012, W, H * 0.016}, Colour::hex(0xA8703F), pal::ink, u * 0.8);
            for (double x = W * 0.02; x < W; x += W * 0.08) {
                c.rect({x, top + H * 0.03, W * 0.06, floorY - top - H * 0.05}, Colour::hex(0xD39C65),
                       Colour::hex(0xA8703F), u);
            }
            for (double x = W * 0.04; x < W; x += W * 0.08) {
                for (double y = H * 0.06; y < top - H * 0.04; y += H * 0.08) c.circle(x, y, H * 0.006, line);
            }
            break;
        }
        case Wall::Backsplash: {
            // The tiled band lies between 28 and 12 percent of the height above the floor line.
            const double top = floorY - H * 0.28, bottom = floorY - H * 0.12;
            c.rect({0, top, W, bottom - top}, pal::white);
            const double t = H * 0.035;
            for (double y = top; y <= bottom; y += t) c.line(0, y, W, y, Colour::hex(0xBFD8D8), u);
            for (double x = 0; x < W; x += t) c.line(x, top, x, bottom, Colour::hex(0xBFD8D8), u);
            // The outline goes last so it lies over the ends of the tile grid's lines.
            c.rect({0, top, W, bottom - top}, pal::none, pal::ink.withAlpha(0.4), u);
            break;
        }
        case Wall::Stripes:
            for (double x = 0; x < W; x += W * 0.06) c.rect({x, 0, W * 0.03, floorY}, s.wallColour.darker(0.06));
            break;
        case Wall::Plain:
            c.rect({0, H * 0.1, W, H * 0.012}, s.wallColour.darker(0.12));
            break;
        case Wall::Panels:
            for (double x = 0; x < W; x += W * 0.05) {
                c.line(x, 0, x, floorY, s.wallColour.darker(0.2), u);
                c.line(x + W * 0.005, 0, x + W * 0.005, floorY, s.wallColour.lighter(0.1), u * 0.5);
            }
            break;
        case Wall::Dots:
            for (double y = H * 0.04; y < floorY; y += H * 0.06) {
                // odd comes from the row's index along y, so alternate rows shift by 0.03 of the
                // width, half the dot spacing.
                const bool odd = int(y / (H * 0.06)) % 2;
                for (double x = (odd ? W * 0.03 : 0) + W * 0.015; x < W; x += W * 0.06) {
                    c.circle(x, y, H * 0.007, s.wallColour.lighter(0.3));
                }
            }
            break;
        case Wall::Tiles: {
            const double t = H * 0.05;
            for (double y = 0; y < floorY; y += t) c.line(0, y, W, y, Colour::hex(0xD6C6A6), u);
            for (double x = 0; x < W; x += t) c.line(x, 0, x, floorY, Colour::hex(0xD6C6A6), u);
            c.rect({0, floorY - H * 0.22, W, H * 0.02}, Colour::hex(0x7CC3C6));
            break;
        }
    }
    // Crown and skirting.
    c.rect({0, 0, W, H * 0.012}, s.wallColour.darker(0.25));
    // The skirting starts 1.6 percent of the height above the floor line and reaches just below
    // it, covering the edge where the wall's pattern stops.
    c.rect({0, floorY - H * 0.016, W, H * 0.018}, Colour::hex(0xF6EBDD), pal::ink.withAlpha(0.5), u);
}

void drawFloor(Canvas& c, const RoomStyle& s, double W, double floorY) {
    const double u = c.unit(), H = c.height();
    const Box floor{0, floorY, W, H - floorY};
    c.rect(floor, s.floorColour);
    const Colour line = s.floorColour.darker(0.15);
    switch (s.floor) {
        case Floor::Concrete:
            for (int i = 0; i < 5; ++i) {
                // Five soft stains spread across the width at 0.1, 0.3 up to 0.9 of it, their
                // depths cycling through three values.
                c.ellipse(W * (0.1 + 0.2 * i), floorY + floor.h * (0.3 + 0.15 * (i % 3)), W * 0.035, floor.h * 0.04,
                          s.floorColour.darker(0.03));
            }
            break;
        case Floor::Planks: {
            const double rowH = H * 0.035;
            int row = 0;
            for (double y = floorY; y < H; y += rowH, ++row) {
                c.line(0, y, W, y, line, u);
                // Joints shift by 0.07 of the width from row to row and repeat every 0.21, so
                // every third row lines up.
                for (double x = (row % 3) * W * 0.07; x < W; x += W * 0.21) c.line(x, y, x, y + rowH, line, u);
            }
            break;
        }
        case Floor::Checker: {
            const double t = H * 0.06;
            int row = 0;
            for (double y = floorY; y < H; y += t, ++row) {
                for (int col = 0; col * t < W; ++col) {
                    // Only squares with an odd row plus column are painted; the rest keep the
                    // floor colour.
                    if ((row + col) % 2) c.rect({col * t, y, t, t}, Colour::hex(0xF1E4CF));
                }
            }
            break;
        }
        case Floor::Carpet:
            for (double y = floorY + H * 0.02; y < H; y += H * 0.03) {
                // The start shifts with the parity of the row's integer y, so neighbouring rows
                // can be offset from each other.
                for (double x = W * 0.01 + (int(y) % 2) * W * 0.01; x < W; x += W * 0.025) {
                    c.circle(x, y, u * 0.7, s.floorColour.lighter(0.08));
                }
            }
            break;
        case Floor::Tiles: {
            const double t = H * 0.07;
            for (double y = floorY; y < H; y += t) c.line(0, y, W, y, line, u);
            for (double x = 0; x < W; x += t) c.line(x, floorY, x, H, line, u);
            break;
        }
    }
    // The far part of the floor lies in the wall's shade.
    c.rect({0, floorY, W, H * 0.02}, pal::shadow);
}

void drawDecor(Canvas& c, Decor d, const Box& b, const RoomStyle& s, int variant) {
    const double u = c.unit();
    switch (d) {
        case Decor::Window:
        case Decor::SmallWindow: {
            // A small window is the place box inset by 0.12 of its width and 0.25 of its height.
            const Box w = d == Decor::SmallWindow ? b.inset(b.w * 0.12, b.h * 0.25) : b;
            c.rect(w, pal::white, pal::ink, 1.2 * u);
            // The glass sits inside the frame by 7 percent of its width, but never by less than 2.
            const Box glass = w.inset(std::max(2.0, w.w * 0.07));
            c.rect(glass, Colour::hex(0x9ED3E6));
            c.ellipse(glass.x + glass.w * 0.3, glass.y + glass.h * 0.35, glass.w * 0.22, glass.h * 0.1,
                      Colour{1, 1, 1, 0.8});
            c.rect({glass.x, glass.y + glass.h * 0.75, glass.w, glass.h * 0.25}, pal::leaf.lighter(0.3));
            c.line(glass.cx(), glass.y, glass.cx(), glass.bottom(), pal::white, std::max(1.5, w.w * 0.04));
            c.line(glass.x, glass.cy(), glass.right(), glass.cy(), pal::white, std::max(1.5, w.w * 0.04));
            if (d == Decor::Window) {
                // Curtains take a colour between the wall and terracotta, so they change with the
                // room's wall colour.
                const Colour curtain = s.wallColour.mix(pal::terracotta, 0.6);
                c.rect({w.x - w.w * 0.08, w.y - w.h * 0.05, w.w * 0.22, w.h * 1.05}, curtain, pal::ink, u);
                c.rect({w.right() - w.w * 0.14, w.y - w.h * 0.05, w.w * 0.22, w.h * 1.05}, curtain, pal::ink, u);
                c.rect({w.x - w.w * 0.12, w.y - w.h * 0.08, w.w * 1.24, w.h * 0.05}, pal::woodDark, pal::ink, u);
            } else {
                // Only the small window has its frame outline drawn again over the glass and bars.
                c.rect(w, pal::none, pal::ink, 1.2 * u);
            }
            break;
        }
        case Decor::Frame: {
            const Box f = b.fitAspect(0.8);
            c.rect(f, pal::woodLight, pal::ink, 1.2 * u);
            const Box art = f.inset(f.w * 0.12);
            c.rect(art, Colour::hex(0xFFF4E0));
            // The picture is clipped to the art area and the clip is dropped afterwards, so hills
            // and shapes cannot spill onto the frame.
            c.save();
            c.clipTo(art);
            // variant is the room number plus the decor index, so frames within one room and
            // across rooms cycle through three pictures.
            switch (variant % 3) {
                case 0:  // the sun over a green hill
                    c.circle(art.x + art.w * 0.7, art.y + art.h * 0.3, art.w * 0.14, pal::gold);
                    c.ellipse(art.cx(), art.bottom(), art.w * 0.7, art.h * 0.4, pal::leaf);
                    break;
                case 1: {  // a cat's silhouette under the moon
                    c.rect(art, Colour::hex(0x4F6FA0));
                    c.circle(art.x + art.w * 0.72, art.y + art.h * 0.25, art.w * 0.12, Colour::hex(0xFFF0C0));
                    const double cx = art.x + art.w * 0.4, cy = art.bottom() - art.h * 0.25, r = art.w * 0.22;
                    const Colour black = Colour::hex(0x1E1614);
                    c.ellipse(cx, cy + r * 0.9, r * 1.1, r * 0.9, black);
                    c.circle(cx, cy - r * 0.3, r * 0.6, black);
                    for (int e = -1; e <= 1; e += 2) {
                        // Each ear is a triangle on one side of the head, e -1 on the left and e 1
                        // on the right.
                        cairo_move_to(c.cr(), cx + e * r * 0.55, cy - r * 0.4);
                        cairo_line_to(c.cr(), cx + e * r * 0.55, cy - r * 1.15);
                        cairo_line_to(c.cr(), cx + e * r * 0.1, cy - r * 0.75);
                        cairo_close_path(c.cr());
                        c.fillPath(black);
                    }
                    break;
                }
                default: {  // a flower in a vase
                    c.rect(art, Colour::hex(0xF7E3C9));
                    const double cx = art.cx();
                    c.line(cx, art.y + art.h * 0.35, cx, art.bottom() - art.h * 0.3, pal::leafDark,
                           std::max(1.0, art.w * 0.05));
                    for (int k = 0; k < 5; ++k) {
                        // 1.2566 is about a fifth of a full turn in radians, so the five petals
                        // sit evenly round the centre.
                        const double a = k * 1.2566;
                        c.circle(cx + std::cos(a) * art.w * 0.12, art.y + art.h * 0.32 + std::sin(a) * art.w * 0.12,
                                 art.w * 0.1, pal::red);
                    }
                    c.circle(cx, art.y + art.h * 0.32, art.w * 0.08, pal::gold);
                    c.roundRect({cx - art.w * 0.16, art.bottom() - art.h * 0.32, art.w * 0.32, art.h * 0.3},
                                art.w * 0.06, Colour::hex(0x4F86A8));
                    break;
                }
            }
            c.restore();
            c.rect(art, pal::none, pal::ink.withAlpha(0.6), u * 0.7);
            break;
        }
        case Decor::Clock: {
            // The radius is 40 percent of the place's shorter side; rim and hands keep minimum
            // widths, so small clocks still show them.
            const double r = b.minSide() * 0.4;
            c.circle(b.cx(), b.cy(), r, pal::cream, pal::woodDark, std::max(2.0, r * 0.15));
            c.line(b.cx(), b.cy(), b.cx(), b.cy() - r * 0.6, pal::ink, std::max(1.0, r * 0.08));
            c.line(b.cx(), b.cy(), b.cx() + r * 0.45, b.cy() + r * 0.1, pal::ink, std::max(1.0, r * 0.08));
            break;
        }
        case Decor::Mirror: {
            const Box m = b.fitAspect(0.75);
            c.ellipse(m.cx(), m.cy(), m.w / 2, m.h / 2, pal::glass, pal::woodLight, std::max(2.0, m.w * 0.08));
            c.ellipse(m.cx() - m.w * 0.12, m.cy() - m.h * 0.15, m.w * 0.08, m.h * 0.16, Colour{1, 1, 1, 0.7});
            break;
        }
        case Decor::Shelf: {
            // The board sits 70 percent of the way down the place, and the three jars stand on it,
            // each 8 percent of the height taller than the last.
            const double y = b.y + b.h * 0.7;
            c.rect({b.x, y, b.w, b.h * 0.08}, pal::wood, pal::ink, u);
            const Colour jars[] = {Colour::hex(0xD65C4A), Colour::hex(0x4F86A8), Colour::hex(0xF2C14E)};
            for (int i = 0; i < 3; ++i) {
                const double jw = b.w * 0.18, jh = b.h * (0.35 + 0.08 * i);
                c.roundRect({b.x + b.w * (0.1 + i * 0.3), y - jh, jw, jh}, jw * 0.25, jars[i], pal::ink, u);
            }
            break;
        }
        case Decor::Lamp: {
            // A wall light: a plate on the wall, a short arm and a shade glowing upwards.
            const double cx = b.cx();
            // The glow is drawn first so the plate and shade cover its lower part.
            c.ellipse(cx, b.y + b.h * 0.3, b.w * 0.5, b.h * 0.32, Colour::hex(0xFFF3C8, 0.35));
            c.roundRect({cx - b.w * 0.08, b.y + b.h * 0.55, b.w * 0.16, b.h * 0.3}, b.w * 0.05, pal::metalDark,
                        pal::ink, u);
            c.line(cx, b.y + b.h * 0.62, cx, b.y + b.h * 0.45, pal::metalDark, std::max(1.5, b.w * 0.06));
            cairo_move_to(c.cr(), cx - b.w * 0.3, b.y + b.h * 0.45);
            cairo_line_to(c.cr(), cx + b.w * 0.3, b.y + b.h * 0.45);
            cairo_line_to(c.cr(), cx + b.w * 0.18, b.y + b.h * 0.12);
            cairo_line_to(c.cr(), cx - b.w * 0.18, b.y + b.h * 0.12);
            cairo_close_path(c.cr());
            c.fillPath(Colour::hex(0xFBE3A8), pal::ink, u);
            break;
        }
    }
}

// The room's name on a plaque hanging from the ceiling, in the middle of the wall.
Box nameSign(Canvas& c, const std::string& name, bool draw) {
    // With draw false only the box is computed, so drawRoom can reserve its area before the
    // decorations are placed and draw the sign later on top.
    const double u = c.unit(), W = c.width(), H = c.height();
    const double size = 20 * u;
    // The width follows the text: the name's width at size 20 units plus 30 units of padding.
    const double w = c.textWidth(name, size) + 30 * u;
    const Box b{W / 2 - w / 2, H * 0.022, w, size * 1.55};
    if (draw) {
        // Two cords run from the top of the screen to 4 units into the plaque, each a fifth of its
        // width in from an end.
        c.line(b.x + w * 0.2, 0, b.x + w * 0.2, b.y + 4 * u, pal::ink, u);
        c.line(b.right() - w * 0.2, 0, b.right() - w * 0.2, b.y + 4 * u, pal::ink, u);
        widgets::dropShadow(c, b, 8 * u);
        c.roundRect(b, 8 * u, pal::woodLight, pal::ink, 1.4 * u);
        c.roundRect(b.inset(3 * u), 6 * u, pal::none, pal::wood, u);
        c.text(name, b.inset(12 * u, 2 * u), pal::ink, size);
    }
    return b;
}

// "Guesses left" on a plaque, and a plain light place where the game writes the number.
Box guessesPlaque(Canvas& c, int r, bool draw) {
    const double u = c.unit();
    const auto& spot = RoomGlobals::numberOfGuesesLeftPositionList.at(r);
    const auto& hint = RoomGlobals::hintMenuButtonLocationList.at(r);
    const double font = globals::MiscGlobals::fontSizeList.at(r);
    // The light patch starts just above and left of where the game writes the count and is sized
    // from the resolution's font size, 2.4 wide and 1.45 tall in font units.
    const Box patch{spot.x - 4 * u, spot.y - 2 * u, font * 2.4, font * 1.45};
    // The plaque runs from 6 units right of the hint button to 5 units past the patch, so its
    // width depends on both places.
    const double left = hint.x + hint.width + 6 * u;
    const Box plaque{left, patch.y - 5 * u, patch.right() + 5 * u - left, patch.h + 10 * u};
    if (draw) {
        widgets::dropShadow(c, plaque, 8 * u);
        c.roundRect(plaque, 8 * u, pal::cream, pal::ink, 1.4 * u);
        // The label fills the part of the plaque left of the patch, less 6 units of margin on each
        // side, right-aligned against the patch.
        widgets::label(c, {plaque.x + 6 * u, plaque.y + plaque.h * 0.22, patch.x - plaque.x - 12 * u, plaque.h * 0.56},
                       "Guesses left", Align::Right);
        c.roundRect(patch, 5 * u, pal::paper, pal::peachDeep, u);
    }
    return plaque;
}

// The flight of stairs above the basement's "Under The Stairs" place runs on down to the
// floor, so that the place does not hang on the wall: its steps continue down along the same
// slope and its panelled side fills the wall below the place. The place itself (the dark
// space with its little door) is drawn as the hiding spot, over this. Returns the area used.
Box stairFlight(Canvas& c, const Box& place, double floorY, bool draw) {
    // The same slope and steps as the hiding spot's drawing.
    const double rise = place.h * 0.55, stepW = place.w / 5, stepH = rise / 5;
    const double slopeBottom = place.y + rise;
    // A place whose slope already reaches the floor needs no flight, and the empty box reserves
    // nothing.
    if (slopeBottom >= floorY) return {place.x, place.y, 0, 0};
    const int extra = int(std::ceil((floorY - slopeBottom) / stepH));
    const double footX = place.x - extra * stepW;
    // The reserved area reaches from the foot of the flight to the place's right edge, and from
    // its top down to the floor line.
    const Box used{footX, place.y, place.right() - footX, floorY - place.y};
    if (!draw) return used;
    const double u = c.unit();
    cairo_t* cr = c.cr();
    // The side of the flight, planked, from the slope down to the floor.
    auto sidePath = [&] {
        cairo_move_to(cr, footX, floorY);
        cairo_line_to(cr, place.x, slopeBottom);
        cairo_line_to(cr, place.x, place.bottom());
        cairo_line_to(cr, place.right(), place.bottom());
        cairo_line_to(cr, place.right(), floorY);
        cairo_close_path(cr);
    };
    sidePath();
    c.fillPath(Colour::hex(0x9A6B48), pal::ink, 1.2 * u);
    c.save();
    // The path is built again for the clip, so the plank lines stay inside the side.
    sidePath();
    cairo_clip(cr);
    // Plank lines fall one step width apart, from one step left of the place's right edge down to
    // the foot.
    for (double x = place.right() - stepW; x > footX; x -= stepW) {
        c.line(x, place.y, x, floorY, Colour::hex(0x7A5236), u);
    }
    c.restore();
    // The steps, from the floor up to the place.
    cairo_move_to(cr, footX, floorY);
    for (int i = 0; i < extra; ++i) {
        const double x0 = footX + i * stepW, y1 = floorY - (i + 1) * stepH;
        // Each step climbs one step height, but none rises above the slope's bottom, so the top
        // step is shorter when the drop is not a whole number of steps: in the example, 5 steps of
        // 11 would climb 55 where only 45 remain.
        cairo_line_to(cr, x0, std::max(y1, slopeBottom));
        cairo_line_to(cr, x0 + stepW, std::max(y1, slopeBottom));
    }
    // The outline closes at the slope's foot on the place's left edge, joining the steps to the
    // hiding spot's own slope.
    cairo_line_to(cr, place.x, slopeBottom);
    cairo_close_path(cr);
    c.fillPath(pal::woodLight, pal::ink, 1.2 * u);
    return used;
}

}  // namespace

void drawRoom(Canvas& c, int r, int room) {
    const double W = c.width(), H = c.height(), u = c.unit();
    const RoomStyle& style = styleOf(room);
    const auto& names = RoomGlobals::hiddingSpotNames(room);
    const auto& spots = RoomGlobals::hiddingSpotPositions(room, r);
    const auto& doors = RoomGlobals::doorPositions(room, r);
    const std::string& roomName = RoomGlobals::roomNames.at(room);
    // The floor line is found before anything is painted, since the wall, floor, decorations and
    // rug all depend on it.
    const double floorY = floorLine(room, r, H);

    drawWall(c, style, W, floorY);
    drawFloor(c, style, W, floorY);

    // Everything the wall decorations must keep clear of.
    std::vector<Box> taken;
    // The stair flight is drawn now, so its area is known when the decorations are placed, and the
    // spot itself is drawn over it later.
    const auto underStairs = std::find(names.begin(), names.end(), "Under The Stairs");
    if (underStairs != names.end()) {
        // Clipped to the screen, so a spot that reaches off the edge starts the flight from its
        // visible part.
        const Box place = clipToScreen(Box(spots[std::size_t(underStairs - names.begin())]), W, H);
        taken.push_back(stairFlight(c, place, floorY, true));
    }
    for (const auto& s : spots) taken.push_back(Box(s));
    for (const auto& d : doors) taken.push_back(Box(d));
    // Sign and plaque are only measured here, to reserve their areas; they are drawn at the end.
    taken.push_back(nameSign(c, roomName, false));
    taken.push_back(guessesPlaque(c, r, false));
    const double margin = W * 0.015;
    // Candidate decoration places as fractions of width and height, in the order x, y, w, h; they
    // are tried in this order.
    const double places[][4] = {{0.36, 0.14, 0.11, 0.2},  {0.55, 0.14, 0.11, 0.2}, {0.16, 0.16, 0.1, 0.18},
                                {0.78, 0.17, 0.1, 0.18},  {0.29, 0.21, 0.06, 0.1}, {0.48, 0.21, 0.06, 0.1},
                                {0.68, 0.23, 0.06, 0.09}, {0.9, 0.26, 0.06, 0.1},  {0.05, 0.26, 0.06, 0.09},
                                {0.42, 0.3, 0.08, 0.12},  {0.62, 0.32, 0.07, 0.11}};
    std::size_t next = 0;
    // The decor index moves on only when a place is used, so a blocked place passes the same
    // decoration to the next one; once places run out, any decor left is not drawn.
    for (const auto& p : places) {
        if (next >= style.decor.size()) break;
        const Decor d = style.decor[next];
        Box b{p[0] * W, p[1] * H, p[2] * W, p[3] * H};
        if (d == Decor::Frame || d == Decor::Clock || d == Decor::Lamp) b = b.fitAspect(0.85);
        // Places whose bottom comes within 4 percent of the height of the floor line are skipped.
        if (b.bottom() > floorY - H * 0.04) continue;
        // The guard grows the box by the margin, 1.5 percent of the width, so decorations keep a
        // gap from everything taken.
        const Box guard = b.inset(-margin);
        if (std::any_of(taken.begin(), taken.end(), [&](const Box& t) { return t.intersects(guard); })) continue;
        drawDecor(c, d, b, style, room + int(next));
        // A placed decoration is reserved too, so later ones keep clear of it.
        taken.push_back(b);
        ++next;
    }

    if (style.rugUnder) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Only the first spot carrying the rug's name gets a rug; the loop stops after it.
            if (names[i] != style.rugUnder) continue;
            const Box s(spots[i]);
            // The rug is 16 percent wider than the spot and straddles its foot, from 5 percent of
            // the height above it to 3 percent below.
            const Box rug{s.x - s.w * 0.08, s.bottom() - H * 0.05, s.w * 1.16, H * 0.08};
            c.ellipse(rug.cx(), rug.cy(), rug.w / 2, rug.h / 2, style.wallColour.mix(pal::terracotta, 0.5), pal::ink,
                      u);
            c.ellipse(rug.cx(), rug.cy(), rug.w / 2 * 0.85, rug.h / 2 * 0.7, pal::none, pal::cream.withAlpha(0.7),
                      1.5 * u);
            break;
        }
    }

    // Called twice for each door: first to draw the door or stairs, then with plate true to draw
    // its label plate over the hiding spots.
    auto passage = [&](std::size_t d, bool plate) {
        const Box b = clipToScreen(Box(doors[d]), W, H);
        const int target = RoomGlobals::doorLeadsTo(room, int(d));
        const bool isStairs = RoomGlobals::doorIsStairs(room, int(d));
        // Rooms with stairs are numbered from the basement up, so stairs to a higher number go up.
        const bool up = target > room;
        if (plate) {
            furniture::passagePlate(c, b, RoomGlobals::roomNames.at(target), isStairs, up);
            return;
        }
        c.save();
        // The clip is the door's box grown by the line slack, so outlines on its edge are not cut
        // off.
        c.clipTo(b.inset(-lineSlack(c)));
        if (isStairs) {
            furniture::stairs(c, b, up, style.doorWood);
        } else {
            furniture::door(c, b, style.doorWood);
        }
        c.restore();
    };
    for (std::size_t d = 0; d < doors.size(); ++d) passage(d, false);

    // Master, Boys and Girls pass tints 0, 1 and 2; every other room passes its own number.
    const int tint = room == RoomGlobals::Master  ? 0
                     : room == RoomGlobals::Boys  ? 1
                     : room == RoomGlobals::Girls ? 2
                                                  : room;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!isSpot(names[i])) continue;
        const Box b = clipToScreen(Box(spots[i]), W, H);
        // Each thing stays in its own place (its outline may touch the edge).
        c.save();
        c.clipTo(b.inset(-lineSlack(c)));
        // The clip is restored before a missing drawing throws, so save and restore stay paired.
        const bool known = furniture::hidingSpot(c, b, names[i], tint);
        c.restore();
        if (!known) throw std::runtime_error("no drawing for the spot " + names[i]);
    }

    // Plates come after the spots, so no spot can cover them.
    for (std::size_t d = 0; d < doors.size(); ++d) passage(d, true);
    nameSign(c, roomName, true);
    guessesPlaque(c, r, true);
    // Both in-room buttons are drawn in their plain look; their hovered looks are separate button
    // files.
    widgets::hintButton(c, Box(RoomGlobals::hintMenuButtonLocationList.at(r)), false);
    widgets::pawButton(c, layout::placed(RoomGlobals::helpMenuButtonLocationList.at(r), layout::pawShape(r)), false);
}

}  // namespace assets
