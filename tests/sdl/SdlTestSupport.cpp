/*
 * Helpers shared by the SDL tests: temporary directories removed with their contents, writers for
 * raw bytes, PNG and WAV files, solid pixel buffers and window configs, a sink that records each
 * input call as a string, pushers of synthetic key and mouse events into SDL's queue, a
 * time-limited poll, and a reader of window pixels. SoftwareStage joins them: open makes the
 * window and, only if its renderer is the software one, a Runtime. After a successful open, draw,
 * pixel and marked read back what was drawn. draw needs the runtime_ that only a successful open
 * creates.
 */
#include "SdlTestSupport.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "platform/display/Stage.h"
#include "platform/sdl/SdlPlatform.h"

namespace sdltest {

namespace {

// Flags follow in the fixed order alt, ctrl, shift, so describeKey("keyDown", 65, false, true,
// true) gives "keyDown 65 ctrl shift".
std::string describeKey(const char* what, unsigned code, bool alt, bool ctrl, bool shift) {
    std::ostringstream s;
    s << what << ' ' << code << (alt ? " alt" : "") << (ctrl ? " ctrl" : "") << (shift ? " shift" : "");
    return s.str();
}

// Default stream formatting drops a zero fraction: ("move", 3.0, 2.5) gives "move 3 2.5".
std::string describePoint(const char* what, double x, double y) {
    std::ostringstream s;
    s << what << ' ' << x << ' ' << y;
    return s.str();
}

}  // namespace

TempDir::TempDir() {
    // The process id keeps concurrent test processes apart, and the shared atomic counter keeps
    // directories made in one process apart.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("mewsterra-sdl-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The whole file is read into memory; a file that cannot be opened reads as empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The surface borrows rgba's memory and does not copy it, so rgba must outlive it. The pitch
    // of width * 4 means the rows are tightly packed at 4 bytes per pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

// Each pixel is 0xRRGGBBAA split into the bytes R, G, B, A, so 0xFF000080 gives 255, 0, 0, 128
// repeated width * height times. A zero size gives an empty buffer.
std::vector<std::uint8_t> solid(int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.push_back(std::uint8_t(rgba >> 24));
        pixels.push_back(std::uint8_t(rgba >> 16));
        pixels.push_back(std::uint8_t(rgba >> 8));
        pixels.push_back(std::uint8_t(rgba));
    }
    return pixels;
}

void writeWav(const std::string& path, double durationMs, int rate) {
    // The frame count is rounded, so 100 ms at 44100 Hz gives 4410 frames.
    const auto frames = static_cast<std::uint32_t>(std::lround(durationMs * rate / 1000.0));
    std::vector<unsigned char> bytes;
    // Multi-byte fields are written little-endian.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        bytes.push_back(v & 0xFF);
        bytes.push_back(v >> 8);
    };
    auto tag = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size counts everything after this field: 36 bytes up to the data samples, plus 2
    // bytes for each mono 16-bit frame.
    u32(36 + frames * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(std::uint32_t(rate));
    // The byte rate is the rate times the block align of 2 bytes written next. 16 is the number of
    // bits per sample.
    u32(std::uint32_t(rate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(frames * 2);
    // The samples form a square wave that flips every 50 frames between 0x0400 and 0xFC00, a full
    // period being 100 frames.
    for (std::uint32_t i = 0; i < frames; ++i) u16((i / 50) % 2 ? 0x0400 : 0xFC00);
    writeBytes(path, bytes);
}

platform::WindowConfig windowed(int width, int height) {
    platform::WindowConfig config;
    config.title = "Mewsterra";
    config.background = 0xFFBE8D;
    config.width = width;
    config.height = height;
    config.fullscreen = false;
    config.resizable = true;
    return config;
}

void RecordingSink::mouseMove(double x, double y) { calls.push_back(describePoint("move", x, y)); }
void RecordingSink::mouseDown(double x, double y) { calls.push_back(describePoint("down", x, y)); }
void RecordingSink::mouseUp(double x, double y) { calls.push_back(describePoint("up", x, y)); }
void RecordingSink::keyDown(unsigned keyCode, bool alt, bool ctrl, bool shift) {
    calls.push_back(describeKey("keyDown", keyCode, alt, ctrl, shift));
}
void RecordingSink::keyUp(unsigned keyCode, bool alt, bool ctrl, bool shift) {
    calls.push_back(describeKey("keyUp", keyCode, alt, ctrl, shift));
}
void RecordingSink::windowResized(int width, int height) {
    calls.push_back("resized " + std::to_string(width) + " " + std::to_string(height));
}

// state is made to agree with type, and the scancode is derived from the keycode, so a handler
// reading either one sees the same key. windowID ties the event to the window.
void pushKey(SDL_Window* window, Uint32 type, SDL_Keycode key, Uint16 mod, bool repeat) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(window);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

void pushMouseButton(SDL_Window* window, Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void pushMouseMotion(SDL_Window* window, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// The condition is checked before any wait, so one that already holds returns true at once.
// Between checks the loop sleeps 2 ms, and it gives up only once the limit has passed with the
// condition still false.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        SDL_Delay(2);
    }
    return true;
}

std::uint32_t windowPixel(SDL_Window* window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    // With no surface, an out-of-range point or a format that is not 4 bytes per pixel, a fixed
    // marker value is returned and nothing is read.
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h || surface->format->BytesPerPixel != 4)
        return 0xDEADBEEF;
    SDL_LockSurface(surface);
    // The pitch can exceed width * 4, so rows are stepped by the pitch.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(surface->pitch) * y;
    Uint32 value = 0;
    // memcpy reads the pixel without assuming the row is aligned.
    std::memcpy(&value, row + 4 * x, 4);
    SDL_UnlockSurface(surface);
    Uint8 r = 0, g = 0, b = 0;
    // The pixel is decoded by the surface's own format into 0xRRGGBB with alpha dropped, so it
    // compares directly with colours such as 0xFF0000.
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
}

bool SoftwareStage::open(platform::sdl::SdlPlatform& sdl, int width, int height, std::uint32_t colour) {
    sdl_ = &sdl;
    colour_ = colour;
    platform::WindowConfig config;
    config.title = "Mewsterra";
    config.width = width;
    config.height = height;
    sdl.video().open(config);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl.video().renderer(), &info);
    // With any other renderer no Runtime is made and the caller skips; sdl_ is already set and the
    // window stays open.
    if (std::string(info.name) != "software") return false;
    runtime_ = std::make_unique<platform::Runtime>(sdl.backends(), width, height);
    runtime_->stage().setColor(colour);
    return true;
}

void SoftwareStage::draw() {
    // present returns false while a frame cannot be shown yet. draw retries every millisecond and
    // stops after 30 seconds whether or not a frame was shown.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!sdl_->video().present(runtime_->stage()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::uint32_t SoftwareStage::pixel(int x, int y) const { return windowPixel(sdl_->video().window(), x, y); }

// Pixels in the half-open box [x0, x1) × [y0, y1) that differ from the stage colour are counted.
// Points off the surface read as the marker value, so they count too.
int SoftwareStage::marked(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pixel(x, y) != colour_;
    return n;
}

}  // namespace sdltest
