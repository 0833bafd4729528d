#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/window/support/Process.h"

namespace proof {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
};

// A picture as plain pixels: a screenshot or a generated PNG.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row

    Rgba at(int x, int y) const;
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool empty() const { return pixels.empty(); }
    // Half the size in both directions (each pixel the mean of four), for small screenshots.
    Picture halved() const;
};

Picture loadPng(const std::string& path);
void savePng(const Picture& picture, const std::string& path);

// Whether two colours differ by at most the tolerance in every channel.
bool near(Rgba a, Rgba b, int tolerance);

// Where a picture of the game's design pixels lands on the screen: its top-left corner and scale.
struct Place {
    double x = 0, y = 0, scale = 1;
    // The screen point of a design point.
    double screenX(double designX) const { return x + designX * scale; }
    double screenY(double designY) const { return y + designY * scale; }
};

// A rectangle of picture pixels.
struct Area {
    double x = 0, y = 0, width = 0, height = 0;
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// The share of probe points (a grid every `step` picture pixels, opaque ones only) where the
// screen shows the picture placed there, within the tolerance per channel. 1.0: all agree.
// Points in the skipped areas (where the game draws something over the picture) do not count.
double agreement(const Picture& screen, const Picture& picture, const Place& place, int tolerance = 12, int step = 23,
                 const std::vector<Area>& skip = {});

// The same, only at the probe points where `expected` and `other` differ clearly: there the
// screen cannot agree with both. 1.0 when the two pictures do not differ anywhere probed.
double agreementWhereDifferent(const Picture& screen, const Picture& expected, const Picture& other, const Place& place,
                               int tolerance = 12, int step = 23, const std::vector<Area>& skip = {});

// An Xvfb server of the test's own, on a free display number, removed at the end.
class XServer {
public:
    XServer(int width, int height);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return display_; }  // ":N"
    // Starts openbox on the server and waits until it manages windows (full screen on and off
    // as a desktop does it).
    void startWindowManager();
    // The whole screen as it is now.
    Picture screenshot() const;

    // Real X input through xdotool (the XTEST extension, as a player's device would).
    void moveMouse(int x, int y) const;
    void click(int x, int y) const;
    void key(const std::string& keys) const;  // xdotool key names: "Escape", "alt+Return"
    // Keys sent to one window, focused or not (a message box takes them so).
    void keyTo(unsigned long window, const std::string& keys) const;
    // The message a window manager sends when the window's close button is pressed.
    void closeWindow(unsigned long window) const;
    // Another client destroys the window (xdotool windowclose).
    void destroyWindow(unsigned long window) const;
    // The game's window: its id, position and size (0 when none is mapped).
    struct Window {
        unsigned long id = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };
    Window gameWindow() const;
    // The first mapped window with that title (0 id when none).
    Window windowTitled(const std::string& title) const;

private:
    void xdotool(const std::vector<std::string>& args) const;
    std::string scratch_;
    std::string display_;
    std::unique_ptr<Process> server_;
    std::unique_ptr<Process> windowManager_;
};

}  // namespace proof
