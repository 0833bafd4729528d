/*
 * Implements the drawing layer of the asset tool: colour arithmetic, box fitting, a FreeType font
 * handed to Cairo, and a Canvas that owns one Cairo image surface and its context. A Font is built
 * first; each Canvas installs the font's Cairo face when it is constructed, and the Font
 * destructor resets Cairo's static caches, which its own comment expects to happen only after
 * every surface is gone. Shape calls build a Cairo path and end in fillPath, which fills, strokes
 * and then clears it, so no path carries into the next call. Text calls shrink the size in 5%
 * steps until the string fits the box width and return the size used.
 */
#include "tools/assets/Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace assets {

// Unpacks 0xRRGGBB into 0..1 channels; a red byte of 0x80 gives 128/255 ≈ 0.502. Bits above the
// low 24 are ignored, and alpha is given separately.
Colour Colour::hex(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Linear interpolation on all four channels, alpha included: t = 0 gives this colour and t = 1
// gives o. t is not clamped, so values outside 0..1 extrapolate.
Colour Colour::mix(const Colour& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Colour Colour::lighter(double t) const { return mix({1, 1, 1, a}, t); }
Colour Colour::darker(double t) const { return mix({0, 0, 0, a}, t); }
Colour Colour::withAlpha(double alpha) const { return {r, g, b, alpha}; }

// Tries the full width first and falls back to the full height when that would be too tall.
// Example: a 100×300 box with aspect 1 gives 100×100, at y + 100 when centred or y + 200 when
// anchored at the bottom.
Box Box::fitAspect(double aspect, bool bottom) const {
    double bw = w, bh = w / aspect;
    if (bh > h) {
        bh = h;
        bw = h * aspect;
    }
    return {x + (w - bw) / 2, bottom ? y + h - bh : y + (h - bh) / 2, bw, bh};
}

namespace {
// Only its address matters: it tags the user data that ties the release of the FreeType face to
// the Cairo face.
cairo_user_data_key_t faceKey;
}

// Each FreeType resource is released before throwing, because the destructor does not run for an
// object whose constructor throws.
Font::Font(const std::filesystem::path& file) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("cannot start FreeType");
    library_ = lib;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(lib);
        throw std::runtime_error("cannot read font " + file.string());
    }
    ftFace_ = face;
    // Load flags 0; the Cairo face wraps the FreeType face rather than taking it over, which is
    // why the release is attached as user data below.
    face_ = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Cairo may outlive this object in its caches; it releases the FreeType face itself.
    cairo_font_face_set_user_data(face_, &faceKey, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
}

// Drops this object's reference to the Cairo face; Cairo may keep the face alive in its caches
// until the reset below.
Font::~Font() {
    cairo_font_face_destroy(face_);
    // Every surface is gone by now: empty Cairo's caches so that the face is released
    // before its library.
    cairo_debug_reset_static_data();
    FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// opaque selects RGB24, which stores no alpha; otherwise ARGB32. Grey antialiasing with hinting
// and metric hinting off keeps glyph shapes and advances unsnapped, so the widths textWidth
// measures scale smoothly with the size.
Canvas::Canvas(int width, int height, bool opaque, const Font& font, double unit)
    : width_(width), height_(height), unit_(unit) {
    surface_ = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    cairo_set_font_face(cr_, font.face());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
    // Round joins and caps become the default for every stroke on this canvas, line() included.
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// The flush makes sure all drawing has reached the surface's pixels before they are encoded; any
// write failure becomes an exception.
void Canvas::writePng(const std::filesystem::path& file) const {
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Canvas::setColour(const Colour& c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

// The SOURCE operator replaces pixels, alpha included, instead of blending over them, so a
// transparent colour clears an ARGB canvas. save/restore put the operator and source back
// afterwards.
void Canvas::fill(const Colour& c) {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    setColour(c);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

// The fill comes first and the stroke is laid over the same path, so half of the outline covers
// the fill's edge. A part with alpha 0 is skipped. The path is cleared at the end even when both
// parts are skipped.
void Canvas::fillPath(const Colour& fill, const Colour& line, double lineWidth) {
    if (fill.a > 0) {
        setColour(fill);
        cairo_fill_preserve(cr_);
    }
    if (line.a > 0 && lineWidth > 0) {
        setColour(line);
        cairo_set_line_width(cr_, lineWidth);
        cairo_stroke_preserve(cr_);
    }
    cairo_new_path(cr_);
}

void Canvas::rect(const Box& b, const Colour& fill, const Colour& line, double lineWidth) {
    cairo_rectangle(cr_, b.x, b.y, b.w, b.h);
    fillPath(fill, line, lineWidth);
}

// The radius is clamped to 0..half the shorter side, so an oversized radius gives a pill or a
// circle rather than crossing arcs. The four arcs run from the top-right corner around; the new
// sub-path keeps the first arc from joining an earlier point.
void Canvas::roundRectPath(const Box& b, double r) {
    r = std::max(0.0, std::min(r, std::min(b.w, b.h) / 2));
    const double pi = 3.14159265358979323846;
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, b.right() - r, b.y + r, r, -pi / 2, 0);
    cairo_arc(cr_, b.right() - r, b.bottom() - r, r, 0, pi / 2);
    cairo_arc(cr_, b.x + r, b.bottom() - r, r, pi / 2, pi);
    cairo_arc(cr_, b.x + r, b.y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr_);
}

void Canvas::roundRect(const Box& b, double radius, const Colour& fill, const Colour& line, double lineWidth) {
    roundRectPath(b, radius);
    fillPath(fill, line, lineWidth);
}

// Zero or negative radii draw nothing. The unit circle is added under a translated and scaled
// matrix, which is restored before fillPath, so the outline width is not stretched by rx and ry.
void Canvas::ellipse(double cx, double cy, double rx, double ry, const Colour& fill, const Colour& line,
                     double lineWidth) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * 3.14159265358979323846);
    cairo_restore(cr_);
    fillPath(fill, line, lineWidth);
}

// Strokes straight away; cairo_stroke clears the path afterwards.
void Canvas::line(double x1, double y1, double x2, double y2, const Colour& c, double width) {
    cairo_move_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
    setColour(c);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

// Sets the context's font size as a side effect. The result is the pen advance, not the ink
// extent.
double Canvas::textWidth(const std::string& s, double size) {
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    return e.x_advance;
}

// Starts at maxSize capped by the box height and shrinks by 5% while the text is too wide,
// stopping once the size is 4 or less even if it still does not fit. Example: a 100-wide box and
// text 130 wide at size 20 needs 0.95^n ≤ 0.769, so n = 6 and the size is about 14.7.
double Canvas::text(const std::string& s, const Box& b, const Colour& c, double maxSize, Align align) {
    double size = std::min(maxSize, b.h);
    while (size > 4 && textWidth(s, size) > b.w) size *= 0.95;
    const double w = textWidth(s, size);
    double x = align == Align::Left ? b.x : align == Align::Right ? b.right() - w : b.cx() - w / 2;
    // Centre the capitals of the font on the box.
    const double baseline = b.cy() + size * 0.36;
    cairo_move_to(cr_, x, baseline);
    setColour(c);
    cairo_show_text(cr_, s.c_str());
    cairo_new_path(cr_);
    return size;
}

double Canvas::lines(const std::initializer_list<std::string>& ls, const Box& b, const Colour& c, double maxSize,
                     Align align, double spacing) {
    const double n = double(ls.size());
    double size = std::min(maxSize, b.h / (n * spacing));
    auto widest = [&](double sz) {
        double m = 0;
        for (const auto& l : ls) m = std::max(m, textWidth(l, sz));
        return m;
    };
    while (size > 4 && widest(size) > b.w) size *= 0.95;
    const double lineHeight = size * spacing;
    double y = b.cy() - lineHeight * (n - 1) / 2;
    for (const auto& l : ls) {
        text(l, {b.x, y - lineHeight / 2, b.w, lineHeight}, c, size, align);
        y += lineHeight;
    }
    return size;
}

// The clip intersects any earlier clip and lasts until a restore, so callers wrap it in
// save()/restore().
void Canvas::clipTo(const Box& b) {
    cairo_rectangle(cr_, b.x, b.y, b.w, b.h);
    cairo_clip(cr_);
}

}  // namespace assets
