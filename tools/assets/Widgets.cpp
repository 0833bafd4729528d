/*
 * Draws the game's buttons, switches, stamps, banners and titles onto a Canvas, each inside the
 * box it is given. Most buttons start from buttonFace, which lays down a shadow, the body and a
 * light shine band. Round buttons go through roundBody, which first squares the box. The plain and
 * hovered colours come from faceOf, edgeOf and glyphOf, so every button changes the same way on
 * hover. Sizes scale from the box and from c.unit(), keeping proportions across resolutions.
 * Shapes the Canvas has no helper for are built as Cairo paths on c.cr() and then handed to
 * c.fillPath.
 */
#include "tools/assets/Widgets.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/Cats.h"
#include "tools/assets/Palette.h"

namespace assets::widgets {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Outline width is 1.4 canvas units, so at a unit of 2 the outline is 2.8 pixels wide.
double outline(const Canvas& c) { return 1.4 * c.unit(); }

// The face of a button: a soft shadow, the body and a light band along the top.
void buttonFace(Canvas& c, const Box& b, double radius, const Colour& face, const Colour& edge) {
    const double lw = outline(c);
    // Inset by half the outline so the stroke stays inside b, and shortened by 1.5 units to leave
    // room for the shadow. For b 100x40 at unit 1 this gives lw 1.4 and a body 98.6 wide and 37.1
    // high, starting 0.7 in from the top-left corner.
    const Box body{b.x + lw / 2, b.y + lw / 2, b.w - lw, b.h - lw - 1.5 * c.unit()};
    // The shadow comes first: the same shape moved 1.5 units down in the edge colour, so only its
    // lower rim shows below the body.
    c.roundRect(body.moved(0, 1.5 * c.unit()), radius, edge);
    c.roundRect(body, radius, face, edge, lw);
    // The shine sits 0.6 of the radius in from each side. It is 16% of the body's height but never
    // under 1 pixel, and its radius of half its height makes it a pill.
    const Box shine{body.x + radius * 0.6, body.y + lw * 1.2, body.w - radius * 1.2, std::max(1.0, body.h * 0.16)};
    c.roundRect(shine, shine.h / 2, Colour{1, 1, 1, 0.28});
}

Colour faceOf(bool hovered) { return hovered ? pal::hover : pal::cream; }
Colour edgeOf(bool hovered) { return hovered ? pal::hoverDark : pal::ink; }
Colour glyphOf(bool hovered) { return hovered ? pal::hoverText : pal::terracotta; }

// A round button body inside the box.
Box roundBody(Canvas& c, const Box& b, bool hovered, const Colour* face = nullptr) {
    const Box sq = b.fitAspect(1.0);
    // A given face colour overrides the hover colours, and its rim is that face darkened by 0.45
    // rather than the shared edge colour.
    buttonFace(c, sq, sq.w / 2, face ? *face : faceOf(hovered), face ? face->darker(0.45) : edgeOf(hovered));
    return sq;
}

}  // namespace

void pawPrint(Canvas& c, double cx, double cy, double size, const Colour& col) {
    // The pad sits 0.22 size below the centre. Of the four toes above it, the outer two sit lower
    // (-0.14) than the inner two (-0.38).
    c.ellipse(cx, cy + size * 0.22, size * 0.36, size * 0.3, col);
    const double toes[4][2] = {{-0.38, -0.14}, {-0.14, -0.38}, {0.14, -0.38}, {0.38, -0.14}};
    for (const auto& t : toes) c.ellipse(cx + t[0] * size, cy + t[1] * size, size * 0.13, size * 0.16, col);
}

void dropShadow(Canvas& c, const Box& b, double radius) {
    c.roundRect(b.moved(2 * c.unit(), 3 * c.unit()), radius, pal::shadow);
}

void textButton(Canvas& c, const Box& b, const std::string& text, bool hovered) {
    // Corners grow with height but stop at 14 units: at unit 1, a height of 30 gives 9.6 and a
    // height of 60 gives 14.
    const double radius = std::min(b.h * 0.32, 14 * c.unit());
    buttonFace(c, b, radius, faceOf(hovered), edgeOf(hovered));
    const double pawSize = b.h * 0.36;
    // Paws only fit on buttons wider than 3.2 heights; at a height of 40 that needs a width above
    // 128. With paws, the text inset grows from 0.3 to 1.0 heights per side to clear paws centred
    // 0.55 heights from each end.
    const bool roomForPaws = b.w > b.h * 3.2;
    Box textBox = b.inset(b.h * 0.3, b.h * 0.18);
    if (roomForPaws) {
        const Colour pawColour = hovered ? pal::hoverText.withAlpha(0.8) : pal::peachDeep;
        pawPrint(c, b.x + b.h * 0.55, b.cy() - c.unit(), pawSize, pawColour);
        pawPrint(c, b.right() - b.h * 0.55, b.cy() - c.unit(), pawSize, pawColour);
        textBox = b.inset(b.h * 1.0, b.h * 0.18);
    }
    c.text(text, textBox.moved(0, -c.unit()), hovered ? pal::hoverText : pal::ink, b.h * 0.5);
}

void arrowButton(Canvas& c, const Box& b, bool right, bool hovered) {
    const Box sq = roundBody(c, b, hovered);
    const double s = sq.w * 0.5, cx = sq.cx(), cy = sq.cy() - c.unit();
    // d mirrors every x offset: the tip is at +0.5s when pointing right and at -0.5s when pointing
    // left.
    const double d = right ? 1 : -1;
    cairo_t* cr = c.cr();
    // The outline runs from the tip to the upper barb, then along the shaft to the tail and back
    // to the lower barb.
    cairo_move_to(cr, cx + d * 0.5 * s, cy);
    cairo_line_to(cr, cx + d * 0.02 * s, cy - 0.45 * s);
    cairo_line_to(cr, cx + d * 0.02 * s, cy - 0.2 * s);
    cairo_line_to(cr, cx - d * 0.48 * s, cy - 0.2 * s);
    cairo_line_to(cr, cx - d * 0.48 * s, cy + 0.2 * s);
    cairo_line_to(cr, cx + d * 0.02 * s, cy + 0.2 * s);
    cairo_line_to(cr, cx + d * 0.02 * s, cy + 0.45 * s);
    cairo_close_path(cr);
    // The rim's alpha is 0 when not hovered, so only a hovered arrow shows an outline.
    c.fillPath(glyphOf(hovered), edgeOf(hovered).withAlpha(hovered ? 0.6 : 0.0), c.unit());
}

void powerButton(Canvas& c, const Box& b, const Colour& face) {
    const Box sq = roundBody(c, b, false, &face);
    const double r = sq.w * 0.22, cx = sq.cx(), cy = sq.cy() - c.unit() * 0.5;
    cairo_t* cr = c.cr();
    // The stroke is 8.5% of the button width, but never thinner than 2 pixels.
    const double lw = std::max(2.0, sq.w * 0.085);
    cairo_new_path(cr);
    // The arc runs from -pi/2+0.75 to 3pi/2-0.75 radians, leaving a 1.5 radian gap centred at the
    // top. The vertical bar below fills that gap, running from 1.25r to 0.2r above the centre.
    cairo_arc(cr, cx, cy, r, -kPi / 2 + 0.75, 3 * kPi / 2 - 0.75);
    c.fillPath(pal::none, pal::hoverText, lw);
    c.line(cx, cy - r * 1.25, cx, cy - r * 0.2, pal::hoverText, lw);
}

void goBackButton(Canvas& c, const Box& b, bool hovered) {
    const Box sq = roundBody(c, b, hovered);
    const double s = sq.w, cx = sq.cx(), cy = sq.cy() - c.unit() * 0.5;
    const Colour g = glyphOf(hovered);
    const double lw = std::max(2.0, s * 0.1);
    cairo_t* cr = c.cr();
    // A U-turn: round the top, back to the left, with the head on the left end.
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 0.16 * s, cy + 0.2 * s);
    // Going by decreasing angle from pi/2-0.3 to -pi/2 sweeps from the lower right, round the
    // right side, to the top of the circle at cy-0.18s. The next line continues left at that same
    // height.
    cairo_arc_negative(cr, cx + 0.02 * s, cy + 0.02 * s, 0.2 * s, kPi / 2 - 0.3, -kPi / 2);
    cairo_line_to(cr, cx - 0.12 * s, cy - 0.18 * s);
    c.fillPath(pal::none, g, lw);
    // The arrowhead tip is at -0.3s. Its base at x -0.1s spans -0.34s to -0.02s, centred on the
    // stroke's height of -0.18s.
    cairo_move_to(cr, cx - 0.3 * s, cy - 0.18 * s);
    cairo_line_to(cr, cx - 0.1 * s, cy - 0.34 * s);
    cairo_line_to(cr, cx - 0.1 * s, cy - 0.02 * s);
    cairo_close_path(cr);
    c.fillPath(g);
}

void pawButton(Canvas& c, const Box& b, bool hovered) {
    const Box sq = b.fitAspect(1.0);
    // Corners of 28% of the width make a rounded square rather than a circle.
    buttonFace(c, sq, sq.w * 0.28, faceOf(hovered), edgeOf(hovered));
    pawPrint(c, sq.cx(), sq.y + sq.h * 0.4, sq.w * 0.46, glyphOf(hovered));
    // The label fills the band from 70% to 90% of the square's height.
    c.text("Help", {sq.x, sq.y + sq.h * 0.7, sq.w, sq.h * 0.2}, hovered ? pal::hoverText : pal::ink, sq.h * 0.19);
}

void hintButton(Canvas& c, const Box& b, bool hovered) {
    buttonFace(c, b, std::min(b.w, b.h) * 0.25, faceOf(hovered), edgeOf(hovered));
    // A light bulb over the word.
    const double r = b.w * 0.26, cx = b.cx(), cy = b.y + b.h * 0.34;
    const Colour bulb = hovered ? pal::gold.lighter(0.3) : pal::gold;
    c.circle(cx, cy, r, bulb, edgeOf(hovered), outline(c) * 0.8);
    // The metal base starts at cy+0.85r, tucked just under the bulb, which ends at cy+r.
    c.rect({cx - r * 0.5, cy + r * 0.85, r, r * 0.5}, pal::metal, edgeOf(hovered), outline(c) * 0.6);
    // Two strokes meet at cy+0.5r to form the V of the filament.
    c.line(cx - r * 0.3, cy + r * 0.15, cx, cy + r * 0.5, pal::ink.withAlpha(0.5), c.unit());
    c.line(cx + r * 0.3, cy + r * 0.15, cx, cy + r * 0.5, pal::ink.withAlpha(0.5), c.unit());
    c.text("Hint", {b.x + 2, b.y + b.h * 0.64, b.w - 4, b.h * 0.2}, hovered ? pal::hoverText : pal::ink, b.h * 0.2);
}

void infiniteButton(Canvas& c, const Box& b) {
    buttonFace(c, b, std::min(b.w, b.h) * 0.25, pal::hover, pal::hoverDark);
    const double s = b.w * 0.3, cx = b.cx(), cy = b.cy();
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // This is a lemniscate: x = s·cos t/(1+sin²t), y = s·sin t·cos t/(1+sin²t). At t=0 x is cx+s,
    // and at t=pi/2 the curve crosses the centre. Points 0 and 64 coincide, which closes the loop,
    // and only the first point starts the path with a move.
    for (int i = 0; i <= 64; ++i) {
        const double t = 2 * kPi * i / 64;
        const double d = 1 + std::sin(t) * std::sin(t);
        const double x = cx + s * std::cos(t) / d, y = cy + s * std::sin(t) * std::cos(t) / d;
        i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
    }
    c.fillPath(pal::none, pal::hoverText, std::max(2.0, b.w * 0.08));
}

void logo(Canvas& c, const Box& b, bool hovered) {
    // A radius of half the height rounds the ends into a pill.
    buttonFace(c, b, b.h * 0.5, hovered ? pal::hover : pal::cream, edgeOf(hovered));
    // A cat's head mark, then the maker's name.
    const double s = b.h * 0.62, cx = b.x + b.h * 0.55, cy = b.cy() + s * 0.08;
    const Colour mark = hovered ? pal::hoverText : pal::terracotta;
    cairo_t* cr = c.cr();
    // The ears run from the left cheek up to the left tip, down to the brow, across, up to the
    // right tip and back down.
    cairo_move_to(cr, cx - s * 0.45, cy - s * 0.05);
    cairo_line_to(cr, cx - s * 0.42, cy - s * 0.55);
    cairo_line_to(cr, cx - s * 0.12, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.12, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.42, cy - s * 0.55);
    cairo_line_to(cr, cx + s * 0.45, cy - s * 0.05);
    cairo_close_path(cr);
    c.fillPath(mark);
    // The face ellipse covers the base of the ear shape.
    c.ellipse(cx, cy + s * 0.05, s * 0.45, s * 0.36, mark);
    const Colour eye = hovered ? pal::hover : pal::cream;
    c.ellipse(cx - s * 0.17, cy, s * 0.07, s * 0.1, eye);
    c.ellipse(cx + s * 0.17, cy, s * 0.07, s * 0.1, eye);
    // The text starts one height from the left to clear the mark, and stops 0.25 heights short of
    // the right edge.
    c.text("Quorvel Games", {b.x + b.h * 1.0, b.y, b.w - b.h * 1.25, b.h}, hovered ? pal::hoverText : pal::ink,
           b.h * 0.42);
}

void checkBox(Canvas& c, const Box& b) {
    const double lw = outline(c);
    const Box inner = b.inset(lw);
    // A shadow at 35% ink, one unit down, goes under the box.
    c.roundRect(inner.moved(0, c.unit()), inner.w * 0.2, pal::ink.withAlpha(0.35));
    c.roundRect(inner, inner.w * 0.2, pal::paper, pal::ink, lw);
}

void checkMark(Canvas& c, const Box& b) {
    cairo_t* cr = c.cr();
    // The tick is 22% of the shorter side, but never thinner than 3 pixels.
    const double lw = std::max(3.0, b.minSide() * 0.22);
    auto path = [&] {
        cairo_move_to(cr, b.x + b.w * 0.16, b.y + b.h * 0.56);
        cairo_line_to(cr, b.x + b.w * 0.42, b.y + b.h * 0.82);
        cairo_line_to(cr, b.x + b.w * 0.86, b.y + b.h * 0.16);
    };
    // The tick is drawn twice: a dark stroke two units wider, then the light one over it, leaving
    // a one-unit dark border on each side. The path is rebuilt before each fillPath.
    path();
    c.fillPath(pal::none, pal::greenDark, lw + 2 * c.unit());
    path();
    c.fillPath(pal::none, pal::green.lighter(0.1), lw);
}

void toggleSwitch(Canvas& c, const Box& b, bool on) {
    const double lw = outline(c);
    const Box body = b.inset(lw / 2);
    const Colour track = on ? pal::green : pal::red;
    c.roundRect(body, body.h / 2, track, track.darker(0.45), lw);
    const double knobR = body.h * 0.38;
    // The knob's centre sits half a height in from the right end when on and from the left end
    // when off, matching the centre of that end's rounded cap.
    const double knobX = on ? body.right() - body.h / 2 : body.x + body.h / 2;
    c.circle(knobX, body.cy(), knobR, pal::cream, track.darker(0.45), lw * 0.8);
    // The label sits on the side away from the knob: when on it starts 0.3 heights in, when off it
    // starts one height in. Both are 1.3 heights narrower than the body.
    const Box textBox = on ? Box{body.x + body.h * 0.3, body.y, body.w - body.h * 1.3, body.h}
                           : Box{body.x + body.h, body.y, body.w - body.h * 1.3, body.h};
    c.text(on ? "ON" : "OFF", textBox, pal::hoverText, body.h * 0.62);
}

void window(Canvas& c, const Box& b, bool withCat) {
    const double lw = std::max(1.5, outline(c) * 0.9);
    // The frame is 12% of the shorter side but at least 2 pixels, and the glass is inset by it.
    const double frame = std::max(2.0, b.minSide() * 0.12);
    c.rect(b.inset(lw / 2), pal::woodLight, pal::ink, lw);
    const Box glassBox = b.inset(frame);
    const Colour night = Colour::hex(0x3D3463);
    c.rect(glassBox, night);
    c.circle(glassBox.x + glassBox.w * 0.75, glassBox.y + glassBox.h * 0.25, glassBox.minSide() * 0.13,
             Colour::hex(0xFFF0C0));
    // Glazing bars over the glass; the cat, when it comes, sits in front of them.
    c.line(glassBox.cx(), glassBox.y, glassBox.cx(), glassBox.bottom(), pal::woodLight, std::max(1.0, frame * 0.45));
    c.line(glassBox.x, glassBox.cy(), glassBox.right(), glassBox.cy(), pal::woodLight, std::max(1.0, frame * 0.45));
    if (withCat) {
        // A black cat's head rising from the sill, eyes shining.
        c.save();
        c.clipTo(glassBox);
        const double s = glassBox.w * 1.05;
        const double cx = glassBox.cx(), cy = glassBox.bottom() - s * 0.38;
        const Colour fur = Colour::hex(0x1E1614);
        cairo_t* cr = c.cr();
        cairo_move_to(cr, cx - s * 0.42, cy);
        cairo_line_to(cr, cx - s * 0.4, cy - s * 0.5);
        cairo_line_to(cr, cx - s * 0.1, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.1, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.4, cy - s * 0.5);
        cairo_line_to(cr, cx + s * 0.42, cy);
        cairo_close_path(cr);
        c.fillPath(fur);
        c.ellipse(cx, cy + s * 0.02, s * 0.42, s * 0.32, fur);
        c.rect({cx - s * 0.5, cy + s * 0.2, s, s}, fur);
        const Colour eye = Colour::hex(0xF4D03F);
        c.ellipse(cx - s * 0.17, cy - s * 0.02, s * 0.1, s * 0.12, eye);
        c.ellipse(cx + s * 0.17, cy - s * 0.02, s * 0.1, s * 0.12, eye);
        // Narrow dark ellipses over the yellow eyes make slit pupils.
        c.ellipse(cx - s * 0.17, cy - s * 0.02, s * 0.035, s * 0.1, fur);
        c.ellipse(cx + s * 0.17, cy - s * 0.02, s * 0.035, s * 0.1, fur);
        c.ellipse(cx, cy + s * 0.12, s * 0.05, s * 0.035, Colour::hex(0xE8827F));
        c.restore();
    }
    // The glass border is drawn last so it lies over the clipped edges of the cat.
    c.rect(glassBox, pal::none, pal::ink, lw * 0.6);
}

void banner(Canvas& c, const Box& b, bool won) {
    const double lw = outline(c);
    const Colour face = won ? pal::green : pal::red;
    const Colour edge = face.darker(0.45);
    const double tail = b.h * 0.55;
    cairo_t* cr = c.cr();
    // The folded ends of the ribbon, behind the body.
    for (int side = 0; side < 2; ++side) {
        // Each ribbon end reaches 1.4 tails inward from its box edge, under the body that starts
        // one tail in. Its notch point, 0.5 tails from the edge at 61% height, cuts the V into the
        // outer end.
        const double x0 = side ? b.right() - lw : b.x + lw, d = side ? -1 : 1;
        cairo_move_to(cr, x0, b.y + b.h * 0.22);
        cairo_line_to(cr, x0 + d * tail * 1.4, b.y + b.h * 0.22);
        cairo_line_to(cr, x0 + d * tail * 1.4, b.bottom() - lw);
        cairo_line_to(cr, x0, b.bottom() - lw);
        cairo_line_to(cr, x0 + d * tail * 0.5, b.y + b.h * 0.61);
        cairo_close_path(cr);
        c.fillPath(face.darker(0.2), edge, lw);
    }
    // The body spans from the top to 78% of the height, while the ends run from 22% to the bottom,
    // so the ends hang out below it.
    const Box body{b.x + tail, b.y + lw, b.w - 2 * tail, b.h * 0.78 - lw};
    c.rect(body, face, edge, lw);
    c.line(body.x + lw * 2, body.y + lw * 2.5, body.right() - lw * 2, body.y + lw * 2.5, face.lighter(0.35), lw);
    const std::string words = won ? "Congratulations!" : "Out of guesses";
    c.text(words, body.inset(body.h * 0.5, body.h * 0.12), pal::hoverText, body.h * 0.62);
    if (won) {
        for (int side = 0; side < 2; ++side) {
            const double sx = side ? body.right() - body.h * 0.3 : body.x + body.h * 0.3, sy = body.cy();
            const double r = body.h * 0.2;
            cairo_new_path(cr);
            for (int i = 0; i < 10; ++i) {
                // Ten points, alternating between the outer radius r and an inner 0.45r, start
                // straight up and step by pi/5, making a five-pointed star.
                const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
                cairo_line_to(cr, sx + rr * std::cos(a), sy + rr * std::sin(a));
            }
            cairo_close_path(cr);
            c.fillPath(pal::gold);
        }
    }
}

void stamp(Canvas& c, const Box& b, Stamp kind) {
    // NotHiding takes the third, grey ink.
    const Colour ink = kind == Stamp::Found      ? Colour::hex(0x2E8B3A)
                       : kind == Stamp::NotFound ? Colour::hex(0xC62A22)
                                                 : Colour::hex(0x5F5550);
    const double angle = -0.3;
    c.save();
    // Turning the origin to the box centre and rotating by -0.3 rad lets the band be drawn centred
    // on (0, 0) and tilted with the picture.
    cairo_translate(c.cr(), b.cx(), b.cy());
    cairo_rotate(c.cr(), angle);
    // The stamp band, as long as the picture's width allows once turned.
    const double len = b.w * 0.98, high = b.h * (kind == Stamp::Found ? 0.26 : 0.36);
    const Box band{-len / 2, -high / 2, len, high};
    const double lw = std::max(2.0, b.w * 0.028);
    c.roundRect(band, high * 0.18, Colour{1, 1, 1, 0.8}, ink, lw);
    // A second, thinner rule sits 1.5 outlines inside the band's border.
    c.roundRect(band.inset(lw * 1.5), high * 0.12, pal::none, ink, lw * 0.5);
    const Box inner = band.inset(lw * 2.4, lw * 2.0);
    if (kind == Stamp::Found) {
        c.text("FOUND", inner, ink, inner.h * 1.1);
    } else {
        // The two lines share the inner box, each at the inner box's height in size.
        c.lines({"NOT", kind == Stamp::NotFound ? "FOUND" : "HIDING"}, inner, ink, inner.h, Align::Centre, 1.0);
    }
    c.restore();
}

void notHiding(Canvas& c, const Box& b) {
    const double lw = outline(c) * 0.8;
    const Box body = b.inset(lw / 2);
    c.roundRect(body, body.h * 0.45, Colour::hex(0xD9CBBE), Colour::hex(0x7D6E64), lw);
    c.text("Not hiding", body.inset(body.h * 0.45, body.h * 0.12), Colour::hex(0x5F5148), body.h * 0.62);
}

void hintRow(Canvas& c, const Box& b, const std::string& catName, bool hovered, const Box& patch) {
    buttonFace(c, b, std::min(b.h * 0.25, 12 * c.unit()), faceOf(hovered), edgeOf(hovered));
    // The padding is 10% of the row height, but never under 3 pixels.
    const double pad = std::max(3.0, b.h * 0.1);
    // The name area runs from near the row's top down to 0.8 pads above the patch's y, which is
    // measured from the row's top.
    const Box nameBox{b.x + pad * 2.5, b.y + pad * 0.6, b.w - pad * 4, patch.y - pad * 0.8};
    const Colour nameColour = hovered ? pal::hoverText : pal::ink;
    // Paw, name, and what pressing does.
    pawPrint(c, nameBox.x + nameBox.h * 0.2, nameBox.cy(), nameBox.h * 0.62,
             hovered ? pal::hoverText : pal::terracotta);
    c.text(catName, {nameBox.x + nameBox.h * 0.7, nameBox.y, nameBox.w * 0.62, nameBox.h}, nameColour, nameBox.h * 0.9,
           Align::Left);
    c.text("hint", {nameBox.x + nameBox.w * 0.72, nameBox.y, nameBox.w * 0.28, nameBox.h},
           hovered ? pal::hoverText.withAlpha(0.85) : pal::terracotta, nameBox.h * 0.7, Align::Right);
    // Moving by the row's corner turns the row-relative patch into canvas coordinates.
    c.roundRect(patch.moved(b.x, b.y), patch.h * 0.25, pal::paper, (hovered ? pal::hoverDark : pal::peachDeep),
                c.unit());
}

void textPatch(Canvas& c, const Box& b) {
    c.roundRect(b, std::min(b.h * 0.3, 8 * c.unit()), pal::paper, pal::peachDeep, c.unit());
}

void title(Canvas& c, const Box& b, const std::string& text) {
    cairo_t* cr = c.cr();
    double size = b.h;
    while (size > 6 && c.textWidth(text, size) > b.w) size *= 0.95;
    const double w = c.textWidth(text, size);
    cairo_set_font_size(cr, size);
    // The baseline sits 0.36 sizes below the box centre.
    const double x = b.cx() - w / 2, y = b.cy() + size * 0.36;
    // Three passes build the title. First comes a faint shadow offset by (0.04, 0.06) sizes. Next
    // the letters are drawn with a cream outline 0.12 sizes wide. Last, a plain fill on top keeps
    // the letter shapes from being narrowed by that outline.
    cairo_move_to(cr, x + size * 0.04, y + size * 0.06);
    cairo_text_path(cr, text.c_str());
    c.fillPath(pal::terracotta.darker(0.5).withAlpha(0.35));
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    c.fillPath(pal::terracotta, pal::cream, size * 0.12);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    c.fillPath(pal::terracotta);
}

// The text size equals the box height.
void label(Canvas& c, const Box& b, const std::string& text, Align align) { c.text(text, b, pal::ink, b.h, align); }

}  // namespace assets::widgets
