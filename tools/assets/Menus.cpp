/*
 * Paints the art behind each menu at one art resolution, placing it from the game's own menu
 * tables so buttons and texts land on it. drawMenu picks one painter per menu id. Full-screen
 * menus start from the paw-print backdrop. The found and quit boxes fill the canvas as a card and
 * convert table places into the card's own coordinates. Buttons that have a hovered look are drawn
 * with the shared shapes from the layout, so the hovered picture covers them exactly.
 */
#include "tools/assets/Menus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/globals/MiscGlobals.h"
#include "menus/globals/menuGlobals/CreditMenuGlobals.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/HelpMenuGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/OptionsMenuGlobals.h"
#include "menus/globals/menuGlobals/QuitMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "tools/assets/Cats.h"
#include "tools/assets/Layout.h"
#include "tools/assets/Palette.h"
#include "tools/assets/Widgets.h"

namespace assets {

using globals::MiscGlobals;
using namespace globals::menuGlobals;

namespace {

// Converts a table rectangle to the canvas's Box.
Box R(const platform::Rectangle& r) { return Box(r); }

// The size of the game's own texts at this resolution (they are written over the art).
double gameFontSize(int artRes) { return MiscGlobals::fontSizeList.at(artRes); }

// A warm backdrop with a scatter of faint paw prints; the same scatter at every size.
void backdrop(Canvas& c) {
    c.fill(pal::peach);
    const double W = c.width(), H = c.height();
    const Colour print = pal::peach.lighter(0.28);
    // A fixed-seed linear congruential generator, so each call produces the same scatter. Adding,
    // removing or reordering rnd() calls changes every later print.
    std::uint32_t seed = 2024;
    auto rnd = [&] {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits of the 32-bit state, scaled to a value in [0, 1).
        return (seed >> 8) / double(1u << 24);
    };
    // A 7 by 10 grid with odd rows shifted half a column, each print jittered by up to a fifth of
    // a cell. For example, row 1 col 0 with rnd() at 0.5 lands at x = 1.0 * W / 10.
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 10; ++col) {
            const double x = (col + 0.5 + (row % 2) * 0.5 + (rnd() - 0.5) * 0.4) * W / 10;
            const double y = (row + 0.5 + (rnd() - 0.5) * 0.4) * H / 7;
            // The print is drawn at the origin, then translated and rotated by up to 0.6 rad
            // either way. save/restore keeps that transform off later drawing.
            c.save();
            cairo_translate(c.cr(), x, y);
            cairo_rotate(c.cr(), (rnd() - 0.5) * 1.2);
            widgets::pawPrint(c, 0, 0, H * 0.045, print);
            c.restore();
        }
    }
}

// A cream panel behind a group of controls.
void panel(Canvas& c, const Box& b) {
    // Drop shadow, filled card, then an inner outline inset 5 units, with the radius reduced to
    // match.
    const double lw = 1.4 * c.unit();
    widgets::dropShadow(c, b, 14 * c.unit());
    c.roundRect(b, 14 * c.unit(), pal::cream, pal::ink, lw);
    c.roundRect(b.inset(5 * c.unit()), 10 * c.unit(), pal::none, pal::peachDeep, c.unit());
}

// A quaver: a tilted head, a stem and a flag, with (x, y) at the head.
void musicNote(Canvas& c, double x, double y, double size, const Colour& col) {
    // Stem width is at least 1.5, so small notes still show a stem.
    const double stem = std::max(1.5, size * 0.14);
    c.save();
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), -0.35);
    // Only the head is rotated; restoring before the stem keeps the stem and flag upright.
    c.ellipse(0, 0, size * 0.36, size * 0.26, col);
    c.restore();
    const double sx = x + size * 0.3;
    c.line(sx, y - size * 0.05, sx, y - size * 1.1, col, stem);
    // The flag curves from the stem's top back down to 35 % of the size above the head.
    cairo_move_to(c.cr(), sx, y - size * 1.1);
    cairo_curve_to(c.cr(), sx + size * 0.1, y - size * 0.8, sx + size * 0.55, y - size * 0.75, sx + size * 0.4,
                   y - size * 0.35);
    c.fillPath(pal::none, col, stem);
}

// All four bounds are fractions of the canvas: top 0.07 and bottom 0.3 give a title box from 7 %
// to 30 % of the height.
void titleAt(Canvas& c, double top, double bottom, const std::string& text, double left = 0.08, double right = 0.92) {
    widgets::title(c, {c.width() * left, c.height() * top, c.width() * (right - left), c.height() * (bottom - top)},
                   text);
}

// The text size equals the box height.
void subtitle(Canvas& c, const Box& b, const std::string& text) { c.text(text, b, pal::woodDark, b.h); }

// A word under a small button.
void labelBelow(Canvas& c, const platform::Rectangle& r, const std::string& text) {
    const double h = 14 * c.unit();
    // The label box is twice the button's width and centred under it: a button at x 100 and 40
    // wide gets a label from 80 to 180, 2 units below.
    widgets::label(c, {r.x - r.width * 0.5, r.y + r.height + 2 * c.unit(), r.width * 2, h}, text);
}

void labelRightOf(Canvas& c, const platform::Rectangle& r, const std::string& text) {
    const double h = 15 * c.unit();
    // Vertically centred on the button, starting 6 units to its right, left-aligned.
    widgets::label(c, {r.x + r.width + 6 * c.unit(), r.y + r.height / 2 - h / 2, r.width * 2.5, h}, text, Align::Left);
}

// A frame the cat picture is laid into.
void catFrame(Canvas& c, const platform::Rectangle& r) {
    // Inset by a negative amount, so the frame reaches 4 units past the place where the game lays
    // the picture.
    const Box b = R(r).inset(-4 * c.unit());
    widgets::dropShadow(c, b, 10 * c.unit());
    c.roundRect(b, 10 * c.unit(), pal::woodLight, pal::ink, 1.4 * c.unit());
}

void logoAndBack(Canvas& c, int r, const platform::Rectangle& back, const platform::Rectangle& logo,
                 const std::string& word) {
    // A back arrow at the table place, labelled with word; the logo uses the shared logo shape so
    // its hovered look covers it.
    widgets::arrowButton(c, R(back), false, false);
    labelBelow(c, back, word);
    widgets::logo(c, layout::placed(logo, layout::logoShape(r)), false);
}

// ---- The menus ---------------------------------------------------------------------------

void mainMenu(Canvas& c, int r) {
    const double W = c.width(), H = c.height(), u = c.unit();
    backdrop(c);
    const auto& spots = MainMenuGlobals::mainMenuButtonSpots(r);
    // The window drawn at the end sits at this table place, where the game shows the window cat;
    // the house is placed by fractions of the canvas, not from this place.
    const Box win = R(spots.at(MainMenuGlobals::windowCatArrayPosition));

    // A house on the right whose window is where the window cat shows.
    const Box body{W * 0.655, H * 0.34, W * 0.25, H * 0.46};
    // Grass over the bottom fifth, with a darker line along its top.
    c.rect({0, H * 0.8, W, H * 0.2}, pal::green.lighter(0.35));
    c.rect({0, H * 0.8, W, 2 * u}, pal::greenDark.withAlpha(0.5));
    // The chimney is drawn before the body so the body covers its lower end.
    c.rect({body.x + body.w * 0.7, H * 0.16, body.w * 0.1, H * 0.14}, pal::wood.darker(0.1), pal::ink, 1.4 * u);
    widgets::dropShadow(c, body, 0);
    c.rect(body, Colour::hex(0xF6D7A8), pal::ink, 1.4 * u);
    // Eight lines split the wall into nine strips of siding.
    for (int i = 1; i < 9; ++i) {
        c.line(body.x, body.y + i * body.h / 9, body.right(), body.y + i * body.h / 9, Colour::hex(0xE3BC8A), u);
    }
    cairo_t* cr = c.cr();
    // The roof overhangs the wall by 2.5 % of the width on each side, with its peak at 15 % of the
    // height.
    cairo_move_to(cr, body.x - W * 0.025, body.y + u);
    cairo_line_to(cr, body.cx(), H * 0.15);
    cairo_line_to(cr, body.right() + W * 0.025, body.y + u);
    cairo_close_path(cr);
    c.fillPath(pal::terracotta, pal::ink, 1.4 * u);
    c.circle(body.cx(), H * 0.26, H * 0.03, Colour::hex(0x3D3463), pal::ink, 1.2 * u);
    // The door is 28 % of the wall's width and 40 % of its height, centred on the wall's bottom.
    const Box door{body.cx() - body.w * 0.14, body.bottom() - body.h * 0.4, body.w * 0.28, body.h * 0.4};
    c.roundRect(door, door.w * 0.2, pal::wood, pal::ink, 1.4 * u);
    c.circle(door.right() - door.w * 0.2, door.cy(), door.w * 0.06, pal::gold);
    // A path to the door, bushes beside it and a few flowers in the grass.
    cairo_move_to(cr, door.x + door.w * 0.05, body.bottom());
    cairo_line_to(cr, door.right() - door.w * 0.05, body.bottom());
    cairo_line_to(cr, door.right() + door.w * 0.5, H);
    cairo_line_to(cr, door.x - door.w * 0.5, H);
    cairo_close_path(cr);
    c.fillPath(Colour::hex(0xE9D3B0), pal::ink.withAlpha(0.4), u);
    // Two bushes of three circles each, near the wall's two ends, with the middle circle raised.
    for (double bx : {body.x + body.w * 0.12, body.right() - body.w * 0.12}) {
        for (int k = -1; k <= 1; ++k) {
            c.circle(bx + k * body.w * 0.07, body.bottom() - H * 0.025 - (k == 0) * H * 0.02, H * 0.04, pal::leaf,
                     pal::leafDark, u);
        }
    }
    // Fractions of the canvas for each flower; 1.2566 is a fifth of a full turn, which spaces five
    // petals evenly. Flowers alternate petal colours.
    const double flowers[][2] = {{0.6, 0.87}, {0.64, 0.93}, {0.93, 0.86}, {0.97, 0.94}, {0.9, 0.95}};
    for (int i = 0; i < 5; ++i) {
        const double fx = W * flowers[i][0], fy = H * flowers[i][1];
        for (int k = 0; k < 5; ++k) {
            c.circle(fx + std::cos(k * 1.2566) * H * 0.008, fy + std::sin(k * 1.2566) * H * 0.008, H * 0.007,
                     i % 2 ? pal::cream : Colour::hex(0xE9A3B5));
        }
        c.circle(fx, fy, H * 0.005, pal::gold);
    }
    // Drawn last so the window sits over the house wall.
    widgets::window(c, win, false);

    titleAt(c, 0.07, 0.3, "Mewsterra", 0.03, 0.62);
    // Clear of the house's roof, which reaches out to 63 % of the width.
    const Box sub{W * 0.08, H * 0.3, W * 0.52, H * 0.06};
    subtitle(c, sub, "Find the cats hiding in the house");
    // The first three places are text buttons named from the table; place 4 is the logo.
    for (int i = 0; i < 3; ++i)
        widgets::textButton(c, R(spots.at(i)), MainMenuGlobals::mainMenuButtonNames.at(i), false);
    widgets::logo(c, layout::placed(spots.at(4), layout::logoShape(r)), false);
    // The quit place comes from its own per-resolution list, not from mainMenuButtonSpots.
    const auto& quit = MainMenuGlobals::quitButtonSpotList.at(r);
    widgets::powerButton(c, layout::placed(quit, layout::powerShape(r)), pal::green);
    labelRightOf(c, quit, "Quit");
}

void startMenu(Canvas& c, int r) {
    const double W = c.width(), H = c.height(), u = c.unit();
    backdrop(c);
    titleAt(c, 0.03, 0.19, "Choose your cats");
    subtitle(c, {W * 0.1, H * 0.2, W * 0.8, H * 0.055}, "Tick the cats that will hide, then pick how hard");
    const auto& buttons = StartMenuGlobals::startMenuButtonSpots(r);
    const auto& pictures = StartMenuGlobals::startMenuPictureSpots(r);
    // Frames first, so the game's cat pictures are laid over them.
    for (const auto& p : pictures) catFrame(c, p);
    // Places 0 to 7 are all check boxes; places 5 to 7 are the difficulty boxes labelled below.
    for (int i = 0; i < 8; ++i) widgets::checkBox(c, R(buttons.at(i)));
    const char* levels[] = {"Easy", "Medium", "Hard"};
    for (int i = 0; i < 3; ++i) {
        const auto& b = buttons.at(5 + i);
        widgets::label(c, {b.x + b.width + 8 * u, b.y + b.height * 0.1, W * 0.2, b.height * 0.8}, levels[i],
                       Align::Left);
    }
    const auto& easy = buttons.at(5);
    // Right-aligned so it ends 10 units left of the Easy box, at the Easy box's height.
    widgets::label(c, {W * 0.02, easy.y + easy.height * 0.05, easy.x - W * 0.02 - 10 * u, easy.height * 0.9},
                   "Difficulty:", Align::Right);
    // Place 8 is Back, 10 the logo, 9 Play and 11 the paw button.
    logoAndBack(c, r, buttons.at(8), buttons.at(10), "Back");
    widgets::arrowButton(c, R(buttons.at(9)), true, false);
    labelBelow(c, buttons.at(9), "Play");
    widgets::pawButton(c, layout::placed(buttons.at(11), layout::pawShape(r)), false);
}

void optionsMenu(Canvas& c, int r) {
    const double W = c.width(), H = c.height(), u = c.unit();
    backdrop(c);
    titleAt(c, 0.05, 0.24, "Options");
    const auto& b = OptionsMenuGlobals::optionsMenuButtonSpots(r);
    double switchesRight = 0;
    for (int i = 0; i < OptionsMenuGlobals::numberOfToggleableOptions; ++i) {
        // The panel is wide enough to reach past the switch that extends furthest right.
        switchesRight = std::max(switchesRight, b.at(i).right());
    }
    // The panel starts 8 % of the height above the first switch and ends 8 % below the third, 7 %
    // of the width past the switches.
    const Box p{W * 0.16, b.at(0).y - H * 0.08, switchesRight + W * 0.07 - W * 0.16,
                b.at(2).bottom() - b.at(0).y + H * 0.16};
    panel(c, p);
    // Beside the panel, a cat listening to the music.
    {
        // The cat fills the space between the panel and 93 % of the width; its notes are sized
        // from the cat's width.
        const Box space{p.right() + W * 0.03, p.y - H * 0.04, W * 0.93 - p.right() - W * 0.03, p.h + H * 0.04};
        const Box cat = space.fitAspect(1.0, true);
        drawCat(c, cat, 0);
        const double n = cat.w * 0.1;
        musicNote(c, cat.x + cat.w * 0.16, cat.y + cat.h * 0.3, n, pal::terracotta);
        musicNote(c, cat.x + cat.w * 0.7, cat.y + cat.h * 0.14, n * 0.8, pal::woodDark);
        musicNote(c, cat.x + cat.w * 0.84, cat.y + cat.h * 0.4, n * 0.65, pal::terracotta);
    }
    const char* names[] = {"Sound", "Music", "Effects"};
    for (int i = 0; i < OptionsMenuGlobals::numberOfToggleableOptions; ++i) {
        const auto& s = b.at(i);
        // Each name is right-aligned to end 12 units before its switch, at 1.2 times the switch's
        // height.
        widgets::label(c, {W * 0.18, s.y - s.height * 0.1, s.x - W * 0.18 - 12 * u, s.height * 1.2}, names[i],
                       Align::Right);
        // Every switch is drawn in its on state.
        widgets::toggleSwitch(c, R(s), true);
    }
    // Place 3 is Done and place 4 the logo.
    logoAndBack(c, r, b.at(3), b.at(4), "Done");
}

void hintMenu(Canvas& c, int r) {
    const double W = c.width(), u = c.unit();
    backdrop(c);
    titleAt(c, 0.03, 0.2, "Hints");
    const double font = gameFontSize(r);
    const auto& texts = HintMenuGlobals::hintMenuRoomTextSpots(r);
    const auto& rows = HintMenuGlobals::hintMenuButtonSpots(r);
    const auto& guesses = HintMenuGlobals::hintMenuGussesLeftSpot(r);
    // A panel behind the price and the guesses left.
    const double panelTop = texts.at(0).y - 9 * u;
    panel(c, {rows.at(0).x - 6 * u, panelTop, guesses.x + font * 2.4 + 14 * u - rows.at(0).x,
              std::min(font * 1.45 + 16 * u, rows.at(0).y - 3 * u - panelTop)});

    // The price and the guesses left, written by the game into plain places; both words at
    // one size, the size the narrower of their two places allows.
    const Box costWord{rows.at(0).x, texts.at(0).y, texts.at(0).x - 8 * u - rows.at(0).x, font * 1.2};
    const double guessesLeft = texts.at(0).x + font * 2.6;
    const Box guessesWord{guessesLeft, guesses.y, guesses.x - 8 * u - guessesLeft, font * 1.2};
    const std::string costText = "Hint costs:", guessesText = "Guesses left:";
    // Each word's size is shrunk until it fits its box, and the smaller size is used for both. For
    // example, with font 20 the start size is 24; if "Hint costs:" measures 120 at that size in a
    // 100-wide box, its size becomes 24 * 100 / 120 = 20.
    const double wordSize = std::min({font * 1.2, font * 1.2 * costWord.w / c.textWidth(costText, font * 1.2),
                                      font * 1.2 * guessesWord.w / c.textWidth(guessesText, font * 1.2)});
    for (const auto* spot : {&texts.at(0), &guesses}) {
        // White patches under the two numbers the game writes.
        widgets::textPatch(c, {spot->x - 4 * u, spot->y - 2 * u, font * 2.4, font * 1.45});
    }
    c.text(costText, costWord, pal::ink, wordSize, Align::Right);
    c.text(guessesText, guessesWord, pal::ink, wordSize, Align::Right);

    // Measured once and shared by every row, so all room-name patches line up.
    const Box patch = layout::hintPatch(r);
    for (int i = 0; i < HintMenuGlobals::numberOfHintBoxes; ++i) {
        widgets::hintRow(c, layout::placed(rows.at(i), layout::hintRowShape(r)), MiscGlobals::catNames.at(i), false,
                         patch);
    }
    // A magnifying glass over a paw print in the space between the two columns.
    {
        const auto& descriptions = texts.at(HintMenuGlobals::hintDiscriptionBoxOffset);
        const double left = rows.at(0).right(), right = descriptions.x;
        // The glass fits between the row column and the descriptions, sized by the smaller of 60 %
        // of that gap and 45 % of the height of rows 0 to 4.
        const double size = std::min((right - left) * 0.6, (rows.at(4).bottom() - rows.at(0).y) * 0.45);
        const double cx = (left + right) / 2, cy = (rows.at(0).y + rows.at(4).bottom()) / 2;
        const double r0 = size * 0.3;
        // The handle is drawn twice, wide in ink and then narrower in wood, which leaves an ink
        // outline.
        c.line(cx + r0 * 0.7, cy + r0 * 0.7, cx + size * 0.5, cy + size * 0.5, pal::ink, size * 0.14);
        c.line(cx + r0 * 0.7, cy + r0 * 0.7, cx + size * 0.5, cy + size * 0.5, pal::woodDark, size * 0.1);
        c.circle(cx - size * 0.05, cy - size * 0.05, r0, pal::glass.withAlpha(0.85), pal::ink, size * 0.07);
        widgets::pawPrint(c, cx - size * 0.05, cy - size * 0.04, r0 * 1.0, pal::terracotta.withAlpha(0.8));
        // The gold rim is drawn again after the paw print so the print stays inside the lens.
        c.circle(cx - size * 0.05, cy - size * 0.05, r0, pal::none, pal::gold, size * 0.035);
    }
    // Where each found cat was, written from the left edge of its place.
    const auto& first = texts.at(HintMenuGlobals::hintDiscriptionBoxOffset);
    // Placed just above the first row, at the left edge of the first description.
    widgets::label(c, {first.x, rows.at(0).y - font * 0.2, W * 0.3, font}, "Found:", Align::Left);
    for (int i = 0; i < HintMenuGlobals::numberOfHintBoxes; ++i) {
        const auto& t = texts.at(HintMenuGlobals::hintDiscriptionBoxOffset + i);
        // Each description patch reaches to 2 % of the width from the right edge.
        widgets::textPatch(c, {t.x - 5 * u, t.y - 2 * u, W - t.x - 0.02 * W, font * 1.45});
    }
    // Rows 5, 6 and 7 of the hint list are Quit, Resume and the logo.
    widgets::powerButton(c, layout::placed(rows.at(5), layout::powerShape(r)), pal::green);
    labelBelow(c, rows.at(5), "Quit");
    widgets::arrowButton(c, R(rows.at(6)), true, false);
    labelBelow(c, rows.at(6), "Resume");
    widgets::logo(c, layout::placed(rows.at(7), layout::logoShape(r)), false);
}

void foundBox(Canvas& c, int r) {
    const double u = c.unit();
    const Box box = c.bounds();
    const auto& origin = FoundMenuGlobals::foundMenuPositionList.at(r);
    // The tables give screen positions, while this canvas is the box itself, so the box's origin
    // is subtracted.
    auto local = [&](const platform::Rectangle& t) {
        return platform::Rectangle{t.x - origin.x, t.y - origin.y, t.width, t.height};
    };
    c.roundRect(box.inset(0.7 * u), 16 * u, pal::cream, pal::ink, 1.4 * u);
    c.roundRect(box.inset(6 * u), 12 * u, pal::none, pal::peachDeep, 1.2 * u);
    const auto picture = local(FoundMenuGlobals::foundMenuPicturePosition(r));
    // The title takes the space down to 62 % of the picture's top, and the subtitle from 64 % to
    // 88 %.
    widgets::title(c, {box.w * 0.08, 6 * u, box.w * 0.84, picture.y * 0.62 - 6 * u}, "Found!");
    subtitle(c, {box.w * 0.1, picture.y * 0.64, box.w * 0.8, picture.y * 0.24}, "A cat was hiding here");
    catFrame(c, picture);
    const auto text = local(FoundMenuGlobals::foundMenuTextSpots(r).at(0));
    const double font = gameFontSize(r);
    widgets::textPatch(
        c, {text.x - 2 * u, text.y - 2 * u, double(FoundMenuGlobals::foundBoxOffsetList.at(r)) + 4 * u, font * 1.45});
    const auto ok = local(FoundMenuGlobals::foundMenuButtonSpots(r).at(0));
    widgets::goBackButton(c, layout::placed(ok, layout::goBackShape(r)), false);
    labelBelow(c, ok, "OK");
}

void gameOverMenu(Canvas& c, int r) {
    const double W = c.width(), H = c.height();
    backdrop(c);
    titleAt(c, 0.03, 0.19, "Game Over");
    subtitle(c, {W * 0.1, H * 0.2, W * 0.8, H * 0.055}, "How did the cats do?");
    const auto& pictures = StartMenuGlobals::startMenuPictureSpots(r);
    for (const auto& p : pictures) catFrame(c, p);
    // A trail of paw prints across the space between the cats and the result banner.
    {
        // The trail runs between the bottom of the first picture and the top of the banner place,
        // using the smaller of 28 % of that gap and 2.2 % of the width.
        const double top = pictures.at(0).bottom() + 8 * c.unit();
        const double bottom = GameOverGlobals::gameOverMenuCongratsSpot(r).y - 4 * c.unit();
        const double size = std::min((bottom - top) * 0.28, W * 0.022);
        const double left = pictures.front().x + size, right = pictures.back().right() - size;
        const int steps = 10;
        for (int i = 0; i < steps; ++i) {
            // Dividing by steps - 1 puts the first print at left and the tenth at right.
            const double x = left + (right - left) * i / (steps - 1);
            const double y = (top + bottom) / 2 + (i % 2 ? 0.5 : -0.5) * size;
            c.save();
            cairo_translate(c.cr(), x, y);
            // Turned by a quarter turn, with odd and even prints tilted 0.12 rad apart and offset
            // by half a size, which makes them alternate like steps.
            cairo_rotate(c.cr(), 1.5708 + (i % 2 ? 0.12 : -0.12));
            widgets::pawPrint(c, 0, 0, size, pal::terracotta.withAlpha(0.32));
            c.restore();
        }
    }
    // Place 0 is Quit, place 1 Play Again and place 2 the logo.
    const auto& b = GameOverGlobals::gameOverMenuButtonSpots(r);
    widgets::powerButton(c, layout::placed(b.at(0), layout::powerShape(r)), pal::green);
    labelBelow(c, b.at(0), "Quit");
    widgets::textButton(c, R(b.at(1)), "Play Again", false);
    widgets::logo(c, layout::placed(b.at(2), layout::logoShape(r)), false);
}

void helpMenu(Canvas& c, int r) {
    const double W = c.width(), H = c.height();
    backdrop(c);
    titleAt(c, 0.03, 0.2, "How to play");
    const Box p{W * 0.08, H * 0.22, W * 0.84, H * 0.55};
    panel(c, p);
    const char* rules[] = {
        "Cats are hiding in the house. Find them all!", "Click a hiding spot to search it.",
        "Each search of a new spot costs one guess.",   "A hint names the room a cat is in, for guesses.",
        "Doors and stairs take you from room to room.", "Space opens the hints. Escape goes back.",
    };
    // Dividing by 6.6 fits six lines with 0.3 of a line spare above and below: a 330-high panel
    // gives 50-high lines, the first starting 15 below the top.
    const double lineH = p.h / 6.6;
    for (int i = 0; i < 6; ++i) {
        const double y = p.y + lineH * (0.3 + i);
        // A paw print marks each rule, with the text starting 1.3 lines from the panel's left
        // edge.
        widgets::pawPrint(c, p.x + lineH * 0.7, y + lineH / 2, lineH * 0.45, pal::terracotta);
        c.text(rules[i], {p.x + lineH * 1.3, y + lineH * 0.12, p.w - lineH * 1.8, lineH * 0.76}, pal::ink, lineH * 0.5,
               Align::Left);
    }
    // Place 0 is Back and place 1 the logo.
    const auto& b = HelpMenuGlobals::helpMenuButtonSpots(r);
    logoAndBack(c, r, b.at(0), b.at(1), "Back");
}

void creditsMenu(Canvas& c, int r) {
    const double W = c.width(), H = c.height();
    backdrop(c);
    titleAt(c, 0.03, 0.2, "Credits");
    const Box p{W * 0.14, H * 0.22, W * 0.72, H * 0.55};
    panel(c, p);
    // Seven slots starting half a slot down; slot 3 holds the paw row, centred at 4.0.
    const double lineH = p.h / 7;
    auto line = [&](int i, const std::string& text, double size, const Colour& col) {
        c.text(text, {p.x + lineH * 0.5, p.y + lineH * (0.5 + i), p.w - lineH, lineH}, col, lineH * size);
    };
    line(0, "Mewsterra", 0.85, pal::terracotta);
    line(1, "A game by Quorvel Games", 0.5, pal::ink);
    line(2, "Pictures and sounds made for this game", 0.42, pal::woodDark);
    // A row of paw prints between the game's lines and the font's.
    for (int k = -2; k <= 2; ++k) {
        // In C++, -1 % 2 is -1, so every odd k, negative or not, gets the peach colour and every
        // even k gets terracotta.
        widgets::pawPrint(c, p.cx() + k * lineH * 0.9, p.y + lineH * 4.0, lineH * 0.38,
                          k % 2 ? pal::peachDeep : pal::terracotta.withAlpha(0.8));
    }
    line(4, "Font: Lato by \xC5\x81ukasz Dziedzic", 0.45, pal::ink);
    line(5, "SIL Open Font License 1.1", 0.42, pal::woodDark);
    const auto& b = CreditMenuGlobals::creditsMenuButtonSpots(r);
    logoAndBack(c, r, b.at(0), b.at(1), "Back");
}

void quitBox(Canvas& c, int r) {
    const double u = c.unit();
    const Box box = c.bounds();
    const auto& origin = QuitMenuGlobals::quitMenuPositionList.at(r);
    c.roundRect(box.inset(0.7 * u), 16 * u, pal::cream, pal::ink, 1.4 * u);
    c.roundRect(box.inset(6 * u), 12 * u, pal::none, pal::peachDeep, 1.2 * u);
    widgets::title(c, {box.w * 0.1, box.h * 0.06, box.w * 0.8, box.h * 0.2}, "Quit?");
    c.lines({"Leave the house", "and all the cats?"}, {box.w * 0.1, box.h * 0.29, box.w * 0.8, box.h * 0.2}, pal::ink,
            box.h * 0.08);
    const auto& b = QuitMenuGlobals::quitMenuButtonSpots(r);
    // Both buttons are converted from screen positions into the box's own coordinates, as in the
    // found box.
    const platform::Rectangle yes{b.at(0).x - origin.x, b.at(0).y - origin.y, b.at(0).width, b.at(0).height};
    const platform::Rectangle no{b.at(1).x - origin.x, b.at(1).y - origin.y, b.at(1).width, b.at(1).height};
    widgets::powerButton(c, layout::placed(yes, layout::powerShape(r)), pal::green);
    labelBelow(c, yes, "Yes");
    widgets::goBackButton(c, layout::placed(no, layout::goBackShape(r)), false);
    labelBelow(c, no, "No");
}

}  // namespace

// Any menu id not listed here gets only the backdrop.
void drawMenu(Canvas& c, int artRes, int menu) {
    switch (menu) {
        case MiscGlobals::mainMenu:
            mainMenu(c, artRes);
            break;
        case MiscGlobals::startMenu:
            startMenu(c, artRes);
            break;
        case MiscGlobals::optionsMenu:
            optionsMenu(c, artRes);
            break;
        case MiscGlobals::hintMenu:
            hintMenu(c, artRes);
            break;
        case MiscGlobals::foundMenu:
            foundBox(c, artRes);
            break;
        case MiscGlobals::GameOverMenu:
            gameOverMenu(c, artRes);
            break;
        case MiscGlobals::HelpMenu:
            helpMenu(c, artRes);
            break;
        case MiscGlobals::CreditsMenu:
            creditsMenu(c, artRes);
            break;
        case MiscGlobals::QuitMenu:
            quitBox(c, artRes);
            break;
        default:
            backdrop(c);
            break;
    }
}

}  // namespace assets
