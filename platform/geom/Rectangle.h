#pragma once

namespace platform {

// A point in some coordinate space, as doubles.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// An axis-aligned rectangle (x, y, width, height), as doubles.
// Containment is half-open: [x, x + width) x [y, y + height), so two rectangles that
// touch never both contain the same point, and an empty or negative one contains nothing.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool contains(double px, double py) const {
        return width > 0 && height > 0 && px >= x && px < x + width && py >= y && py < y + height;
    }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool operator==(const Rectangle&) const = default;
};

}  // namespace platform
