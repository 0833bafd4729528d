#pragma once

// Helpers shared by the SDL smoke tests: temporary files, small PNG and WAV writers, the
// game's window record, a clock the test sets, an input sink that records what it is told,
// and waiting on real audio.

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Backend.h"
#include "platform/app/Runtime.h"
#include "platform/time/Clock.h"

namespace platform::sdl {
class SdlPlatform;
}

namespace sdltest {

// A fresh directory per test (CTest runs tests side by side), removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> readBytes(const std::string& path);

// Saves RGBA pixels (rows top to bottom) as a PNG through SDL_image.
void writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
std::vector<std::uint8_t> solid(int width, int height, std::uint32_t rgba);

// A 16-bit mono PCM WAV of the given length: a quiet square wave.
void writeWav(const std::string& path, double durationMs, int rate = 44100);

// The game's window record at a size: its title and stage colour, windowed and resizable.
platform::WindowConfig windowed(int width, int height);

class ManualClock : public platform::Clock {
public:
    double nowMs() const override { return now; }
    double now = 0;
};

// Every call as a line, e.g. "keyDown 27 alt" or "move 10 20".
class RecordingSink : public platform::InputSink {
public:
    void mouseMove(double x, double y) override;
    void mouseDown(double x, double y) override;
    void mouseUp(double x, double y) override;
    void mouseLeave() override { calls.push_back("leave"); }
    void keyDown(unsigned keyCode, bool alt, bool ctrl, bool shift) override;
    void keyUp(unsigned keyCode, bool alt, bool ctrl, bool shift) override;
    void windowResized(int width, int height) override;
    void windowExposed() override { calls.push_back("exposed"); }
    void quitRequested() override { calls.push_back("quit"); }
    std::vector<std::string> calls;
};

// Queues SDL events as the window system would.
void pushKey(SDL_Window* window, Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false);
void pushMouseButton(SDL_Window* window, Uint32 type, Uint8 button, int x, int y);
void pushMouseMotion(SDL_Window* window, int x, int y);

// Polls (real sounds take real time) until the condition holds or the time is up. The limit is
// generous: SDL's audio thread may get little time on a loaded two-core machine under ASan, and
// a wait ends as soon as the condition holds.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(30));

// A pixel of the window as drawn by the software renderer, as 0xRRGGBB.
std::uint32_t windowPixel(SDL_Window* window, int x, int y);

// The platform's window at a size, with a runtime on it, for tests that read its pixels back.
class SoftwareStage {
public:
    // Opens the window; false (the test skips) when the renderer is not SDL's software one,
    // the only one whose pixels are read back.
    bool open(platform::sdl::SdlPlatform& sdl, int width, int height, std::uint32_t colour);
    platform::Runtime& runtime() { return *runtime_; }
    // Frames until one is shown (pictures are decoded on the worker meanwhile).
    void draw();
    std::uint32_t pixel(int x, int y) const;
    // Pixels of the rectangle that differ from the stage's colour.
    int marked(int x0, int y0, int x1, int y1) const;

private:
    platform::sdl::SdlPlatform* sdl_ = nullptr;
    std::uint32_t colour_ = 0;
    std::unique_ptr<platform::Runtime> runtime_;
};

}  // namespace sdltest
