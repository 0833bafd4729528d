/*
 * Holds pictures as row-major 32-bit ARGB pixels, loads and saves them as PNG through SDL_image,
 * and measures how far a screenshot matches a picture placed and scaled on the screen. Both
 * comparisons sample through probe, which maps each sampled picture pixel to the screen pixel a
 * nearest-pixel scaler would draw there. XServer runs Xvfb as a Process in a temporary folder and
 * can add openbox on it. It takes screenshots with XGetImage, drives input with xdotool, asks
 * windows to close, and finds windows by title. Each X call opens its own display connection and
 * closes it before returning.
 */
#include "tests/window/support/Screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace proof {

using namespace std::chrono_literals;

namespace {
// Windows come and go while the tests look at them; an X error about one that has just gone
// must not end the test process, as Xlib's default handler would.
int ignoreXError(Display*, XErrorEvent*) { return 0; }
// The comma expression installs the handler once, when the program loads, before any test opens a
// display. It applies to every connection in the process.
[[maybe_unused]] const bool xErrorsIgnored = (XSetErrorHandler(&ignoreXError), true);
}  // namespace

Rgba Picture::at(int x, int y) const {
    // The pixel word holds alpha in the top byte, then red, green and blue. x and y must lie
    // inside the picture.
    std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF),
            static_cast<int>(p >> 24)};
}

// An odd last row or column is dropped: a width of 5 gives 2, averaged from columns 0 to 3.
Picture Picture::halved() const {
    Picture half;
    half.width = width / 2;
    half.height = height / 2;
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    Rgba c = at(2 * x + dx, 2 * y + dy);
                    sum[0] += c.a, sum[1] += c.r, sum[2] += c.g, sum[3] += c.b;
                }
            }
            // Integer division rounds each average down. Two pixels of 255 red and two of 0 give
            // 510/4 = 127.
            half.pixels[static_cast<std::size_t>(y) * half.width + x] =
                (std::uint32_t(sum[0] / 4) << 24) | (std::uint32_t(sum[1] / 4) << 16) |
                (std::uint32_t(sum[2] / 4) << 8) | std::uint32_t(sum[3] / 4);
        }
    }
    return half;
}

Picture loadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
    // Converting to ARGB8888 makes the surface's words match the Picture layout, whatever format
    // the file had.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) throw std::runtime_error("cannot convert " + path);
    Picture picture;
    picture.width = argb->w;
    picture.height = argb->h;
    picture.pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    SDL_FreeSurface(argb);
    return picture;
}

void savePng(const Picture& picture, const std::string& path) {
    // The surface wraps the picture's own pixels with a pitch of width * 4, without a copy. It is
    // freed before the function returns.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error("cannot wrap a picture");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot write " + path);
}

// Alpha is ignored. Each colour channel may differ by at most the tolerance, inclusive.
bool near(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

namespace {

// Walks a grid of screen pixels over the placed picture and hands each with the picture pixel
// that a nearest-pixel scaler draws there (so a scaled screen compares exactly, not blurred).
template <class Visit>
void probe(const Picture& screen, int width, int height, const Place& place, int step, const std::vector<Area>& skip,
           Visit visit) {
    // Samples fall at the centre of each step-sized cell: a step of 4 gives 2, 6, 10 and so on.
    for (int py = step / 2; py < height; py += step) {
        for (int px = step / 2; px < width; px += step) {
            if (std::any_of(skip.begin(), skip.end(), [&](const Area& a) { return a.contains(px, py); })) continue;
            int sx = static_cast<int>(place.screenX(px + 0.5));
            int sy = static_cast<int>(place.screenY(py + 0.5));
            // The screen pixel's centre is mapped back into the picture. With place.x 100, scale 2
            // and sx 105, qx = (105.5 - 100) / 2 = 2.75, which truncates to 2. That picture pixel
            // is the one compared, not px.
            int qx = static_cast<int>((sx + 0.5 - place.x) / place.scale);
            int qy = static_cast<int>((sy + 0.5 - place.y) / place.scale);
            if (qx < 0 || qy < 0 || qx >= width || qy >= height) continue;
            visit(screen.contains(sx, sy), sx, sy, qx, qy);
        }
    }
}

}  // namespace

double agreement(const Picture& screen, const Picture& picture, const Place& place, int tolerance, int step,
                 const std::vector<Area>& skip) {
    int total = 0;
    int agreeing = 0;
    // A sample that falls off the screenshot still counts toward the total but never agrees.
    probe(screen, picture.width, picture.height, place, step, skip, [&](bool onScreen, int sx, int sy, int qx, int qy) {
        Rgba want = picture.at(qx, qy);
        if (want.a < 255) return;  // shows what lies below
        ++total;
        if (onScreen && near(screen.at(sx, sy), want, tolerance)) ++agreeing;
    });
    // The answer is the share of opaque samples that match: 190 of 200 gives 0.95. With no opaque
    // sample the answer is 0.
    return total == 0 ? 0.0 : static_cast<double>(agreeing) / total;
}

double agreementWhereDifferent(const Picture& screen, const Picture& expected, const Picture& other, const Place& place,
                               int tolerance, int step, const std::vector<Area>& skip) {
    int total = 0;
    int agreeing = 0;
    int width = std::min(expected.width, other.width), height = std::min(expected.height, other.height);
    probe(screen, width, height, place, step, skip, [&](bool onScreen, int sx, int sy, int qx, int qy) {
        Rgba want = expected.at(qx, qy);
        Rgba not_ = other.at(qx, qy);
        // Only pixels where the two pictures differ by more than twice the tolerance in some
        // channel are counted, so the score tells which of the two is shown.
        if (want.a < 255 || not_.a < 255 || near(want, not_, 2 * tolerance)) return;
        ++total;
        if (onScreen && near(screen.at(sx, sy), want, tolerance)) ++agreeing;
    });
    // With no telling pixel, nothing speaks against the expected picture, so the answer is 1.0.
    return total == 0 ? 1.0 : static_cast<double>(agreeing) / total;
}

XServer::XServer(int width, int height) {
    char pattern[] = "/tmp/mewsterra-x-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
    // The scratch folder is the server's working directory and holds its xvfb.out and xvfb.err.
    scratch_ = pattern;
    // -displayfd: the server takes a free display number and writes it on standard output.
    server_ =
        std::make_unique<Process>(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                                           std::to_string(width) + "x" + std::to_string(height) + "x24",
                                                           "-nolisten", "tcp", "-noreset"},
                                  scratch_, EnvChanges{}, scratch_ + "/xvfb");
    bool ready =
        waitUntil([this] { return server_->output().find('\n') != std::string::npos || !server_->running(); }, 60000ms);
    std::string number = server_->output();
    // The server is checked for running again, because it may print its number and then exit.
    if (!ready || number.empty() || !server_->running()) {
        throw std::runtime_error("Xvfb did not start: " + server_->errors());
    }
    display_ = number.substr(0, number.find('\n'));
    // A written "5\n" becomes the display name ":5".
    display_.insert(display_.begin(), ':');
}

void XServer::startWindowManager() {
    // openbox gets DISPLAY pointed at this server and writes its output into the same scratch
    // folder.
    windowManager_ = std::make_unique<Process>(std::vector<std::string>{"openbox", "--sm-disable"}, scratch_,
                                               EnvChanges{{"DISPLAY", display_}}, scratch_ + "/openbox");
    // A window manager announces itself with a check window on the root.
    Display* x = XOpenDisplay(display_.c_str());
    if (!x) throw std::runtime_error("cannot open display " + display_);
    Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    bool managing = waitUntil(
        [&] {
            Atom type;
            int format;
            unsigned long items, after;
            unsigned char* data = nullptr;
            bool found = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type,
                                            &format, &items, &after, &data) == Success &&
                         items > 0;
            if (data) XFree(data);
            // Waiting stops early if openbox exits. The check after the loop then reports its
            // errors.
            return found || !windowManager_->running();
        },
        60000ms);
    XCloseDisplay(x);
    if (!managing || !windowManager_->running()) {
        throw std::runtime_error("openbox did not start: " + windowManager_->errors());
    }
}

XServer::~XServer() {
    // The window manager is stopped first, while its server still runs. Errors while removing the
    // folder are ignored.
    if (windowManager_) windowManager_->terminate();
    server_->terminate();
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

Picture XServer::screenshot() const {
    Display* x = XOpenDisplay(display_.c_str());
    if (!x) throw std::runtime_error("cannot open display " + display_);
    ::Window root = DefaultRootWindow(x);
    XWindowAttributes attributes;
    XGetWindowAttributes(x, root, &attributes);
    // The whole root window is captured, at the screen size the attributes report.
    XImage* image = XGetImage(x, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    Picture picture;
    if (image) {
        picture.width = image->width;
        picture.height = image->height;
        picture.pixels.resize(static_cast<std::size_t>(image->width) * image->height);
        // Depth 24 in 32-bit pixels: red, green and blue masks as the visual says.
        auto shift = [](unsigned long mask) {
            int s = 0;
            while (mask && !(mask & 1)) mask >>= 1, ++s;
            return s;
        };
        int rs = shift(image->red_mask), gs = shift(image->green_mask), bs = shift(image->blue_mask);
        for (int y = 0; y < image->height; ++y) {
            for (int x0 = 0; x0 < image->width; ++x0) {
                unsigned long p = XGetPixel(image, x0, y);
                std::uint32_t r = (p & image->red_mask) >> rs, g = (p & image->green_mask) >> gs,
                              b = (p & image->blue_mask) >> bs;
                // Alpha is always set to opaque, since the screen has none.
                picture.pixels[static_cast<std::size_t>(y) * image->width + x0] =
                    0xFF000000u | (r << 16) | (g << 8) | b;
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(x);
    // If XGetImage gives no image, nothing is filled in and the call fails here.
    if (picture.empty()) throw std::runtime_error("no screenshot of " + display_);
    return picture;
}

void XServer::xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    // A loaded machine can hold a small command up for seconds; only a hang should fail here.
    auto status = runToEnd(argv, {{"DISPLAY", display_}}, 60000ms);
    if (status.signalled || status.code != 0) throw std::runtime_error("xdotool failed: " + status.describe());
}

// No --sync: it waits for a motion that never comes when the pointer is already there.
void XServer::moveMouse(int x, int y) const { xdotool({"mousemove", std::to_string(x), std::to_string(y)}); }

void XServer::click(int x, int y) const {
    // The pointer is moved first, so button 1 is pressed at x, y.
    moveMouse(x, y);
    xdotool({"click", "1"});
}

void XServer::key(const std::string& keys) const { xdotool({"key", keys}); }

void XServer::keyTo(unsigned long window, const std::string& keys) const {
    // --window sends the keys to that window rather than to the one under focus.
    xdotool({"key", "--window", std::to_string(window), keys});
}

void XServer::destroyWindow(unsigned long window) const { xdotool({"windowclose", std::to_string(window)}); }

// This sends the WM_DELETE_WINDOW request a window manager's close button would send, so the
// client decides how to close.
void XServer::closeWindow(unsigned long window) const {
    Display* x = XOpenDisplay(display_.c_str());
    if (!x) throw std::runtime_error("cannot open display " + display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With NoEventMask the event goes to the client that created the window. XSync makes sure it
    // reaches the server before the connection closes.
    XSendEvent(x, window, False, NoEventMask, &event);
    XSync(x, False);
    XCloseDisplay(x);
}

namespace {

// A window's title, whatever its encoding (SDL's message boxes set it as UTF-8, which
// XFetchName and xdotool's search do not read).
std::string titleOf(Display* x, ::Window window) {
    XTextProperty property;
    std::string title;
    if (!XGetWMName(x, window, &property) || !property.value) return title;
    char** list = nullptr;
    int count = 0;
    // A positive result counts characters that could not be converted, and is still accepted. Only
    // a negative error falls back to the raw bytes.
    if (Xutf8TextPropertyToTextList(x, &property, &list, &count) >= Success && list) {
        if (count > 0 && list[0]) title = list[0];
        XFreeStringList(list);
    } else {
        title.assign(reinterpret_cast<const char*>(property.value), property.nitems);
    }
    XFree(property.value);
    return title;
}

// The first mapped window of that name under the given one, depth first.
::Window findByName(Display* x, ::Window under, const std::string& name) {
    if (titleOf(x, under) == name) {
        XWindowAttributes attributes;
        // Only a viewable window matches. A matching title on an unmapped window still has its
        // children searched.
        if (XGetWindowAttributes(x, under, &attributes) && attributes.map_state == IsViewable) return under;
    }
    ::Window root, parent;
    ::Window* children = nullptr;
    unsigned int count = 0;
    ::Window found = 0;
    if (XQueryTree(x, under, &root, &parent, &children, &count)) {
        // The search stops at the first match found in a subtree.
        for (unsigned int i = 0; i < count && !found; ++i) found = findByName(x, children[i], name);
        if (children) XFree(children);
    }
    return found;
}

}  // namespace

XServer::Window XServer::gameWindow() const { return windowTitled("Mewsterra"); }

XServer::Window XServer::windowTitled(const std::string& title) const {
    // Asked of the server itself: a window manager's frame moves the window inside its own.
    Window window;
    Display* x = XOpenDisplay(display_.c_str());
    // With no connection, or no window found, the default Window is returned.
    if (!x) return window;
    ::Window found = findByName(x, DefaultRootWindow(x), title);
    XWindowAttributes attributes;
    if (found && XGetWindowAttributes(x, found, &attributes)) {
        int rootX = 0, rootY = 0;
        ::Window child;
        // Coordinates are taken relative to the root, because a window manager's frame makes the
        // window's own position relative to that frame.
        XTranslateCoordinates(x, found, DefaultRootWindow(x), 0, 0, &rootX, &rootY, &child);
        window = {found, rootX, rootY, attributes.width, attributes.height};
    }
    XCloseDisplay(x);
    return window;
}

}  // namespace proof
