#include "tests/window/support/Screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace proof {

using namespace std::chrono_literals;

Rgba Picture::at(int x, int y) const {
    std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF),
            static_cast<int>(p >> 24)};
}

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
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) throw std::runtime_error("cannot convert " + path);
    Picture picture;
    picture.width = argb->w;
    picture.height = argb->h;
    picture.pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    SDL_FreeSurface(argb);
    return picture;
}

void savePng(const Picture& picture, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(picture.pixels.data()), picture.width, picture.height, 32, picture.width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error("cannot wrap a picture");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot write " + path);
}

bool near(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

double agreement(const Picture& screen, const Picture& picture, const Place& place, int tolerance, int step) {
    int total = 0;
    int agreeing = 0;
    for (int py = step / 2; py < picture.height; py += step) {
        for (int px = step / 2; px < picture.width; px += step) {
            Rgba want = picture.at(px, py);
            if (want.a < 255) continue;  // shows what lies below
            ++total;
            // The screen pixel whose centre falls on this picture pixel.
            int sx = static_cast<int>(place.screenX(px + 0.5));
            int sy = static_cast<int>(place.screenY(py + 0.5));
            if (screen.contains(sx, sy) && near(screen.at(sx, sy), want, tolerance)) ++agreeing;
        }
    }
    return total == 0 ? 0.0 : static_cast<double>(agreeing) / total;
}

XServer::XServer(int width, int height) {
    char pattern[] = "/tmp/mewsterra-x-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
    scratch_ = pattern;
    // -displayfd: the server takes a free display number and writes it on standard output.
    server_ = std::make_unique<Process>(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp",
                                 "-noreset"},
        scratch_, EnvChanges{}, scratch_ + "/xvfb");
    bool ready = waitUntil([this] { return server_->output().find('\n') != std::string::npos || !server_->running(); },
                           15000ms);
    std::string number = server_->output();
    if (!ready || number.empty() || !server_->running()) {
        throw std::runtime_error("Xvfb did not start: " + server_->errors());
    }
    display_ = ":" + number.substr(0, number.find('\n'));
}

XServer::~XServer() {
    server_->terminate();
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

Picture XServer::screenshot() const {
    Display* x = XOpenDisplay(display_.c_str());
    if (!x) throw std::runtime_error("cannot open display " + display_);
    Window root = DefaultRootWindow(x);
    XWindowAttributes attributes;
    XGetWindowAttributes(x, root, &attributes);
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
                picture.pixels[static_cast<std::size_t>(y) * image->width + x0] = 0xFF000000u | (r << 16) | (g << 8) | b;
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(x);
    if (picture.empty()) throw std::runtime_error("no screenshot of " + display_);
    return picture;
}

void XServer::xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    auto status = runToEnd(argv, {{"DISPLAY", display_}}, 10000ms);
    if (status.signalled || status.code != 0) throw std::runtime_error("xdotool failed: " + status.describe());
}

void XServer::moveMouse(int x, int y) const { xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)}); }

void XServer::click(int x, int y) const {
    moveMouse(x, y);
    xdotool({"click", "1"});
}

void XServer::key(const std::string& keys) const { xdotool({"key", keys}); }

XServer::Window XServer::gameWindow() const {
    std::string output;
    auto status = runToEnd({"xdotool", "search", "--onlyvisible", "--name", "^Mewsterra$", "getwindowgeometry",
                            "--shell", "%1"},
                           {{"DISPLAY", display_}}, 10000ms, &output);
    Window window;
    if (status.signalled || status.code != 0) return window;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        long value = std::strtol(line.c_str() + eq + 1, nullptr, 10);
        if (key == "WINDOW") window.id = static_cast<unsigned long>(value);
        if (key == "X") window.x = static_cast<int>(value);
        if (key == "Y") window.y = static_cast<int>(value);
        if (key == "WIDTH") window.width = static_cast<int>(value);
        if (key == "HEIGHT") window.height = static_cast<int>(value);
    }
    return window;
}

}  // namespace proof
