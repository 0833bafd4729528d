#pragma once

#include <memory>
#include <vector>

#include "platform/app/Config.h"
#include "platform/assets/Media.h"

namespace platform {

class Preloader;
class Runtime;

// The application: its window and the loop. One iteration: window events in arrival order
// (each dispatched to its end), finished sounds, due timers, the preloader's completion, then
// a frame if anything changed (at most fps frames a second). While nothing happens it sleeps
// until the next timer or event, so a still screen costs no CPU.
class Application {
public:
    // Opens the window of the record's first window through the runtime's video backend (when
    // it has one) and gives the stage the window's real size and the record's colour.
    explicit Application(const AppConfig& config);
    ~Application();

    const AppConfig& config() const { return config_; }
    bool isFullScreen() const;
    void setPreloader(Preloader* preloader) { preloader_ = preloader; }

    // Runs the loop until the window closes or quit() is called; returns the exit code.
    int exec();
    // One iteration, waiting at most maxWaitMs for events. Returns false once the loop should end.
    bool step(double maxWaitMs = 0);
    void quit(int code = 0);

    static Application* current();

private:
    AppConfig config_;
    Preloader* preloader_ = nullptr;
    // How long the next wait may last: up to maxWaitMs, less when a timer, a frame, a
    // playing sound's end or the preloader's completion is coming.
    double waitMs(double maxWaitMs);
    // The pictures the asset registry holds, to be made ready ahead of need.
    static std::vector<std::shared_ptr<Image>> heldPictures();

    bool running_ = true;
    int exitCode_ = 0;
    double lastFrameMs_ = -1e9;
    bool framePending_ = true;   // the first frame shows the window's colour
    bool aheadPending_ = false;  // pictures are still being made ready ahead of need
};

}  // namespace platform
