/*
 * Draws the five cats as vector art on a Canvas. lookOf picks each cat's pose, coat pattern and
 * colours, and CatPainter draws that look in a 100×100 design square that drawCat maps onto the
 * largest bottom-anchored square of the given box. Each pose paints tail, body and legs before the
 * head, so the head overlaps them, and coat markings are clipped to the face or body shape they
 * belong to. drawCatCard frames a cat with a background card, a darker floor band and a name
 * plate, then hands the space above the plate to drawCat.
 */
#include "tools/assets/Cats.h"

#include <cmath>
#include <string>

#include "core/globals/MiscGlobals.h"
#include "tools/assets/Palette.h"

namespace assets {

namespace {

// The pose decides which painter method drawCat calls; the coat decides the markings and also the
// ear, paw, mouth and whisker colours.
enum class Pose { Sitting, Loaf, Kitten, Waving, Standing };
enum class Coat { Calico, Tabby, Socks, Tuxedo, Points };

// fur is the base colour, mark the patches, stripes or points, light the bib, muzzle and socks,
// eye the iris, and card the background of the card.
struct Look {
    Pose pose;
    Coat coat;
    Colour fur, mark, light, eye, card;
};

// The table is a function-local static built on first use; an index outside 0..4 falls back to the
// first look, so any int draws a cat.
const Look& lookOf(int cat) {
    static const Look looks[5] = {
        // Patience: a calm calico, sitting tall.
        {Pose::Sitting, Coat::Calico, Colour::hex(0xFBF3E8), Colour::hex(0xE0883A), Colour::hex(0xFFFFFF),
         Colour::hex(0x6DBE5A), Colour::hex(0xFBE1C0)},
        // Ginger: an orange tabby, curled up as a loaf.
        {Pose::Loaf, Coat::Tabby, Colour::hex(0xEE9A45), Colour::hex(0xB85E22), Colour::hex(0xFBE0BE),
         Colour::hex(0xE7B93A), Colour::hex(0xDCE6C2)},
        // Mouse: a small grey kitten with white socks and big ears.
        {Pose::Kitten, Coat::Socks, Colour::hex(0x9C9AA0), Colour::hex(0x6F6C74), Colour::hex(0xF6F3F0),
         Colour::hex(0x5FA8D8), Colour::hex(0xF5D2CB)},
        // Morik: a black-and-white tuxedo, one paw raised.
        {Pose::Waving, Coat::Tuxedo, Colour::hex(0x2A2426), Colour::hex(0x151112), Colour::hex(0xF8F5F0),
         Colour::hex(0xF2C230), Colour::hex(0xCFE0E6)},
        // Drizzit: a cream cat with dark points, standing with its tail up.
        {Pose::Standing, Coat::Points, Colour::hex(0xF1E2C8), Colour::hex(0x5A3F33), Colour::hex(0xFFF8EC),
         Colour::hex(0x4F8FE0), Colour::hex(0xE6D6EE)},
    };
    return looks[cat < 0 || cat > 4 ? 0 : cat];
}

// The drawing works in a 100 x 100 square; `line` is the outline width in those units.
struct CatPainter {
    Canvas& c;
    // A reference: the Look must outlive the painter, which the static table in lookOf does.
    const Look& look;
    // Already divided by drawCat's scale, so after the canvas transform outlines come out at the
    // intended pixel width whatever the cat's size.
    double line;
    cairo_t* cr() { return c.cr(); }

    // Fills the current path and outlines it in ink at the painter's line width; fillPath clears
    // the path afterwards.
    void shape(const Colour& fill) { c.fillPath(fill, pal::ink, line); }

    // Adds an ellipse to the path without drawing it, unlike Canvas::ellipse, so callers can fill
    // it with their own outline or clip to it. The matrix is restored before any stroke, keeping
    // outlines unstretched, and the new sub-path keeps it apart from earlier points.
    void ellipsePath(double cx, double cy, double rx, double ry) {
        cairo_save(cr());
        cairo_translate(cr(), cx, cy);
        cairo_scale(cr(), rx, ry);
        cairo_new_sub_path(cr());
        cairo_arc(cr(), 0, 0, 1, 0, 6.283185307179586);
        cairo_restore(cr());
    }

    // pts holds a start point followed by groups of six numbers, one cubic curve each; a trailing
    // group shorter than six is ignored. The path is built twice because each fillPath clears it:
    // first stroked in ink two outline widths wider, then in the coat colour, leaving an ink edge
    // one line wide on each side.
    void tail(std::initializer_list<double> pts, double width, const Colour& col) {
        auto path = [&] {
            auto it = pts.begin();
            cairo_move_to(cr(), it[0], it[1]);
            for (std::size_t i = 2; i + 5 < pts.size(); i += 6) {
                cairo_curve_to(cr(), it[i], it[i + 1], it[i + 2], it[i + 3], it[i + 4], it[i + 5]);
            }
        };
        path();
        c.fillPath(pal::none, pal::ink, width + 2 * line);
        path();
        c.fillPath(pal::none, col, width);
    }

    // The outer triangle is filled in fur or mark. The pink inner triangle pulls each corner
    // toward the base midpoint, 35% for the base corners and 30% for the tip, and lifts the base
    // corners by one unit so it stays inside the ear.
    void ear(double bx1, double by1, double tx, double ty, double bx2, double by2, bool dark) {
        cairo_move_to(cr(), bx1, by1);
        cairo_line_to(cr(), tx, ty);
        cairo_line_to(cr(), bx2, by2);
        cairo_close_path(cr());
        shape(dark ? look.mark : look.fur);
        const double ix = (bx1 + bx2) / 2, iy = (by1 + by2) / 2;
        cairo_move_to(cr(), bx1 + (ix - bx1) * 0.35, by1 + (iy - by1) * 0.35 - 1);
        cairo_line_to(cr(), tx + (ix - tx) * 0.3, ty + (iy - ty) * 0.3);
        cairo_line_to(cr(), bx2 + (ix - bx2) * 0.35, by2 + (iy - by2) * 0.35 - 1);
        cairo_close_path(cr());
        c.fillPath(Colour::hex(0xF2A3A0));
    }

    // Head: a round face with ears, markings, eyes, nose, mouth and whiskers.
    void head(double cx, double cy, double r, double earScale = 1.0) {
        // Points and tuxedo coats get ears in the mark colour; the other coats get fur-coloured
        // ears.
        const bool darkEars = look.coat == Coat::Points || look.coat == Coat::Tuxedo;
        // earScale only moves the ear tips up, making the ears taller; the face size stays r.
        const double e = r * earScale;
        // Both ears are drawn before the face, so the face covers their bases.
        ear(cx - r * 0.85, cy - r * 0.35, cx - r * 0.75 - e * 0.1, cy - r * 0.55 - e * 0.85, cx - r * 0.15,
            cy - r * 0.85, darkEars);
        ear(cx + r * 0.85, cy - r * 0.35, cx + r * 0.75 + e * 0.1, cy - r * 0.55 - e * 0.85, cx + r * 0.15,
            cy - r * 0.85, darkEars);
        ellipsePath(cx, cy, r, r * 0.88);
        shape(look.fur);
        // Markings, kept inside the face.
        cairo_save(cr());
        // Rebuilt because shape() cleared the path. The clip keeps every marking inside the face,
        // and the save/restore around the switch removes it before the eyes are drawn.
        ellipsePath(cx, cy, r, r * 0.88);
        cairo_clip(cr());
        switch (look.coat) {
            case Coat::Calico:
                c.ellipse(cx - r * 0.6, cy - r * 0.5, r * 0.6, r * 0.55, look.mark);
                c.ellipse(cx + r * 0.7, cy - r * 0.6, r * 0.5, r * 0.45, Colour::hex(0x3A2E2A));
                break;
            case Coat::Tabby:
                for (int i = -1; i <= 1; ++i) {
                    // Three forehead stripes for i = -1, 0 and 1, each narrowing toward the
                    // middle, then one cheek stripe entering from each side of the face.
                    c.line(cx + i * r * 0.22, cy - r * 0.9, cx + i * r * 0.12, cy - r * 0.45, look.mark, r * 0.1);
                }
                c.line(cx - r, cy + r * 0.05, cx - r * 0.62, cy + r * 0.1, look.mark, r * 0.09);
                c.line(cx + r, cy + r * 0.05, cx + r * 0.62, cy + r * 0.1, look.mark, r * 0.09);
                break;
            case Coat::Tuxedo:
                c.ellipse(cx, cy + r * 0.75, r * 0.45, r * 0.5, look.light);
                break;
            case Coat::Points:
                // A translucent mask over the middle of the face, alpha 0.85, lets a little fur
                // show through.
                c.ellipse(cx, cy + r * 0.25, r * 0.55, r * 0.62, look.mark.withAlpha(0.85));
                break;
            case Coat::Socks:
                c.ellipse(cx, cy + r * 0.5, r * 0.45, r * 0.42, look.light);
                break;
        }
        cairo_restore(cr());
        // Eyes with slit pupils and a spark of light.
        for (int side = -1; side <= 1; side += 2) {
            const double ex = cx + side * r * 0.38, ey = cy - r * 0.05;
            // The iris is outlined in ink, then a narrow pupil 0.07r wide and 0.2r tall, then a
            // small highlight up and to the right.
            ellipsePath(ex, ey, r * 0.2, r * 0.24);
            c.fillPath(look.eye, pal::ink, line * 0.8);
            c.ellipse(ex, ey, r * 0.07, r * 0.2, pal::ink);
            c.ellipse(ex + r * 0.07, ey - r * 0.09, r * 0.05, r * 0.05, Colour{1, 1, 1, 0.9});
        }
        // Nose and mouth.
        const double ny = cy + r * 0.3;
        // A downward triangle for the nose, outlined thinner than the body.
        cairo_move_to(cr(), cx - r * 0.12, ny - r * 0.06);
        cairo_line_to(cr(), cx + r * 0.12, ny - r * 0.06);
        cairo_line_to(cr(), cx, ny + r * 0.08);
        cairo_close_path(cr());
        c.fillPath(Colour::hex(0xE8827F), pal::ink, line * 0.6);
        // Tuxedo and points faces are dark around the mouth, so the mouth is drawn in the light
        // colour there; the other coats use ink.
        const Colour mouth = look.coat == Coat::Tuxedo || look.coat == Coat::Points ? look.light : pal::ink;
        // Two curves from the cheeks meet at the nose tip; they are stroked only, since the fill
        // is pal::none.
        cairo_move_to(cr(), cx - r * 0.2, ny + r * 0.2);
        cairo_curve_to(cr(), cx - r * 0.1, ny + r * 0.28, cx, ny + r * 0.2, cx, ny + r * 0.08);
        cairo_curve_to(cr(), cx, ny + r * 0.2, cx + r * 0.1, ny + r * 0.28, cx + r * 0.2, ny + r * 0.2);
        c.fillPath(pal::none, mouth, line * 0.7);
        // Whiskers.
        const Colour whisker = look.coat == Coat::Tuxedo ? look.light.withAlpha(0.8) : pal::ink.withAlpha(0.6);
        // Three whiskers per side; k spreads their inner ends by 0.04r and their outer ends by
        // 0.18r, so they fan out.
        for (int side = -1; side <= 1; side += 2) {
            for (int k = -1; k <= 1; ++k) {
                c.line(cx + side * r * 0.3, ny + r * 0.1 + k * r * 0.04, cx + side * r * 1.25, ny + k * r * 0.18,
                       whisker, line * 0.45);
            }
        }
    }

    // Patches and stripes over a body already drawn with `bodyPath`.
    template <typename Path>
    void bodyMarkings(Path bodyPath, double cx, double cy, double rx, double ry) {
        // bodyPath rebuilds the body shape because drawing it consumed the path; clipping to it
        // keeps every marking inside the body. Points coats get no body marking: their colour
        // shows on the tail, ears, legs and face mask instead.
        cairo_save(cr());
        bodyPath();
        cairo_clip(cr());
        switch (look.coat) {
            case Coat::Calico:
                c.ellipse(cx + rx * 0.55, cy - ry * 0.2, rx * 0.55, ry * 0.5, look.mark);
                c.ellipse(cx - rx * 0.6, cy + ry * 0.35, rx * 0.45, ry * 0.4, Colour::hex(0x3A2E2A));
                break;
            case Coat::Tabby:
                // Seven stripes, i from -3 to 3, start above the body at cy - 1.1ry so they run in
                // from its edge, and slant slightly as they go down.
                for (int i = -3; i <= 3; ++i) {
                    c.line(cx + i * rx * 0.28, cy - ry * 1.1, cx + i * rx * 0.22 + rx * 0.08, cy + ry * 0.1, look.mark,
                           rx * 0.09);
                }
                break;
            case Coat::Tuxedo:
                c.ellipse(cx, cy - ry * 0.1, rx * 0.42, ry * 0.75, look.light);
                break;
            case Coat::Points:
                break;
            case Coat::Socks:
                c.ellipse(cx, cy - ry * 0.1, rx * 0.35, ry * 0.6, look.light);
                break;
        }
        cairo_restore(cr());
    }

    // The leg is a rounded bar from top to bottom. A cap covering the lowest 0.9w is added in the
    // light colour for socks, or in the mark colour on points coats; otherwise the paw stays fur.
    // Two short ink toe lines end one line width above the bottom.
    void frontLeg(double x, double top, double bottom, double w, bool lightPaw) {
        c.roundRect({x, top, w, bottom - top}, w * 0.45, look.fur, pal::ink, line);
        const Colour paw = lightPaw ? look.light : (look.coat == Coat::Points ? look.mark : look.fur);
        if (lightPaw || look.coat == Coat::Points) {
            c.roundRect({x, bottom - w * 0.9, w, w * 0.9}, w * 0.45, paw, pal::ink, line);
        }
        c.line(x + w * 0.33, bottom - w * 0.35, x + w * 0.33, bottom - line, pal::ink.withAlpha(0.5), line * 0.6);
        c.line(x + w * 0.66, bottom - w * 0.35, x + w * 0.66, bottom - line, pal::ink.withAlpha(0.5), line * 0.6);
    }

    // Tail, body, legs and then the head are drawn in that order so each part overlaps the last.
    // The body rests on y = 98, so cy = 98 - bodyR; with bodyR 26 and headR 22, cy is 72 and the
    // head centre is 72 - 21.32 - 9.9 ≈ 40.8.
    void sitting(double bodyR, double headR, double earScale, bool wave) {
        // Calico and tabby coats have no light socks; every other coat gets light front paws.
        const bool socks = look.coat != Coat::Calico && look.coat != Coat::Tabby;
        const Colour tailColour = look.coat == Coat::Points ? look.mark : look.fur;
        tail({66, 92, 86, 94, 94, 76, 86, 58}, 8, tailColour);
        const double cx = 50, cy = 98 - bodyR;
        auto body = [&] { ellipsePath(cx, cy, bodyR * 0.92, bodyR); };
        body();
        shape(look.fur);
        bodyMarkings(body, cx, cy, bodyR, bodyR);
        const double legW = bodyR * 0.36;
        // The two legs sit either side of the centre, one at cx - legW - 1 and one at cx + 1, with
        // a 2-unit gap between them.
        frontLeg(cx - legW - 1, cy - bodyR * 0.05, 98, legW, socks);
        if (wave) {
            // The raised paw, lifted beside the face.
            c.save();
            // The origin moves to the right shoulder. Rotating by -2.5 radians turns the leg,
            // which is drawn downward from the origin, to point up and to the right; restore()
            // undoes the transform.
            cairo_translate(cr(), cx + legW * 0.9, cy + bodyR * 0.05);
            cairo_rotate(cr(), -2.5);
            c.roundRect({-legW / 2, 0, legW, bodyR * 1.1}, legW * 0.45, look.fur, pal::ink, line);
            c.roundRect({-legW / 2, bodyR * 1.1 - legW * 0.9, legW, legW * 0.9}, legW * 0.45, look.light, pal::ink,
                        line);
            c.restore();
        } else {
            frontLeg(cx + 1, cy - bodyR * 0.05, 98, legW, socks);
        }
        // The head is placed so its lower part overlaps the top of the body.
        head(cx, cy - bodyR * 0.82 - headR * 0.45, headR, earScale);
    }

    void loaf() {
        // The tail curls along the floor at the right and is drawn first, so the body covers its
        // root.
        tail({86, 84, 98, 92, 80, 99, 58, 97}, 8, look.fur);
        const double cx = 50, cy = 78;
        // A wide ellipse 88×40 centred at (50, 78) reaches y = 98, the same floor line as the
        // sitting poses.
        auto body = [&] { ellipsePath(cx, cy, 44, 20); };
        body();
        shape(look.fur);
        bodyMarkings(body, cx, cy, 44, 20);
        // Two tucked paws at the front, drawn over the body, then the head on its left so it
        // covers part of both.
        c.ellipse(38, 96, 7, 3.6, look.fur, pal::ink, line);
        c.ellipse(56, 96, 7, 3.6, look.fur, pal::ink, line);
        head(36, 56, 22, 0.95);
    }

    void standing() {
        // Points coats take their mark colour here for the tail and the lower legs.
        const Colour point = look.mark;
        tail({78, 62, 98, 52, 90, 30, 86, 18}, 7, point);
        // Far legs first, a shade darker.
        for (double x : {34.0, 70.0}) c.roundRect({x, 62, 8, 35}, 4, point.lighter(0.15), pal::ink, line);
        // The body is drawn after the far legs and before the near legs, so it sits between them
        // in depth.
        auto body = [&] { ellipsePath(54, 62, 30, 16); };
        body();
        shape(look.fur);
        bodyMarkings(body, 54, 62, 30, 16);
        // Each near leg gets a second rounded box over its lowest 14 units in the point colour,
        // forming the foot.
        for (double x : {28.0, 64.0}) {
            c.roundRect({x, 64, 9, 34}, 4.5, look.fur, pal::ink, line);
            c.roundRect({x, 84, 9, 14}, 4.5, point, pal::ink, line);
        }
        head(25, 42, 18, 1.05);
    }
};

}  // namespace

// Maps the 100-unit design square onto the largest square at the bottom centre of b. Example: a
// 300×200 box gives a 200×200 square at x + 50 with scale 2, and an outline of max(1, 1.1 × unit)
// pixels becomes that width divided by 2 in design units, so strokes keep their pixel width at any
// size. save/restore undo the transform.
void drawCat(Canvas& c, const Box& b, int cat) {
    const Look& look = lookOf(cat);
    const Box square = b.fitAspect(1.0, true);
    const double scale = square.w / 100.0;
    c.save();
    cairo_translate(c.cr(), square.x, square.y);
    cairo_scale(c.cr(), scale, scale);
    CatPainter p{c, look, std::max(1.0, 1.1 * c.unit()) / scale};
    // The floor shadow is drawn first so every part of the cat covers it.
    c.ellipse(50, 97, 44, 4, pal::shadow);
    switch (look.pose) {
        case Pose::Sitting:
            // Kitten reuses the sitting pose with a smaller body, a larger head and taller ears;
            // Waving adds the raised paw.
            p.sitting(26, 22, 1.0, false);
            break;
        case Pose::Loaf:
            p.loaf();
            break;
        case Pose::Kitten:
            p.sitting(21, 24, 1.35, false);
            break;
        case Pose::Waving:
            p.sitting(27, 21, 0.95, true);
            break;
        case Pose::Standing:
            p.standing();
            break;
    }
    c.restore();
}

void drawCatCard(Canvas& c, const Box& b, int cat) {
    const Look& look = lookOf(cat);
    // Line width and corner radius follow the canvas unit, so cards drawn at different resolutions
    // keep the same proportions.
    const double lw = 1.4 * c.unit();
    // Insetting by half the line width keeps the whole outline stroke inside b.
    const Box card = b.inset(lw / 2);
    const double radius = 8 * c.unit();
    c.roundRect(card, radius, look.card, pal::ink, lw);
    // A floor for the cat to sit on and a name plate under it.
    const double plate = std::max(12.0, b.h * 0.15);
    c.save();
    // Clipping to the card's inner rounded shape gives the floor band the card's corners; the band
    // runs from 62% down the card past its bottom and is cut off by the clip.
    c.roundRectPath(card.inset(lw / 2), radius);
    cairo_clip(c.cr());
    c.rect({card.x, card.y + card.h * 0.62, card.w, card.h}, look.card.darker(0.08));
    c.restore();
    // The plate spans the card width less two line widths each side and ends one line width above
    // the card's bottom.
    const Box nameBox{card.x + lw * 2, card.bottom() - plate - lw, card.w - lw * 4, plate - lw};
    c.roundRect(nameBox, nameBox.h * 0.35, pal::cream, pal::ink, lw * 0.7);
    const std::string& name = globals::MiscGlobals::catNames.at(cat);
    // The text box leaves 30% of the plate height at each side and 10% at top and bottom, and the
    // size starts at 75% of the plate height.
    c.text(name, nameBox.inset(nameBox.h * 0.3, nameBox.h * 0.1), pal::ink, nameBox.h * 0.75);
    // The cat gets the space between two line widths below the card top and three line widths
    // above the name plate.
    const Box catArea{card.x + lw * 2, card.y + lw * 2, card.w - lw * 4, nameBox.y - card.y - lw * 3};
    drawCat(c, catArea, cat);
}

}  // namespace assets
