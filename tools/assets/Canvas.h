#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/geom/Rectangle.h"

namespace assets {

// An RGBA colour with components from 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    static Colour hex(std::uint32_t rgb, double alpha = 1.0);
    Colour mix(const Colour& other, double t) const;
    Colour lighter(double t) const;
    Colour darker(double t) const;
    Colour withAlpha(double alpha) const;
};

// A rectangle in the picture's pixels with the little geometry the drawing needs.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    Box() = default;
    Box(double x_, double y_, double w_, double h_) : x(x_), y(y_), w(w_), h(h_) {}
    explicit Box(const platform::Rectangle& r) : x(r.x), y(r.y), w(r.width), h(r.height) {}

    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double minSide() const { return w < h ? w : h; }
    Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    // The part given in fractions of this box (0..1 on both axes).
    Box sub(double fx, double fy, double fw, double fh) const { return {x + fx * w, y + fy * h, fw * w, fh * h}; }
    // The largest box of aspect w:h centred in this one, anchored at the bottom when asked.
    Box fitAspect(double aspect, bool bottom = false) const;
    bool intersects(const Box& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
};

enum class Align { Left, Centre, Right };

// The game's font, loaded once through FreeType so that Cairo draws with it. The drawing
// threads share it: Cairo locks the FreeType face around each use and keeps one glyph cache.
class Font {
public:
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    cairo_font_face_t* face() const { return face_; }

private:
    void* library_ = nullptr;  // FT_Library, kept opaque so that users need no FreeType headers
    void* ftFace_ = nullptr;   // FT_Face
    cairo_font_face_t* face_ = nullptr;
};

// One picture being drawn: a Cairo image surface, its context, the game font and the set's
// unit (design pixels per pixel of the low set), so that line widths follow the set's size.
class Canvas {
public:
    Canvas(int width, int height, bool opaque, const Font& font, double unit);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }
    double unit() const { return unit_; }
    Box bounds() const { return {0, 0, double(width_), double(height_)}; }

    void writePng(const std::filesystem::path& file) const;

    // Shapes. A null outline colour (alpha 0) draws no outline.
    void fill(const Colour& c);
    void rect(const Box& b, const Colour& fill, const Colour& line = {}, double lineWidth = 0);
    void roundRect(const Box& b, double radius, const Colour& fill, const Colour& line = {}, double lineWidth = 0);
    void ellipse(double cx, double cy, double rx, double ry, const Colour& fill, const Colour& line = {},
                 double lineWidth = 0);
    void circle(double cx, double cy, double r, const Colour& fill, const Colour& line = {}, double lineWidth = 0) {
        ellipse(cx, cy, r, r, fill, line, lineWidth);
    }
    void line(double x1, double y1, double x2, double y2, const Colour& c, double width);
    // Fills and strokes the current path.
    void fillPath(const Colour& fill, const Colour& line = {}, double lineWidth = 0);
    void roundRectPath(const Box& b, double radius);

    // Text in the game font. The size shrinks until the text fits the width; the text is
    // centred vertically on the box. Returns the size used.
    double text(const std::string& s, const Box& b, const Colour& c, double maxSize, Align align = Align::Centre);
    // Several lines, centred as a block in the box, all at the largest size that fits.
    double lines(const std::initializer_list<std::string>& ls, const Box& b, const Colour& c, double maxSize,
                 Align align = Align::Centre, double spacing = 1.25);
    double textWidth(const std::string& s, double size);

    void save() { cairo_save(cr_); }
    void restore() { cairo_restore(cr_); }
    void clipTo(const Box& b);

private:
    void setColour(const Colour& c);
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_, height_;
    double unit_;
};

}  // namespace assets
