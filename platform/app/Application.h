#pragma once

#include <memory>
#include <vector>

#include "platform/app/Backend.h"
#include "platform/app/Config.h"
#include "platform/assets/Media.h"

namespace platform {

class Preloader;
class Runtime;

// The application: its window and the loop. One iteration: window events in arrival order
// (each dispatched to its end), finished sounds, due timers, the preloader's completion, then
// a frame if anything changed (at most fps frames a second). While nothing happens it sleeps
// until the next timer or event, so a still screen costs no CPU.
//
// No click or key acts on a screen the player has not seen: from a release or key whose
// dispatch changed the screen, or a frame not shown for want of its pictures, until the next
// frame is shown, presses, releases and keys are dropped and pointer moves only noted; window
// events (close, resize, expose) still pass. Once it shows, the pointer's hover is taken afresh
// with one move to where it last was (from the second screen on: the first waits for a move). A frame that waits for
// pictures is drawn again only when something it waits for has come.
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

    // Whether the screen in front has not been shown yet (input is dropped meanwhile).
    bool screenUnseen() const { return unseen_; }
    // Whether pictures are still being made ready ahead of need.
    bool picturesPending() const { return aheadPending_; }

private:
    // Window input on its way to the input router, dropped while the screen is unseen.
    class Gate : public InputSink {
    public:
        explicit Gate(Application& app) : app_(app) {}
        void mouseMove(double x, double y) override;
        void mouseDown(double x, double y) override;
        void mouseUp(double x, double y) override;
        void mouseLeave() override;
        void keyDown(unsigned keyCode, bool alt, bool ctrl, bool shift) override;
        void keyUp(unsigned keyCode, bool alt, bool ctrl, bool shift) override;
        void windowResized(int width, int height) override;
        void windowExposed() override;
        void quitRequested() override;

    private:
        // Notes where the pointer is in the window.
        void pointerAt(double x, double y);
        // Runs a release or key; when its dispatch changed the screen, the screen is unseen.
        template <class F>
        void acting(F dispatch);
        Application& app_;
    };
    // The screen has been shown: hover is taken afresh where the pointer is.
    void shown();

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
    bool framePending_ = true;      // the first frame shows the window's colour
    bool aheadPending_ = false;     // pictures are still being made ready ahead of need
    bool waitingPictures_ = false;  // the last frame was not shown for want of pictures
    bool unseen_ = true;            // the screen in front has not been shown yet
    bool everShown_ = false;        // a frame has been shown
    // Where the pointer last was in the window (none: outside it, or not seen yet).
    bool pointerInside_ = false;
    double pointerX_ = 0;
    double pointerY_ = 0;
    Gate gate_{*this};
};

}  // namespace platform
