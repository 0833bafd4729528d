/*
 * Draws the room furniture the game uses as hiding spots, plus doors, stairs and passage name
 * plates, onto a Canvas. hidingSpot looks a name up in a fixed table and calls the matching
 * painter with the place's box and a tint. Most painters first trim the box with fitRange to
 * proportions they can draw, lay a floor shadow, and then paint back to front from small helpers
 * (box, knob, drawer, leaf) whose outlines scale with the canvas unit. The tint picks one of a few
 * colour and decoration variants; several painters use only its parity. door, stairs and
 * passagePlate are drawn separately, plate sizing its label to the text.
 */
#include "tools/assets/Furniture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "tools/assets/Palette.h"

namespace assets::furniture {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Keeps a thing's proportions within a range: too tall a box loses height from the top
// (things stand on the floor), too wide a box loses width on both sides.
Box fitRange(const Box& b, double minAspect, double maxAspect) {
    // Example: a 100×200 box with range 0.6..1.1 has aspect 0.5, so its height drops to 100 / 0.6
    // ≈ 166.7 with the bottom kept in place; a 300×100 box with the same range becomes 110 wide
    // and stays centred. A box already in range comes back unchanged.
    const double a = b.w / b.h;
    if (a < minAspect) {
        const double h = b.w / minAspect;
        return {b.x, b.bottom() - h, b.w, h};
    }
    if (a > maxAspect) {
        const double w = b.h * maxAspect;
        return {b.cx() - w / 2, b.y, w, b.h};
    }
    return b;
}

// Outline width of things in rooms.
double lw(const Canvas& c) { return 1.2 * c.unit(); }

// Every box is outlined in ink at the shared width; a positive radius rounds its corners.
void box(Canvas& c, const Box& b, const Colour& fill, double radius = 0) {
    if (radius > 0) {
        c.roundRect(b, radius, fill, pal::ink, lw(c));
    } else {
        c.rect(b, fill, pal::ink, lw(c));
    }
}

// The radius is at least 1.2, so knobs on small things stay visible; the outline is thinner than a
// box's.
void knob(Canvas& c, double x, double y, double r, const Colour& col = pal::gold) {
    c.circle(x, y, std::max(1.2, r), col, pal::ink, lw(c) * 0.6);
}

// A soft shadow on the floor under a thing.
void floorShadow(Canvas& c, const Box& b) {
    // Centred on the bottom edge and a little wider than the thing (half-width 0.52 of its width),
    // at least 2 tall. Each painter draws it first, so the thing covers its upper half.
    c.ellipse(b.cx(), b.bottom() - b.h * 0.01, b.w * 0.52, std::max(2.0, b.h * 0.04), pal::shadow);
}

// The face is a shade lighter than the wood, with corners rounded by 10% of its shorter side. The
// knob radius is the lesser of 12% of the height and 4 units; knobs == 1 puts one in the centre,
// and any other count puts two at the quarter points.
void drawer(Canvas& c, const Box& b, const Colour& wood, int knobs = 2) {
    box(c, b, wood.lighter(0.08), std::min(b.w, b.h) * 0.1);
    const double r = std::min(b.h * 0.12, 4 * c.unit());
    if (knobs == 1) {
        knob(c, b.cx(), b.cy(), r);
    } else {
        knob(c, b.x + b.w * 0.25, b.cy(), r);
        knob(c, b.x + b.w * 0.75, b.cy(), r);
    }
}

// The leaf is built along +x in a frame rotated by angle around (x, y): two mirrored cubic curves
// from the origin to (len, 0), bulging by width on either side, then a midrib stroked over it. In
// Cairo's y-down space an angle of -π/2 points straight up.
void leaf(Canvas& c, double x, double y, double len, double width, double angle, const Colour& col) {
    c.save();
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), angle);
    cairo_move_to(c.cr(), 0, 0);
    cairo_curve_to(c.cr(), len * 0.3, -width, len * 0.7, -width, len, 0);
    cairo_curve_to(c.cr(), len * 0.7, width, len * 0.3, width, 0, 0);
    c.fillPath(col, pal::leafDark, lw(c) * 0.7);
    c.line(len * 0.05, 0, len * 0.85, 0, pal::leafDark.withAlpha(0.7), lw(c) * 0.5);
    c.restore();
}

// ---- Things -----------------------------------------------------------------------------

void dryer(Canvas& c, const Box& r) {
    // Range 0.6..1.1: roughly square and somewhat taller than wide.
    const Box b = fitRange(r, 0.6, 1.1);
    floorShadow(c, b);
    box(c, b, pal::white, b.w * 0.06);
    // The control panel takes the top 17% and is drawn over the body, with a knob, a display strip
    // and a second knob across it.
    const Box panel{b.x, b.y, b.w, b.h * 0.17};
    box(c, panel, Colour::hex(0xE3DDD4), b.w * 0.06);
    knob(c, b.x + b.w * 0.2, panel.cy(), panel.h * 0.25, pal::metal);
    c.roundRect({b.x + b.w * 0.42, panel.y + panel.h * 0.3, b.w * 0.3, panel.h * 0.4}, 2, Colour::hex(0x5E9AA8));
    knob(c, b.x + b.w * 0.85, panel.cy(), panel.h * 0.2, pal::red);
    // The drum radius is 36% of the smaller of the width and 80% of the height, centred 58% down.
    // Example: a 100×120 box gives min(100, 96) × 0.36 = 34.56.
    const double r0 = std::min(b.w, b.h * 0.8) * 0.36, cx = b.cx(), cy = b.y + b.h * 0.58;
    c.circle(cx, cy, r0, pal::metal, pal::ink, lw(c));
    c.circle(cx, cy, r0 * 0.78, Colour::hex(0x4D5C66), pal::ink, lw(c) * 0.7);
    // Clothes tumbling inside.
    c.ellipse(cx - r0 * 0.2, cy + r0 * 0.35, r0 * 0.35, r0 * 0.2, Colour::hex(0xD65C4A));
    c.ellipse(cx + r0 * 0.25, cy + r0 * 0.3, r0 * 0.3, r0 * 0.22, Colour::hex(0x6C8FD1));
    c.ellipse(cx - r0 * 0.3, cy - r0 * 0.3, r0 * 0.18, r0 * 0.1, Colour{1, 1, 1, 0.5});
}

void suitcase(Canvas& c, const Box& r) {
    const Box b = fitRange(r, 1.0, 1.7);
    floorShadow(c, b);
    // The body takes the lower 80%, leaving the top fifth for the handle.
    const Box body{b.x, b.y + b.h * 0.2, b.w, b.h * 0.8};
    // The handle is stroked only (pal::none fill), at least 2 thick, and drawn before the body, so
    // the body covers its lower part and leaves an arch above the lid.
    c.roundRect({b.cx() - b.w * 0.17, b.y + b.h * 0.04, b.w * 0.34, b.h * 0.3}, b.h * 0.1, pal::none, pal::ink,
                std::max(2.0, b.h * 0.07));
    box(c, body, Colour::hex(0x8C4B2F), b.h * 0.1);
    // Two straps at a quarter and three quarters of the width, then two stickers.
    for (double f : {0.25, 0.75})
        c.rect({body.x + body.w * f - body.w * 0.04, body.y, body.w * 0.08, body.h}, pal::woodDark);
    c.rect({body.x + body.w * 0.38, body.y + body.h * 0.2, body.w * 0.14, body.h * 0.22}, Colour::hex(0xF2C14E),
           pal::ink, lw(c) * 0.5);
    c.rect({body.x + body.w * 0.52, body.y + body.h * 0.55, body.w * 0.12, body.h * 0.18}, Colour::hex(0x6FB0C9),
           pal::ink, lw(c) * 0.5);
}

// The box is used as given. The flap band and tape strip are painted over the fill, which hides
// part of the outline, so the outline is stroked again last with no fill.
void cardboard(Canvas& c, const Box& b) {
    box(c, b, Colour::hex(0xC99A5E));
    c.rect({b.x, b.y, b.w, b.h * 0.08}, Colour::hex(0xB4844A));
    c.rect({b.cx() - b.w * 0.08, b.y, b.w * 0.16, b.h * 0.45}, Colour::hex(0xE6CF9A));
    c.rect(b, pal::none, pal::ink, lw(c));
}

void boxes(Canvas& c, const Box& r) {
    const Box b = fitRange(r, 0.9, 1.7);
    floorShadow(c, b);
    // Bottom-left, bottom-right and then top are drawn in that order, so later boxes overlap
    // earlier ones; the two lower boxes overlap by 2% of the width and the top box rests on both.
    cardboard(c, {b.x, b.y + b.h * 0.5, b.w * 0.52, b.h * 0.5});
    cardboard(c, {b.x + b.w * 0.5, b.y + b.h * 0.42, b.w * 0.5, b.h * 0.58});
    cardboard(c, {b.x + b.w * 0.18, b.y, b.w * 0.55, b.h * 0.5});
}

void clothesPile(Canvas& c, const Box& r) {
    // Range 1.3..2.8: a heap that is always wider than tall.
    const Box b = fitRange(r, 1.3, 2.8);
    floorShadow(c, b);
    const Colour jeans = Colour::hex(0x5B7FBF), shirt = Colour::hex(0xD65C4A), towel = Colour::hex(0xF2C14E);
    // The heap itself.
    c.ellipse(b.x + b.w * 0.3, b.y + b.h * 0.74, b.w * 0.28, b.h * 0.26, towel, pal::ink, lw(c));
    c.ellipse(b.x + b.w * 0.7, b.y + b.h * 0.74, b.w * 0.28, b.h * 0.26, Colour::hex(0x7DB36A), pal::ink, lw(c));
    c.ellipse(b.cx(), b.y + b.h * 0.62, b.w * 0.3, b.h * 0.3, Colour::hex(0xB07CC6), pal::ink, lw(c));
    // Three slanted lines, darker than the towel, mark its folds.
    for (int i = 1; i <= 3; ++i) {
        c.line(b.x + b.w * (0.12 + 0.06 * i), b.y + b.h * 0.62, b.x + b.w * (0.14 + 0.06 * i), b.y + b.h * 0.92,
               towel.darker(0.2), lw(c));
    }
    // A pair of jeans trailing off to the right.
    cairo_move_to(c.cr(), b.x + b.w * 0.55, b.y + b.h * 0.55);
    cairo_line_to(c.cr(), b.right() - b.w * 0.02, b.y + b.h * 0.72);
    cairo_line_to(c.cr(), b.right() - b.w * 0.06, b.y + b.h * 0.9);
    cairo_line_to(c.cr(), b.x + b.w * 0.52, b.y + b.h * 0.78);
    cairo_close_path(c.cr());
    c.fillPath(jeans, pal::ink, lw(c));
    c.line(b.x + b.w * 0.56, b.y + b.h * 0.67, b.right() - b.w * 0.05, b.y + b.h * 0.81, jeans.darker(0.3), lw(c));
    // A T-shirt on top, sleeves spread.
    const double sx = b.x + b.w * 0.4, sy = b.y + b.h * 0.1, sw = b.w * 0.3, sh = b.h * 0.55;
    cairo_move_to(c.cr(), sx - sw * 0.5, sy + sh * 0.05);
    cairo_line_to(c.cr(), sx - sw * 0.15, sy);
    cairo_curve_to(c.cr(), sx - sw * 0.05, sy + sh * 0.12, sx + sw * 0.05, sy + sh * 0.12, sx + sw * 0.15, sy);
    cairo_line_to(c.cr(), sx + sw * 0.5, sy + sh * 0.05);
    cairo_line_to(c.cr(), sx + sw * 0.62, sy + sh * 0.35);
    cairo_line_to(c.cr(), sx + sw * 0.3, sy + sh * 0.38);
    cairo_line_to(c.cr(), sx + sw * 0.32, sy + sh);
    cairo_line_to(c.cr(), sx - sw * 0.32, sy + sh);
    cairo_line_to(c.cr(), sx - sw * 0.3, sy + sh * 0.38);
    cairo_line_to(c.cr(), sx - sw * 0.62, sy + sh * 0.35);
    cairo_close_path(c.cr());
    c.fillPath(shirt, pal::ink, lw(c));
    c.circle(sx, sy + sh * 0.5, sw * 0.12, pal::white.withAlpha(0.8));
    // A striped sock.
    c.roundRect({b.x + b.w * 0.02, b.y + b.h * 0.82, b.w * 0.2, b.h * 0.14}, b.h * 0.06, pal::white, pal::ink, lw(c));
    c.line(b.x + b.w * 0.09, b.y + b.h * 0.83, b.x + b.w * 0.09, b.y + b.h * 0.95, shirt, lw(c) * 1.5);
}

void filingCabinet(Canvas& c, const Box& r) {
    // Range 0.35..0.75: tall and narrow.
    const Box b = fitRange(r, 0.35, 0.75);
    floorShadow(c, b);
    box(c, b, Colour::hex(0x9AA3A0), b.w * 0.04);
    const int n = 4;
    // Four drawers with equal gaps: gap is 6% of the width and dh = (h - 5 × gap) / 4. Example: a
    // 60×160 cabinet gives gap 3.6 and dh = (160 - 18) / 4 = 35.5.
    const double gap = b.w * 0.06, dh = (b.h - gap * (n + 1)) / n;
    for (int i = 0; i < n; ++i) {
        const Box d{b.x + gap, b.y + gap + i * (dh + gap), b.w - 2 * gap, dh};
        box(c, d, Colour::hex(0xB4BCB8), d.w * 0.04);
        // Each drawer gets a white label near its top and a handle bar just below its middle.
        c.rect({d.cx() - d.w * 0.15, d.y + d.h * 0.15, d.w * 0.3, d.h * 0.18}, pal::white, pal::ink, lw(c) * 0.5);
        c.roundRect({d.cx() - d.w * 0.2, d.y + d.h * 0.5, d.w * 0.4, d.h * 0.12}, d.h * 0.06, pal::metalDark);
    }
}

void underTheStairs(Canvas& c, const Box& b) {
    // The dark space under a flight of stairs, a little cupboard door in it.
    cairo_t* cr = c.cr();
    // The box is used as given. The slope runs from 55% down at the left edge to the top at the
    // right edge; the filled shape is everything below it.
    const double slopeTop = b.y, slopeBottom = b.y + b.h * 0.55;
    cairo_move_to(cr, b.x, b.bottom());
    cairo_line_to(cr, b.x, slopeBottom);
    cairo_line_to(cr, b.right(), slopeTop);
    cairo_line_to(cr, b.right(), b.bottom());
    cairo_close_path(cr);
    c.fillPath(Colour::hex(0x5A4033), pal::ink, lw(c));
    // Steps above the slope.
    const int steps = 5;
    // The stepped outline starts at the low end of the slope, and each of the five steps rises by
    // a fifth of the drop and runs a fifth of the width, ending at the top-right. Closing the path
    // returns along the slope, so the fill covers just the saw teeth between steps and slope.
    cairo_move_to(cr, b.x, slopeBottom);
    for (int i = 0; i < steps; ++i) {
        const double x0 = b.x + b.w * i / steps, x1 = b.x + b.w * (i + 1) / steps;
        const double y1 = slopeBottom - (slopeBottom - slopeTop) * (i + 1) / steps;
        cairo_line_to(cr, x0, y1);
        cairo_line_to(cr, x1, y1);
    }
    cairo_line_to(cr, b.right(), slopeTop);
    cairo_close_path(cr);
    c.fillPath(pal::woodLight, pal::ink, lw(c));
    // The door is a trapezoid whose left edge starts 30% down its box, so its top follows the
    // slope.
    const Box door{b.x + b.w * 0.45, b.y + b.h * 0.45, b.w * 0.42, b.h * 0.53};
    cairo_move_to(cr, door.x, door.bottom());
    cairo_line_to(cr, door.x, door.y + door.h * 0.3);
    cairo_line_to(cr, door.right(), door.y);
    cairo_line_to(cr, door.right(), door.bottom());
    cairo_close_path(cr);
    c.fillPath(Colour::hex(0x3A2820), pal::woodLight, lw(c));
    knob(c, door.x + door.w * 0.2, door.y + door.h * 0.65, door.w * 0.07);
}

void plant(Canvas& c, const Box& r, int tint) {
    // Range 0.35..0.95: taller than wide.
    const Box b = fitRange(r, 0.35, 0.95);
    floorShadow(c, b);
    const Box pot{b.x + b.w * 0.22, b.y + b.h * 0.72, b.w * 0.56, b.h * 0.28};
    const double sx = b.cx(), sy = pot.y;
    // Leaves fanning up from the pot; the shape differs a little from room to room.
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        const double a = -kPi / 2 + (i - (n - 1) / 2.0) * (0.42 + 0.04 * (tint % 3));
        double len = b.h * (0.55 + 0.12 * ((i + tint) % 3)) * (i == n / 2 ? 1.15 : 1.0);
        const double x = sx + std::cos(a) * b.w * 0.05, y = sy;
        // Every leaf tip stays inside the plant's place.
        const double room = b.w / 2 * 0.92;
        // Caps the horizontal reach cos(a) × len at 46% of the width. Example: a 60×100 place, i =
        // 0 and tint 0 give a ≈ -2.83 and cos ≈ -0.952, so the length of 55 is cut to 27.6 / 0.952
        // ≈ 29.0.
        if (std::fabs(std::cos(a)) > 1e-6) len = std::min(len, room / std::fabs(std::cos(a)));
        // Caps the vertical reach at 98% of the space above the pot. The divisor is at least 0.2,
        // so for near-horizontal leaves the limit stays at most five times that space; in the
        // example above 72 × 0.98 / 0.307 ≈ 230 leaves the length unchanged.
        len = std::min(len, (y - b.y) * 0.98 / std::max(0.2, std::fabs(std::sin(a))));
        // Leaf width is the lesser of 13% of the place width and 22% of the leaf's length; colours
        // alternate between plain and lightened.
        leaf(c, x, y, len, std::min(b.w * 0.13, len * 0.22), a, i % 2 ? pal::leaf : pal::leaf.lighter(0.15));
    }
    // The pot is drawn after the leaves so it covers their bases.
    cairo_t* cr = c.cr();
    cairo_move_to(cr, pot.x, pot.y);
    cairo_line_to(cr, pot.right(), pot.y);
    cairo_line_to(cr, pot.right() - pot.w * 0.15, pot.bottom());
    cairo_line_to(cr, pot.x + pot.w * 0.15, pot.bottom());
    cairo_close_path(cr);
    // Odd tints use the palette's pot colour and even tints another colour; the rim is a darker
    // shade of the same.
    const Colour potColour = tint % 2 ? pal::pot : Colour::hex(0x4F86A8);
    c.fillPath(potColour, pal::ink, lw(c));
    c.rect({pot.x - pot.w * 0.04, pot.y, pot.w * 1.08, pot.h * 0.2}, potColour.darker(0.15), pal::ink, lw(c));
}

void table(Canvas& c, const Box& r, int tint) {
    // Range 1.2..3.2: wide. Odd tints get a tablecloth and a fruit bowl, even tints a bare top and
    // a vase.
    const Box b = fitRange(r, 1.2, 3.2);
    const bool cloth = tint % 2 == 1;
    floorShadow(c, b);
    const Colour wood = tint % 2 ? pal::wood : pal::woodDark.lighter(0.15);
    // The top sits 28% down the box; its thickness is at least 3, as is the leg width.
    const double top = b.y + b.h * 0.28, thick = std::max(3.0, b.h * 0.08);
    const double legW = std::max(3.0, b.w * 0.04);
    // Front legs first, then shorter and darker back legs, both before the top, so the cloth or
    // board covers their upper ends.
    for (double f : {0.06, 0.9 - 0.04}) box(c, {b.x + b.w * f, top, legW, b.bottom() - top}, wood.darker(0.1));
    for (double f : {0.24, 0.72})
        box(c, {b.x + b.w * f, top, legW * 0.8, b.bottom() - top - b.h * 0.08}, wood.darker(0.3));
    if (cloth) {
        cairo_move_to(c.cr(), b.x, top);
        cairo_line_to(c.cr(), b.right(), top);
        cairo_line_to(c.cr(), b.right() - b.w * 0.02, top + b.h * 0.3);
        cairo_line_to(c.cr(), b.x + b.w * 0.02, top + b.h * 0.3);
        cairo_close_path(c.cr());
        c.fillPath(pal::white, pal::ink, lw(c));
        // Seven vertical stripes at eighths of the width, semi-transparent, across the cloth.
        for (int i = 1; i < 8; ++i) {
            const double x = b.x + b.w * i / 8;
            c.line(x, top, x, top + b.h * 0.29, Colour::hex(0xD65C4A, 0.45), std::max(1.0, b.w * 0.025));
        }
    } else {
        box(c, {b.x, top, b.w, thick}, wood, thick * 0.3);
    }
    // Something on the table.
    if (tint % 2) {
        // Three fruits are drawn before the bowl, so the bowl covers their lower parts.
        const double bowl = b.h * 0.14;
        c.ellipse(b.cx() - bowl * 0.8, top - bowl * 0.9, bowl * 0.55, bowl * 0.55, pal::red, pal::ink, lw(c));
        c.ellipse(b.cx() + bowl * 0.3, top - bowl * 0.95, bowl * 0.55, bowl * 0.55, pal::gold, pal::ink, lw(c));
        c.ellipse(b.cx() - bowl * 0.2, top - bowl * 1.35, bowl * 0.5, bowl * 0.5, pal::leaf, pal::ink, lw(c));
        cairo_move_to(c.cr(), b.cx() - bowl * 2, top - bowl * 0.7);
        cairo_line_to(c.cr(), b.cx() + bowl * 2, top - bowl * 0.7);
        cairo_line_to(c.cr(), b.cx() + bowl * 1.3, top);
        cairo_line_to(c.cr(), b.cx() - bowl * 1.3, top);
        cairo_close_path(c.cr());
        c.fillPath(pal::white, pal::ink, lw(c));
    } else {
        // The flowers stay below the top of the table's place, or they would be cut off.
        const double vh = std::min(b.h * 0.26, (top - r.y - lw(c)) / 1.32);
        c.roundRect({b.cx() - vh * 0.22, top - vh, vh * 0.44, vh}, vh * 0.15, Colour::hex(0x4F86A8), pal::ink, lw(c));
        for (int i = -1; i <= 1; ++i)
            c.circle(b.cx() + i * vh * 0.28, top - vh * 1.12 + std::abs(i) * vh * 0.1, vh * 0.17,
                     i ? pal::red : pal::gold, pal::ink, lw(c) * 0.7);
    }
}

void stove(Canvas& c, const Box& r) {
    // Range 0.7..1.25: about square.
    const Box b = fitRange(r, 0.7, 1.25);
    floorShadow(c, b);
    const Box top{b.x, b.y, b.w, b.h * 0.14};
    // The body starts 60% of the way into the cooktop band, so the dark top overlaps it.
    box(c, {b.x, b.y + top.h * 0.6, b.w, b.h - top.h * 0.6}, pal::white, b.w * 0.03);
    box(c, top, Colour::hex(0x3B3633), b.w * 0.03);
    for (double f : {0.3, 0.7})
        c.ellipse(b.x + b.w * f, top.cy(), b.w * 0.13, top.h * 0.28, Colour::hex(0xD65C4A), pal::ink, lw(c) * 0.6);
    // Four knobs at 20%, 40%, 60% and 80% of the width, just below the cooktop.
    for (int i = 0; i < 4; ++i) knob(c, b.x + b.w * (0.2 + i * 0.2), b.y + b.h * 0.22, b.h * 0.035, pal::metalDark);
    const Box oven{b.x + b.w * 0.1, b.y + b.h * 0.32, b.w * 0.8, b.h * 0.6};
    box(c, oven, Colour::hex(0xE9E3DA), b.w * 0.04);
    // The oven window, then a handle bar above it.
    c.roundRect({oven.x + oven.w * 0.12, oven.y + oven.h * 0.25, oven.w * 0.76, oven.h * 0.5}, oven.w * 0.05,
                Colour::hex(0x4A3A33), pal::ink, lw(c) * 0.7);
    c.roundRect({oven.x + oven.w * 0.15, oven.y + oven.h * 0.07, oven.w * 0.7, oven.h * 0.08}, oven.h * 0.04,
                pal::metal, pal::ink, lw(c) * 0.6);
}

void fridge(Canvas& c, const Box& r) {
    // Range 0.45..0.8: tall.
    const Box b = fitRange(r, 0.45, 0.8);
    floorShadow(c, b);
    // A retro mint fridge, clear against a tiled wall.
    box(c, b, Colour::hex(0x9FD1BE), b.w * 0.08);
    // The door split sits 36% down: freezer above and fridge below, each with a handle near its
    // left edge.
    const double split = b.y + b.h * 0.36;
    c.line(b.x, split, b.right(), split, pal::ink, lw(c));
    for (double y0 : {b.y + b.h * 0.08, split + b.h * 0.06}) {
        c.roundRect({b.x + b.w * 0.08, y0, b.w * 0.06, b.h * 0.18}, b.w * 0.03, pal::metal, pal::ink, lw(c) * 0.6);
    }
    // Magnets and a drawing held by them.
    c.rect({b.x + b.w * 0.45, split + b.h * 0.12, b.w * 0.32, b.h * 0.2}, pal::white, pal::ink, lw(c) * 0.6);
    c.circle(b.x + b.w * 0.61, split + b.h * 0.2, b.w * 0.07, pal::gold);
    c.circle(b.x + b.w * 0.48, split + b.h * 0.13, b.w * 0.035, pal::red);
    c.circle(b.x + b.w * 0.74, split + b.h * 0.13, b.w * 0.035, pal::green);
}

void chinaCabinet(Canvas& c, const Box& r) {
    // Range 0.35..0.75: tall and narrow. The body is inset 5% at each side under a full-width top
    // board.
    const Box b = fitRange(r, 0.35, 0.75);
    floorShadow(c, b);
    const Colour wood = pal::woodDark.lighter(0.1);
    box(c, {b.x + b.w * 0.05, b.y + b.h * 0.03, b.w * 0.9, b.h * 0.97}, wood);
    box(c, {b.x, b.y, b.w, b.h * 0.05}, wood.darker(0.15));
    const Box glass{b.x + b.w * 0.14, b.y + b.h * 0.09, b.w * 0.72, b.h * 0.5};
    box(c, glass, pal::glass.mix(pal::white, 0.3));
    // The glass is split into three shelves; each shelf line is drawn and then three plates stand
    // on it.
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = glass.y + glass.h * (shelf + 1) / 3;
        c.line(glass.x, y, glass.right(), y, wood, std::max(1.5, b.h * 0.008));
        // The plate radius is the lesser of 12% of the glass width and 36% of a shelf's height;
        // plates sit one pixel above their shelf line.
        const double plateR = std::min(glass.w * 0.12, glass.h / 3 * 0.36);
        for (int k = 0; k < 3; ++k) {
            const double px = glass.x + glass.w * (0.2 + 0.3 * k);
            c.circle(px, y - plateR - 1, plateR, pal::white, Colour::hex(0x4F86A8), lw(c));
            c.circle(px, y - plateR - 1, plateR * 0.55, pal::none, Colour::hex(0x4F86A8), lw(c) * 0.5);
        }
    }
    // A vertical bar down the middle of the glass shows two doors.
    c.line(glass.cx(), glass.y, glass.cx(), glass.bottom(), wood, lw(c) * 1.5);
    // The lower cupboard has two doors meeting at the centre, each with a knob beside the join.
    const Box low{b.x + b.w * 0.14, b.y + b.h * 0.64, b.w * 0.72, b.h * 0.32};
    box(c, {low.x, low.y, low.w / 2, low.h}, wood.lighter(0.1));
    box(c, {low.cx(), low.y, low.w / 2, low.h}, wood.lighter(0.1));
    knob(c, low.cx() - low.w * 0.06, low.cy(), b.w * 0.025);
    knob(c, low.cx() + low.w * 0.06, low.cy(), b.w * 0.025);
}

void armchair(Canvas& c, const Box& r) {
    // Range 0.85..1.45. Back, seat, arms and legs are drawn in that order, so the arms overlap the
    // seat's ends.
    const Box b = fitRange(r, 0.85, 1.45);
    floorShadow(c, b);
    const Colour fabric = Colour::hex(0x5E8FA8);
    box(c, {b.x + b.w * 0.14, b.y, b.w * 0.72, b.h * 0.62}, fabric, b.w * 0.18);
    box(c, {b.x + b.w * 0.1, b.y + b.h * 0.5, b.w * 0.8, b.h * 0.3}, fabric.lighter(0.12), b.h * 0.06);
    for (double x : {b.x, b.right() - b.w * 0.2})
        box(c, {x, b.y + b.h * 0.35, b.w * 0.2, b.h * 0.48}, fabric.darker(0.08), b.w * 0.08);
    for (double x : {b.x + b.w * 0.08, b.right() - b.w * 0.14})
        box(c, {x, b.y + b.h * 0.83, b.w * 0.06, b.h * 0.17}, pal::woodDark);
}

void sofa(Canvas& c, const Box& r) {
    // Range 1.4..2.8: wide.
    const Box b = fitRange(r, 1.4, 2.8);
    floorShadow(c, b);
    const Colour fabric = Colour::hex(0xC45A45);
    box(c, {b.x + b.w * 0.06, b.y, b.w * 0.88, b.h * 0.6}, fabric, b.h * 0.15);
    // Three back cushions share 76% of the width, starting 12% in.
    const int n = 3;
    for (int i = 0; i < n; ++i) {
        const double w = b.w * 0.76 / n;
        box(c, {b.x + b.w * 0.12 + i * w, b.y + b.h * 0.12, w, b.h * 0.42}, fabric.lighter(0.1), b.h * 0.08);
    }
    box(c, {b.x + b.w * 0.08, b.y + b.h * 0.52, b.w * 0.84, b.h * 0.3}, fabric.lighter(0.16), b.h * 0.06);
    for (double x : {b.x, b.right() - b.w * 0.11})
        box(c, {x, b.y + b.h * 0.3, b.w * 0.11, b.h * 0.55}, fabric.darker(0.06), b.w * 0.04);
    for (double x : {b.x + b.w * 0.06, b.right() - b.w * 0.1})
        box(c, {x, b.y + b.h * 0.85, b.w * 0.04, b.h * 0.15}, pal::woodDark);
    // A cushion thrown on it.
    c.save();
    cairo_translate(c.cr(), b.x + b.w * 0.28, b.y + b.h * 0.42);
    cairo_rotate(c.cr(), -0.25);
    c.roundRect({-b.h * 0.16, -b.h * 0.16, b.h * 0.32, b.h * 0.32}, b.h * 0.08, pal::gold, pal::ink, lw(c));
    c.restore();
}

void fishTank(Canvas& c, const Box& r) {
    // Range 0.6..1.4. The stand takes the lower 42% and the tank the upper 58%.
    const Box b = fitRange(r, 0.6, 1.4);
    floorShadow(c, b);
    const Box stand{b.x + b.w * 0.06, b.y + b.h * 0.58, b.w * 0.88, b.h * 0.42};
    box(c, stand, pal::wood);
    box(c, stand.inset(stand.w * 0.1, stand.h * 0.15), pal::wood.lighter(0.1));
    knob(c, stand.cx(), stand.cy(), std::max(1.5, stand.h * 0.05));
    const Box tank{b.x, b.y, b.w, b.h * 0.58};
    box(c, tank, Colour::hex(0x7CC3C6));
    c.rect({tank.x, tank.y, tank.w, tank.h * 0.12}, Colour::hex(0x3F6F7A), pal::ink, lw(c));
    // The gravel strip is inset by one outline width at each side so the tank's outline stays
    // visible.
    c.rect({tank.x + lw(c), tank.bottom() - tank.h * 0.14, tank.w - 2 * lw(c), tank.h * 0.13}, Colour::hex(0xE6D3A3));
    // Two water plants at 18% and 82% of the width lean outward by ±0.16 radians from straight up.
    for (double f : {0.18, 0.82})
        leaf(c, tank.x + tank.w * f, tank.bottom() - tank.h * 0.1, tank.h * 0.55, tank.w * 0.05,
             -kPi / 2 + (f - 0.5) * 0.5, pal::leaf);
    // Two fish and some bubbles.
    const double fs = tank.h * 0.14;
    // Fish 0 faces right (d = 1) and fish 1 faces left; the tail fin goes on the side opposite d
    // and the eye on the side toward it.
    for (int i = 0; i < 2; ++i) {
        const double fx = tank.x + tank.w * (i ? 0.62 : 0.38), fy = tank.y + tank.h * (i ? 0.42 : 0.62);
        const double d = i ? -1 : 1;
        c.ellipse(fx, fy, fs, fs * 0.6, Colour::hex(0xF08A24), pal::ink, lw(c) * 0.6);
        cairo_move_to(c.cr(), fx - d * fs * 0.8, fy);
        cairo_line_to(c.cr(), fx - d * fs * 1.5, fy - fs * 0.5);
        cairo_line_to(c.cr(), fx - d * fs * 1.5, fy + fs * 0.5);
        cairo_close_path(c.cr());
        c.fillPath(Colour::hex(0xF08A24), pal::ink, lw(c) * 0.6);
        c.circle(fx + d * fs * 0.45, fy - fs * 0.1, fs * 0.12, pal::ink);
    }
    // A column of three rising bubbles, stroked only, in the middle of the tank.
    for (int i = 0; i < 3; ++i)
        c.circle(tank.x + tank.w * 0.5, tank.y + tank.h * (0.25 + i * 0.1), fs * 0.15, pal::none, pal::white,
                 lw(c) * 0.5);
}

void tvStand(Canvas& c, const Box& r) {
    // Range 0.55..1.6. The cabinet takes the lower 45% and the television sits above it.
    const Box b = fitRange(r, 0.55, 1.6);
    floorShadow(c, b);
    const Box cabinet{b.x, b.y + b.h * 0.55, b.w, b.h * 0.45};
    box(c, cabinet, pal::woodDark.lighter(0.1));
    const Box left{cabinet.x + cabinet.w * 0.06, cabinet.y + cabinet.h * 0.12, cabinet.w * 0.42, cabinet.h * 0.76};
    box(c, left, pal::wood);
    // The right door is the left door moved by 46% of the cabinet width, leaving a gap of 4%
    // between them.
    box(c, left.moved(cabinet.w * 0.46, 0), pal::wood);
    knob(c, left.right() - left.w * 0.12, left.cy(), std::max(1.5, left.w * 0.05));
    // This knob lands just inside the right door's left edge, mirroring the left door's knob
    // across the gap.
    knob(c, left.right() + cabinet.w * 0.04 + left.w * 0.12, left.cy(), std::max(1.5, left.w * 0.05));
    const Box tv{b.x + b.w * 0.04, b.y + b.h * 0.04, b.w * 0.92, b.h * 0.44};
    // The foot is drawn before the set and overlaps it by one pixel, so no gap shows.
    box(c, {tv.cx() - tv.w * 0.1, tv.bottom() - 1, tv.w * 0.2, b.h * 0.08}, pal::metalDark);
    box(c, tv, Colour::hex(0x2D2A2B), tv.h * 0.06);
    const Box screen = tv.inset(tv.w * 0.06, tv.h * 0.1);
    c.rect(screen, Colour::hex(0x4F86A8));
    // A cartoon on the screen: a mouse running under a moon.
    c.circle(screen.x + screen.w * 0.8, screen.y + screen.h * 0.28, screen.h * 0.14, Colour::hex(0xFFF0C0));
    c.rect({screen.x, screen.y + screen.h * 0.72, screen.w, screen.h * 0.28}, pal::leaf);
    c.ellipse(screen.x + screen.w * 0.35, screen.y + screen.h * 0.64, screen.w * 0.1, screen.h * 0.1, pal::metal);
}

void desk(Canvas& c, const Box& r, int tint) {
    // Range 0.9..2.8. Odd tints use the palette wood with a lamp and a book; even tints a lighter
    // wood with a computer screen.
    const Box b = fitRange(r, 0.9, 2.8);
    floorShadow(c, b);
    const Colour wood = tint % 2 ? pal::wood : Colour::hex(0xE2B784);
    const double top = b.y + b.h * 0.3;
    box(c, {b.x, top, b.w, b.h * 0.08}, wood.darker(0.05));
    const Box pedestal{b.right() - b.w * 0.36, top + b.h * 0.08, b.w * 0.32, b.bottom() - top - b.h * 0.08};
    box(c, pedestal, wood);
    // Three drawers, each 26% of the pedestal height, placed 31% apart from 6% down.
    for (int i = 0; i < 3; ++i) {
        drawer(c,
               {pedestal.x + pedestal.w * 0.1, pedestal.y + pedestal.h * (0.06 + i * 0.31), pedestal.w * 0.8,
                pedestal.h * 0.26},
               wood, 1);
    }
    // A single leg at the left end balances the drawer pedestal on the right.
    box(c, {b.x + b.w * 0.04, top + b.h * 0.08, b.w * 0.05, b.bottom() - top - b.h * 0.08}, wood.darker(0.1));
    // A lamp and a book, or a computer screen.
    if (tint % 2) {
        // Both objects scale with s = 28% of the box height and stand on the desk top.
        const double s = b.h * 0.28;
        c.line(b.x + b.w * 0.2, top, b.x + b.w * 0.2, top - s * 0.8, pal::metalDark, std::max(1.5, s * 0.08));
        cairo_move_to(c.cr(), b.x + b.w * 0.2 - s * 0.4, top - s * 0.6);
        cairo_line_to(c.cr(), b.x + b.w * 0.2 + s * 0.4, top - s * 0.6);
        cairo_line_to(c.cr(), b.x + b.w * 0.2 + s * 0.25, top - s * 1.05);
        cairo_line_to(c.cr(), b.x + b.w * 0.2 - s * 0.25, top - s * 1.05);
        cairo_close_path(c.cr());
        c.fillPath(pal::gold, pal::ink, lw(c));
        box(c, {b.x + b.w * 0.45, top - s * 0.25, b.w * 0.2, s * 0.25}, pal::red);
    } else {
        const double s = b.h * 0.28;
        box(c, {b.x + b.w * 0.3, top - s, s * 1.3, s * 0.85}, Colour::hex(0x3B3633), s * 0.08);
        c.rect({b.x + b.w * 0.3 + s * 0.1, top - s + s * 0.1, s * 1.1, s * 0.62}, Colour::hex(0x7CC3C6));
        box(c, {b.x + b.w * 0.3 + s * 0.5, top - s * 0.15, s * 0.3, s * 0.15}, pal::metalDark);
    }
}

void bookcase(Canvas& c, const Box& r) {
    // Range 0.45..0.95: taller than wide. Four equal shelves inside a 7% frame.
    const Box b = fitRange(r, 0.45, 0.95);
    floorShadow(c, b);
    const Colour wood = pal::woodDark.lighter(0.05);
    box(c, b, wood);
    const int shelves = 4;
    const Box inside = b.inset(b.w * 0.07, b.w * 0.07);
    const double sh = inside.h / shelves;
    const Colour spines[] = {Colour::hex(0xC45A45), Colour::hex(0x4F86A8), Colour::hex(0xF2C14E), Colour::hex(0x6FA55A),
                             Colour::hex(0x9C6FB0), Colour::hex(0xE08A3C), Colour::hex(0xF3EFE8)};
    // k counts books across all shelves, so the width, height and colour patterns carry on from
    // one shelf to the next.
    int k = 0;
    for (int s = 0; s < shelves; ++s) {
        const Box row{inside.x, inside.y + s * sh, inside.w, sh};
        c.rect(row, wood.darker(0.35));
        double x = row.x + row.w * 0.03;
        // Books are added left to right until x passes 8% from the row's right end; a book that
        // would reach past 3% from the right ends the row instead.
        while (x < row.right() - row.w * 0.08) {
            // Widths cycle through 7%, 10% and 13% of the row (k = 0, 1, 2 give 0, 1, 2 from (k ×
            // 7) % 3); heights cycle through 62% to 86% of the shelf.
            const double w = row.w * (0.07 + 0.03 * ((k * 7) % 3));
            const double h = sh * (0.62 + 0.08 * ((k * 5) % 4));
            if (x + w > row.right() - row.w * 0.03) break;
            // Every ninth book (k % 9 == 8) leans: it is rotated by 0.35 radians about its
            // bottom-left corner, and x advances by its width plus 40% of its height to leave room
            // for the tilt.
            if (k % 9 == 8) {
                // A book leaning on the others.
                c.save();
                cairo_translate(c.cr(), x, row.bottom());
                cairo_rotate(c.cr(), 0.35);
                box(c, {0, -h, w, h}, spines[k % 7]);
                c.restore();
                x += h * 0.4 + w;
            } else {
                box(c, {x, row.bottom() - h, w, h}, spines[k % 7]);
                c.line(x + w * 0.2, row.bottom() - h * 0.8, x + w * 0.8, row.bottom() - h * 0.8, Colour{1, 1, 1, 0.5},
                       lw(c) * 0.6);
                x += w;
            }
            ++k;
        }
        // A board along each row's bottom, drawn after the books so it covers their feet.
        c.rect({row.x, row.bottom() - b.w * 0.03, row.w, b.w * 0.03}, wood, pal::ink, lw(c) * 0.6);
    }
}

void clothesBasket(Canvas& c, const Box& r) {
    // Range 1.0..1.9. Two clothes are drawn first so the basket front covers their lower halves.
    const Box b = fitRange(r, 1.0, 1.9);
    floorShadow(c, b);
    c.ellipse(b.x + b.w * 0.35, b.y + b.h * 0.3, b.w * 0.25, b.h * 0.25, Colour::hex(0x6C8FD1), pal::ink, lw(c));
    c.ellipse(b.x + b.w * 0.65, b.y + b.h * 0.28, b.w * 0.22, b.h * 0.24, Colour::hex(0xD65C4A), pal::ink, lw(c));
    // The body is a trapezoid narrowing by 10% of its width at each bottom corner.
    const Box body{b.x, b.y + b.h * 0.32, b.w, b.h * 0.68};
    cairo_move_to(c.cr(), body.x, body.y);
    cairo_line_to(c.cr(), body.right(), body.y);
    cairo_line_to(c.cr(), body.right() - body.w * 0.1, body.bottom());
    cairo_line_to(c.cr(), body.x + body.w * 0.1, body.bottom());
    cairo_close_path(c.cr());
    c.fillPath(Colour::hex(0xD9B77E), pal::ink, lw(c));
    // Horizontal weave lines, each inset 3% further, follow the taper.
    for (int i = 1; i < 4; ++i) {
        const double y = body.y + body.h * i / 4;
        c.line(body.x + body.w * 0.03 * i, y, body.right() - body.w * 0.03 * i, y, Colour::hex(0xA9874E), lw(c));
    }
    // Vertical weave lines move 20% closer to the centre at the bottom, matching the sides.
    for (int i = 1; i < 6; ++i) {
        const double x = body.x + body.w * i / 6;
        c.line(x, body.y, body.cx() + (x - body.cx()) * 0.8, body.bottom(), Colour::hex(0xA9874E), lw(c) * 0.7);
    }
    // The rim overhangs the body by one pixel on each side.
    c.rect({body.x - 1, body.y - body.h * 0.05, body.w + 2, body.h * 0.12}, Colour::hex(0xC19A5F), pal::ink, lw(c));
}

void bed(Canvas& c, const Box& r, int tint) {
    // Range 1.2..4.6: wide. Tints 0 and 1 pick their own wood and blanket; any other value takes
    // the third pair.
    const Box b = fitRange(r, 1.2, 4.6);
    floorShadow(c, b);
    const Colour wood = tint == 0 ? pal::woodDark : tint == 1 ? Colour::hex(0x4F86A8) : Colour::hex(0xE9A3B5);
    const Colour blanket = tint == 0   ? Colour::hex(0xB8535A)
                           : tint == 1 ? Colour::hex(0x5A9A6A)
                                       : Colour::hex(0xB07CC6);
    // A bed wider than 2.6 times its height gets a thinner headboard and a mattress set higher and
    // taller.
    const bool low = b.w / b.h > 2.6;
    const double headW = b.w * (low ? 0.06 : 0.08);
    box(c, {b.x, b.y, headW, b.h}, wood, headW * 0.4);
    const double mattressTop = b.y + b.h * (low ? 0.2 : 0.42);
    const double mattressBottom = b.y + b.h * (low ? 0.72 : 0.78);
    box(c, {b.x + headW, mattressTop, b.w - headW * 2, mattressBottom - mattressTop}, pal::white, b.h * 0.04);
    // The pillow sits just past the headboard, taller on low beds.
    c.ellipse(b.x + headW + b.w * 0.1, mattressTop + b.h * 0.02, b.w * 0.09, b.h * (low ? 0.16 : 0.1), pal::white,
              pal::ink, lw(c));
    // The blanket starts 22% past the headboard with a curved top edge and covers the mattress
    // down to just below it.
    cairo_move_to(c.cr(), b.x + headW + b.w * 0.22, mattressTop - b.h * 0.04);
    cairo_curve_to(c.cr(), b.x + b.w * 0.5, mattressTop - b.h * 0.12, b.x + b.w * 0.7, mattressTop - b.h * 0.02,
                   b.right() - headW, mattressTop);
    cairo_line_to(c.cr(), b.right() - headW, mattressBottom + b.h * 0.04);
    cairo_line_to(c.cr(), b.x + headW + b.w * 0.22, mattressBottom + b.h * 0.04);
    cairo_close_path(c.cr());
    c.fillPath(blanket, pal::ink, lw(c));
    c.line(b.x + headW + b.w * 0.22, mattressTop + (mattressBottom - mattressTop) * 0.3, b.right() - headW,
           mattressTop + (mattressBottom - mattressTop) * 0.3, blanket.lighter(0.3), std::max(1.5, b.h * 0.03));
    // The footboard is shorter than the headboard; the legs are drawn last, under the mattress.
    box(c, {b.right() - headW, b.y + b.h * (low ? 0.12 : 0.35), headW, b.h * (low ? 0.88 : 0.65)}, wood, headW * 0.4);
    for (double x : {b.x + headW, b.right() - headW * 2})
        box(c, {x, mattressBottom, headW, b.bottom() - mattressBottom}, wood.darker(0.2));
}

void vanity(Canvas& c, const Box& r) {
    // Range 0.7..1.5. An oval mirror with a highlight at the top, a board at 47% height, two
    // drawers at left and right, legs, and a small box on the board.
    const Box b = fitRange(r, 0.7, 1.5);
    floorShadow(c, b);
    const Colour wood = Colour::hex(0xF0E0C8);
    c.ellipse(b.cx(), b.y + b.h * 0.24, b.w * 0.22, b.h * 0.23, pal::glass, pal::woodLight, std::max(2.0, b.w * 0.03));
    c.ellipse(b.cx() - b.w * 0.06, b.y + b.h * 0.18, b.w * 0.04, b.h * 0.08, Colour{1, 1, 1, 0.6});
    box(c, {b.x, b.y + b.h * 0.47, b.w, b.h * 0.08}, wood.darker(0.08));
    for (double f : {0.0, 0.68}) drawer(c, {b.x + b.w * (f + 0.02), b.y + b.h * 0.55, b.w * 0.3, b.h * 0.2}, wood, 1);
    for (double f : {0.04, 0.9}) box(c, {b.x + b.w * f, b.y + b.h * 0.75, b.w * 0.06, b.h * 0.25}, wood.darker(0.15));
    c.roundRect({b.x + b.w * 0.2, b.y + b.h * 0.4, b.w * 0.08, b.h * 0.07}, 2, Colour::hex(0xE9A3B5), pal::ink,
                lw(c) * 0.6);
}

void dresser(Canvas& c, const Box& r, int tint) {
    // Range 0.5..1.25. Tints 0 and 1 pick their own wood; any other value takes the third.
    const Box b = fitRange(r, 0.5, 1.25);
    floorShadow(c, b);
    const Colour wood = tint == 0 ? pal::wood : tint == 1 ? Colour::hex(0x7FA7C4) : Colour::hex(0xF2E6D8);
    const Box body{b.x, b.y + b.h * 0.12, b.w, b.h * 0.8};
    box(c, body, wood.darker(0.08));
    box(c, {b.x - 1, body.y - b.h * 0.03, b.w + 2, b.h * 0.05}, wood.darker(0.2));
    const int n = 4;
    // Four drawers with equal gaps of 3% of the body height: dh = (body.h - 5 × gap) / 4.
    const double gap = body.h * 0.03, dh = (body.h - gap * (n + 1)) / n;
    for (int i = 0; i < n; ++i)
        drawer(c, {body.x + body.w * 0.07, body.y + gap + i * (dh + gap), body.w * 0.86, dh}, wood);
    for (double f : {0.05, 0.85}) box(c, {b.x + b.w * f, body.bottom(), b.w * 0.1, b.h * 0.08}, wood.darker(0.3));
    // Something standing on the top board, low enough to stay inside the dresser's place.
    const double topY = body.y - b.h * 0.03;
    // Measured from r.y, the top of the unfitted place: the highest flower reaches 1.4 s above the
    // top board, which dividing by 1.45 leaves room for.
    const double s = std::min(b.h * 0.11, (topY - r.y - lw(c)) / 1.45);
    // Tint 1 puts a ball on the top; every other tint puts flowers in a vase, the vase drawn after
    // the stems so it covers their lower ends.
    if (tint == 1) {
        const double bx = b.x + b.w * 0.3, by = topY - s * 0.5;
        c.circle(bx, by, s * 0.5, pal::red, pal::ink, lw(c));
        c.line(bx - s * 0.5, by, bx + s * 0.5, by, pal::white, lw(c));
    } else {
        const double vx = b.x + b.w * 0.7;
        for (int k = -1; k <= 1; ++k) {
            const double fx = vx + k * s * 0.28, fy = topY - s * (1.2 - 0.1 * std::abs(k));
            c.line(vx, topY - s * 0.6, fx, fy, pal::leafDark, lw(c));
            c.circle(fx, fy, s * 0.2, k ? pal::red : pal::gold, pal::ink, lw(c) * 0.7);
        }
        c.roundRect({vx - s * 0.25, topY - s * 0.75, s * 0.5, s * 0.75}, s * 0.18, Colour::hex(0x4F86A8), pal::ink,
                    lw(c));
    }
}

void toilet(Canvas& c, const Box& r) {
    // Range 0.5..0.9. The cistern stands at the upper left, the bowl's outline is built from lines
    // and curves below it, and the seat band is drawn over both.
    const Box b = fitRange(r, 0.5, 0.9);
    floorShadow(c, b);
    const Colour porcelain = pal::white;
    box(c, {b.x + b.w * 0.05, b.y, b.w * 0.42, b.h * 0.45}, porcelain, b.w * 0.06);
    c.roundRect({b.x + b.w * 0.18, b.y + b.h * 0.06, b.w * 0.16, b.h * 0.04}, 2, pal::metal, pal::ink, lw(c) * 0.6);
    cairo_move_to(c.cr(), b.x + b.w * 0.1, b.y + b.h * 0.5);
    cairo_line_to(c.cr(), b.right(), b.y + b.h * 0.5);
    cairo_curve_to(c.cr(), b.right(), b.y + b.h * 0.72, b.x + b.w * 0.8, b.y + b.h * 0.78, b.x + b.w * 0.6,
                   b.y + b.h * 0.8);
    cairo_line_to(c.cr(), b.x + b.w * 0.66, b.bottom());
    cairo_line_to(c.cr(), b.x + b.w * 0.22, b.bottom());
    cairo_line_to(c.cr(), b.x + b.w * 0.28, b.y + b.h * 0.78);
    cairo_curve_to(c.cr(), b.x + b.w * 0.12, b.y + b.h * 0.74, b.x + b.w * 0.1, b.y + b.h * 0.62, b.x + b.w * 0.1,
                   b.y + b.h * 0.5);
    cairo_close_path(c.cr());
    c.fillPath(porcelain, pal::ink, lw(c));
    box(c, {b.x + b.w * 0.06, b.y + b.h * 0.45, b.w * 0.94, b.h * 0.06}, Colour::hex(0x7CC3C6), b.h * 0.02);
}

void sink(Canvas& c, const Box& r) {
    // Range 0.8..1.7. Cabinet, doors, knobs, then the counter and basin over the cabinet's top.
    const Box b = fitRange(r, 0.8, 1.7);
    floorShadow(c, b);
    const Box cabinet{b.x + b.w * 0.04, b.y + b.h * 0.42, b.w * 0.92, b.h * 0.58};
    box(c, cabinet, Colour::hex(0xF0E0C8));
    box(c, {cabinet.x + cabinet.w * 0.07, cabinet.y + cabinet.h * 0.14, cabinet.w * 0.4, cabinet.h * 0.76},
        Colour::hex(0xF6EBDA));
    box(c, {cabinet.cx() + cabinet.w * 0.03, cabinet.y + cabinet.h * 0.14, cabinet.w * 0.4, cabinet.h * 0.76},
        Colour::hex(0xF6EBDA));
    knob(c, cabinet.cx() - cabinet.w * 0.07, cabinet.y + cabinet.h * 0.45, std::max(1.5, cabinet.w * 0.025));
    knob(c, cabinet.cx() + cabinet.w * 0.07, cabinet.y + cabinet.h * 0.45, std::max(1.5, cabinet.w * 0.025));
    box(c, {b.x, b.y + b.h * 0.32, b.w, b.h * 0.12}, Colour::hex(0xE9E3DA), b.h * 0.03);
    c.ellipse(b.cx(), b.y + b.h * 0.33, b.w * 0.28, b.h * 0.05, Colour::hex(0xBFD8D8), pal::ink, lw(c) * 0.7);
    // The tap.
    c.line(b.cx(), b.y + b.h * 0.3, b.cx(), b.y + b.h * 0.14, pal::metalDark, std::max(2.0, b.w * 0.04));
    c.line(b.cx(), b.y + b.h * 0.14, b.cx() + b.w * 0.12, b.y + b.h * 0.14, pal::metalDark, std::max(2.0, b.w * 0.04));
    c.circle(b.cx() - b.w * 0.1, b.y + b.h * 0.27, b.w * 0.03, pal::metal, pal::ink, lw(c) * 0.5);
    c.circle(b.cx() + b.w * 0.22, b.y + b.h * 0.27, b.w * 0.03, pal::metal, pal::ink, lw(c) * 0.5);
}

void bathtub(Canvas& c, const Box& r) {
    // Range 1.25..2.3. The bubbles and duck are drawn before the tub so its body covers their
    // lower parts and they seem to rise from the water.
    const Box b = fitRange(r, 1.25, 2.3);
    floorShadow(c, b);
    // Bubbles over the rim and a rubber duck.
    for (int i = 0; i < 6; ++i) {
        c.circle(b.x + b.w * (0.18 + i * 0.12), b.y + b.h * (0.3 - 0.05 * (i % 2)), b.h * (0.1 + 0.02 * (i % 3)),
                 pal::white, Colour::hex(0x9CC9D6), lw(c));
    }
    c.circle(b.x + b.w * 0.74, b.y + b.h * 0.18, b.h * 0.07, pal::gold, pal::ink, lw(c) * 0.7);
    c.ellipse(b.x + b.w * 0.71, b.y + b.h * 0.26, b.h * 0.1, b.h * 0.06, pal::gold, pal::ink, lw(c) * 0.7);
    // The tub's outline runs straight along its top at 32% and curves down to a rounded base 86%
    // down.
    cairo_move_to(c.cr(), b.x, b.y + b.h * 0.32);
    cairo_line_to(c.cr(), b.right(), b.y + b.h * 0.32);
    cairo_curve_to(c.cr(), b.right(), b.y + b.h * 0.82, b.x + b.w * 0.85, b.y + b.h * 0.86, b.x + b.w * 0.5,
                   b.y + b.h * 0.86);
    cairo_curve_to(c.cr(), b.x + b.w * 0.15, b.y + b.h * 0.86, b.x, b.y + b.h * 0.82, b.x, b.y + b.h * 0.32);
    cairo_close_path(c.cr());
    // A claw-foot tub painted coral outside.
    c.fillPath(Colour::hex(0xE58A6B), pal::ink, lw(c));
    // The rim overhangs the tub by 1% at each side; gold feet and a faucet bent over the rim
    // finish it.
    c.roundRect({b.x - b.w * 0.01, b.y + b.h * 0.3, b.w * 1.02, b.h * 0.06}, b.h * 0.03, Colour::hex(0xE9E3DA),
                pal::ink, lw(c));
    for (double f : {0.18, 0.82}) {
        c.ellipse(b.x + b.w * f, b.bottom() - b.h * 0.06, b.w * 0.05, b.h * 0.06, pal::gold, pal::ink, lw(c));
    }
    c.line(b.x + b.w * 0.06, b.y + b.h * 0.3, b.x + b.w * 0.06, b.y + b.h * 0.05, pal::metalDark,
           std::max(2.0, b.w * 0.025));
    c.line(b.x + b.w * 0.06, b.y + b.h * 0.05, b.x + b.w * 0.14, b.y + b.h * 0.05, pal::metalDark,
           std::max(2.0, b.w * 0.025));
}

// A closed chest with a rounded lid.
void chest(Canvas& c, const Box& b, const Colour& wood) {
    // The lid takes the top 30% and overhangs the body by one pixel at each side.
    const double lid = b.h * 0.3;
    box(c, {b.x, b.y + lid, b.w, b.h - lid}, wood);
    c.roundRect({b.x - 1, b.y, b.w + 2, lid}, lid * 0.5, wood.lighter(0.08), pal::ink, lw(c));
    c.rect({b.x + b.w * 0.1, b.y + lid, b.w * 0.08, b.h - lid}, wood.darker(0.2));
    c.rect({b.right() - b.w * 0.18, b.y + lid, b.w * 0.08, b.h - lid}, wood.darker(0.2));
    c.rect({b.cx() - b.w * 0.08, b.y + lid, b.w * 0.16, b.h * 0.16}, pal::gold, pal::ink, lw(c) * 0.6);
}

void toyChest(Canvas& c, const Box& r) {
    // An open chest: its lid stands up behind it and toys peek over its front. A tall, narrow
    // place gets a tall lid, so the chest fills its place without floating.
    const Colour paint = Colour::hex(0x4F86A8);
    // Range 0.45..1.8. The painting order is lid, toys and then the front, so the front covers the
    // toys' lower parts.
    const Box b = fitRange(r, 0.45, 1.8);
    floorShadow(c, b);
    // The body is at most half the place height and at most 85% of its width; the lid gets up to
    // 92% of the space above the body, capped at 90% of the width. Example: a 60×120 place gives
    // bodyH = min(60, 51) = 51 and lidH = min(63.5, 54) = 54.
    const double bodyH = std::min(b.h * 0.5, b.w * 0.85);
    const Box body{b.x, b.bottom() - bodyH, b.w, bodyH};
    const double lidH = std::min((body.y - b.y) * 0.92, b.w * 0.9);
    cairo_t* cr = c.cr();
    // The lid, tilted back: its far edge is narrower.
    cairo_move_to(cr, body.x + b.w * 0.04, body.y);
    cairo_line_to(cr, body.x + b.w * 0.12, body.y - lidH);
    cairo_line_to(cr, body.right() - b.w * 0.12, body.y - lidH);
    cairo_line_to(cr, body.right() - b.w * 0.04, body.y);
    cairo_close_path(cr);
    c.fillPath(paint.darker(0.3), pal::ink, lw(c));
    // An inner line inset from the lid's edges, stroked only, shows its panel.
    cairo_move_to(cr, body.x + b.w * 0.14, body.y - lidH * 0.08);
    cairo_line_to(cr, body.x + b.w * 0.2, body.y - lidH * 0.9);
    cairo_line_to(cr, body.right() - b.w * 0.2, body.y - lidH * 0.9);
    cairo_line_to(cr, body.right() - b.w * 0.14, body.y - lidH * 0.08);
    cairo_close_path(cr);
    c.fillPath(pal::none, paint.darker(0.1), lw(c));
    // The toys: a ball and a teddy bear's head over the rim.
    const double t = std::min(b.w * 0.2, lidH * 0.35);
    const double tx = b.x + b.w * 0.68, ty = body.y - t * 0.75;
    for (int e = -1; e <= 1; e += 2) {
        c.circle(tx + e * t * 0.7, ty - t * 0.7, t * 0.32, pal::wood, pal::ink, lw(c));
        c.circle(tx + e * t * 0.7, ty - t * 0.7, t * 0.15, pal::woodLight);
    }
    c.circle(tx, ty, t * 0.85, pal::wood, pal::ink, lw(c));
    c.ellipse(tx, ty + t * 0.3, t * 0.38, t * 0.28, pal::woodLight, pal::ink, lw(c) * 0.6);
    c.circle(tx, ty + t * 0.2, std::max(1.0, t * 0.1), pal::ink);
    for (int e = -1; e <= 1; e += 2) c.circle(tx + e * t * 0.32, ty - t * 0.18, std::max(1.0, t * 0.09), pal::ink);
    const double bx = b.x + b.w * 0.3, by = body.y - t * 0.45;
    c.circle(bx, by, t * 0.7, pal::red, pal::ink, lw(c));
    c.line(bx - t * 0.7, by, bx + t * 0.7, by, pal::white, std::max(1.0, t * 0.16));
    // The ball's outline is stroked again after the stripe, which would otherwise cover it.
    c.circle(bx, by, t * 0.7, pal::none, pal::ink, lw(c));
    // The chest's front, with a rim, two straps, a latch and painted stars.
    box(c, body, paint);
    for (double f : {0.14, 0.78}) c.rect({body.x + body.w * f, body.y, body.w * 0.08, body.h}, paint.darker(0.18));
    box(c, {body.x - lw(c), body.y, body.w + 2 * lw(c), std::max(3.0, body.h * 0.12)}, paint.darker(0.15));
    box(c, {body.cx() - body.w * 0.08, body.y + body.h * 0.1, body.w * 0.16, body.h * 0.16}, pal::gold);
    c.circle(body.x + body.w * 0.34, body.y + body.h * 0.6, body.w * 0.08, pal::gold);
    c.circle(body.x + body.w * 0.64, body.y + body.h * 0.6, body.w * 0.08, pal::red);
    // The outline is stroked once more over the straps and rim, which were painted across it.
    box(c, body, pal::none);
}

void hopeChest(Canvas& c, const Box& r) {
    // Only the chest is fitted; the quilts and vase use the whole place r, filling the height
    // above the chest.
    const Box chestBox = fitRange(r, 0.8, 1.8);
    const Box b = r;
    floorShadow(c, chestBox);
    chest(c, chestBox, Colour::hex(0xA0603A));
    // Folded quilts and a vase of flowers stacked on it, filling a tall place.
    double y = chestBox.y;
    const Colour quilts[] = {Colour::hex(0xE9A3B5), Colour::hex(0xF2E6D8), Colour::hex(0xB07CC6)};
    // Quilt thickness is the lesser of 22% of the chest height and 18% of the space above it plus
    // one. Up to three are stacked, each narrower, while the next would stay below 15% of the
    // place height from the top.
    const double qh = std::min(chestBox.h * 0.22, (chestBox.y - b.y) * 0.18 + 1);
    for (int i = 0; i < 3 && y - qh > b.y + b.h * 0.15; ++i) {
        y -= qh;
        c.roundRect({b.x + b.w * (0.08 + 0.03 * i), y, b.w * (0.84 - 0.06 * i), qh}, qh * 0.4, quilts[i], pal::ink,
                    lw(c));
    }
    // A vase appears only when more than 20% of the place height is left above the quilts; it
    // takes 45% of that space and its flowers fan out above it.
    if (y - b.y > b.h * 0.2) {
        const double vh = (y - b.y) * 0.45;
        c.roundRect({b.cx() - b.w * 0.13, y - vh, b.w * 0.26, vh}, b.w * 0.08, Colour::hex(0x4F86A8), pal::ink, lw(c));
        for (int i = -1; i <= 1; ++i) {
            const double fx = b.cx() + i * b.w * 0.18, fy = y - vh - (y - b.y) * 0.25 + std::abs(i) * b.w * 0.1;
            c.line(b.cx(), y - vh, fx, fy, pal::leafDark, lw(c));
            c.circle(fx, fy, b.w * 0.12, i ? pal::red : pal::gold, pal::ink, lw(c) * 0.7);
        }
    }
}

// A name plate for a door or stairs: as wide as its words need, centred on x.
void plate(Canvas& c, double cx, double y, double minWidth, const std::string& text, bool up, bool arrow) {
    // The font size is 10.5 units. The width is at least minWidth, or the text width plus 20 units
    // with an arrow or 10 units without.
    const double u = c.unit();
    const double size = 10.5 * u;
    const double w = std::max(minWidth, c.textWidth(text, size) + (arrow ? 20 : 10) * u);
    // Centred on the passage, but kept inside the picture.
    const double x = std::clamp(cx - w / 2, 2 * u, c.width() - w - 2 * u);
    const Box b{x, y, w, size * 1.6};
    // A translucent copy one unit lower serves as the plate's shadow.
    c.roundRect(b.moved(0, u), b.h * 0.3, pal::ink.withAlpha(0.35));
    c.roundRect(b, b.h * 0.3, pal::cream, pal::ink, u);
    // The arrow points up or down by up and sits 8 units from the left; the text box starts 14
    // units in, clear of it.
    if (arrow) {
        const double ax = b.x + 8 * u, ay = b.cy(), s = 4 * u;
        cairo_move_to(c.cr(), ax - s, up ? ay + s * 0.6 : ay - s * 0.6);
        cairo_line_to(c.cr(), ax + s, up ? ay + s * 0.6 : ay - s * 0.6);
        cairo_line_to(c.cr(), ax, up ? ay - s * 0.8 : ay + s * 0.8);
        cairo_close_path(c.cr());
        c.fillPath(pal::terracotta);
        c.text(text, {b.x + 14 * u, b.y, b.w - 18 * u, b.h}, pal::ink, size);
    } else {
        c.text(text, b.inset(4 * u, 0), pal::ink, size);
    }
}

}  // namespace

bool hidingSpot(Canvas& c, const Box& b, const std::string& name, int tint) {
    // A function-local static table built on first use. Names must match exactly, spaces and
    // capitals included; plant, table, desk, bed and dresser take the tint, and the lambdas drop
    // it for the rest.
    static const std::map<std::string, std::function<void(Canvas&, const Box&, int)>> things = {
        {"Dryer", [](Canvas& cv, const Box& box, int) { dryer(cv, box); }},
        {"Suitcase", [](Canvas& cv, const Box& box, int) { suitcase(cv, box); }},
        {"Boxes", [](Canvas& cv, const Box& box, int) { boxes(cv, box); }},
        {"Clothes Pile", [](Canvas& cv, const Box& box, int) { clothesPile(cv, box); }},
        {"Filing Cabinet", [](Canvas& cv, const Box& box, int) { filingCabinet(cv, box); }},
        {"Under The Stairs", [](Canvas& cv, const Box& box, int) { underTheStairs(cv, box); }},
        {"Plant", plant},
        {"Table", table},
        {"Stove", [](Canvas& cv, const Box& box, int) { stove(cv, box); }},
        {"Fridge", [](Canvas& cv, const Box& box, int) { fridge(cv, box); }},
        {"China Cabinet", [](Canvas& cv, const Box& box, int) { chinaCabinet(cv, box); }},
        {"Chair", [](Canvas& cv, const Box& box, int) { armchair(cv, box); }},
        {"Sofa", [](Canvas& cv, const Box& box, int) { sofa(cv, box); }},
        {"Fish Tank", [](Canvas& cv, const Box& box, int) { fishTank(cv, box); }},
        {"TV Stand", [](Canvas& cv, const Box& box, int) { tvStand(cv, box); }},
        {"Desk", desk},
        {"Bookcase", [](Canvas& cv, const Box& box, int) { bookcase(cv, box); }},
        {"Clothes Basket", [](Canvas& cv, const Box& box, int) { clothesBasket(cv, box); }},
        {"Bed", bed},
        {"Vanity", [](Canvas& cv, const Box& box, int) { vanity(cv, box); }},
        {"Dresser", dresser},
        {"Toilet", [](Canvas& cv, const Box& box, int) { toilet(cv, box); }},
        {"Sink", [](Canvas& cv, const Box& box, int) { sink(cv, box); }},
        {"Bathtub", [](Canvas& cv, const Box& box, int) { bathtub(cv, box); }},
        {"Toy Chest", [](Canvas& cv, const Box& box, int) { toyChest(cv, box); }},
        {"Hope Chest", [](Canvas& cv, const Box& box, int) { hopeChest(cv, box); }},
    };
    const auto it = things.find(name);
    // An unknown name draws nothing and returns false.
    if (it == things.end()) return false;
    it->second(c, b, tint);
    return true;
}

void door(Canvas& c, const Box& b, const Colour& wood) {
    // The frame is at least 3 wide or 8% of the width; the leaf is inset by it at the top and
    // sides but runs to the bottom.
    const double frame = std::max(3.0, b.w * 0.08);
    c.rect(b, Colour::hex(0xF3E6D0), pal::ink, lw(c));
    const Box leaf{b.x + frame, b.y + frame, b.w - 2 * frame, b.h - frame};
    c.rect(leaf, wood, pal::ink, lw(c));
    const double pw = leaf.w * 0.3;
    // Two rows of two panels, upper and lower, each outlined in a darker shade of the wood.
    for (int row = 0; row < 2; ++row) {
        const double y0 = leaf.y + leaf.h * (row ? 0.55 : 0.12), h = leaf.h * (row ? 0.36 : 0.34);
        c.rect({leaf.x + leaf.w * 0.14, y0, pw, h}, wood.lighter(0.08), wood.darker(0.35), lw(c) * 0.7);
        c.rect({leaf.right() - leaf.w * 0.14 - pw, y0, pw, h}, wood.lighter(0.08), wood.darker(0.35), lw(c) * 0.7);
    }
    knob(c, leaf.right() - leaf.w * 0.16, leaf.y + leaf.h * 0.5, std::max(2.0, leaf.w * 0.07));
}

void stairs(Canvas& c, const Box& b, bool up, const Colour& wood) {
    cairo_t* cr = c.cr();
    // At least five steps, one per 14 units of height. Example: a 200-high box with unit 2 gives
    // 200 / 28 ≈ 7.1, so 7.
    const int steps = std::max(5, int(b.h / (14 * c.unit())));
    if (up) {
        // A flight rising to the right, seen from the side, with a hand rail.
        c.rect(b, wood.darker(0.45));
        // A stair outline from the bottom-left rises one step per column to the top-right; closing
        // it along the right edge and bottom fills everything below the steps.
        cairo_move_to(cr, b.x, b.bottom());
        for (int i = 0; i < steps; ++i) {
            const double y = b.bottom() - b.h * (i + 1) / steps;
            cairo_line_to(cr, b.x + b.w * i / steps, y);
            cairo_line_to(cr, b.x + b.w * (i + 1) / steps, y);
        }
        cairo_line_to(cr, b.right(), b.bottom());
        cairo_close_path(cr);
        c.fillPath(wood, pal::ink, lw(c));
        // A lighter strip along each tread, at least 1.5 thick.
        for (int i = 0; i < steps; ++i) {
            const double y = b.bottom() - b.h * (i + 1) / steps;
            c.rect({b.x + b.w * i / steps, y, b.w / steps, std::max(1.5, b.h / steps * 0.18)}, wood.lighter(0.25));
        }
        // The hand rail runs parallel to the steps, inside the flight's place.
        const double railStart = b.bottom() - b.h * 0.3, railEnd = b.y + 2 * c.unit();
        // railAt interpolates the rail's height linearly across the width, from 30% above the
        // bottom at the left to 2 units below the top at the right.
        auto railAt = [&](double x) { return railStart + (railEnd - railStart) * (x - b.x) / b.w; };
        // One baluster per step, from the centre of its tread up to the rail.
        for (int i = 0; i < steps; ++i) {
            const double x = b.x + b.w * (i + 0.5) / steps, y = b.bottom() - b.h * (i + 1) / steps;
            c.line(x, y, x, railAt(x), pal::white, std::max(1.5, c.unit() * 1.5));
        }
        c.line(b.x, railStart, b.right(), railEnd, pal::woodDark, std::max(2.5, 3 * c.unit()));
        c.rect(b, pal::none, pal::ink, lw(c));
    } else {
        // An opening with steps going down into the dark.
        c.rect(b, Colour::hex(0x2E211B), pal::ink, lw(c));
        // Steps fill steps + 1 rows from the bottom; step i is inset by up to 12% of the width and
        // mixed toward the dark fill by 85% × i / steps, so higher steps fade into the opening.
        for (int i = 0; i < steps; ++i) {
            const double t = double(i) / steps;
            const double y = b.bottom() - b.h * (i + 1) / (steps + 1);
            const double inset = b.w * 0.12 * t;
            c.rect({b.x + inset, y, b.w - 2 * inset, b.h / (steps + 1) * 0.75},
                   wood.mix(Colour::hex(0x2E211B), t * 0.85));
        }
        // Rails on both sides.
        for (double x : {b.x + b.w * 0.04, b.right() - b.w * 0.04})
            c.line(x, b.y + b.h * 0.1, x, b.bottom(), pal::woodDark, std::max(2.0, 2.5 * c.unit()));
        c.rect(b, pal::none, pal::ink, lw(c) * 1.5);
    }
}

// Stairs get a plate 6% down, at least 60% of the width, with an arrow for up or down. Doors get a
// plate just below the top frame, at least 80% of the width, with no arrow.
void passagePlate(Canvas& c, const Box& b, const std::string& leadsTo, bool isStairs, bool up) {
    if (isStairs) {
        plate(c, b.cx(), b.y + b.h * 0.06, b.w * 0.6, leadsTo, up, true);
    } else {
        const double frame = std::max(3.0, b.w * 0.08);
        plate(c, b.cx(), b.y + frame + (b.h - frame) * 0.03, b.w * 0.8, leadsTo, false, false);
    }
}

}  // namespace assets::furniture
