#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/app/Backend.h"
#include "platform/sdl/SdlHandle.h"

namespace platform::sdl {

class SdlRenderer;
class SdlText;

// The window. It opens from the window record (desktop full-screen at the display's size when
// the record asks for full screen, resizable, no high-DPI, centred) with an accelerated
// renderer, or the software one when there is none, no vsync and nearest-neighbour scaling.
//
// The window shows its record's colour from the moment it opens, and again on every expose
// until the first whole frame: never what lies behind it, never a half-drawn frame.
//
// The stage keeps the size the window had when it opened. Later sizes scale the whole stage
// uniformly into the window, centred, with bars in the stage colour, and the mouse is mapped
// back (SDL's logical size does both), so what is drawn and what is hit stay aligned.
// Alt+Enter toggles between full screen and a resizable window of the record's size clamped
// to the display; it is not passed on to the game. Escape always is.
class SdlVideo : public VideoBackend {
public:
    SdlVideo();
    ~SdlVideo() override;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // Faces for text; set before open(). Without them the window makes its own.
    void setText(SdlText* text) { text_ = text; }

    void open(const WindowConfig& config) override;
    // Known once SDL's video is started (the platform starts it first).
    std::optional<std::pair<int, int>> plannedSize(const WindowConfig& config) override;
    int width() const override;
    int height() const override;
    bool isFullScreen() const override;
    void toggleFullScreen() override;
    void pumpEvents(double timeoutMs, InputSink& sink) override;
    void setCursor(Cursor cursor) override;
    bool present(const Stage& stage) override;
    void usePictures(PictureCache* pictures) override;
    bool retryReady() override;
    void close() override;

    bool isOpen() const { return window_ != nullptr; }
    int framesPresented() const { return frames_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    const SdlRenderer* stageRenderer() const { return stageRenderer_.get(); }
    SdlRenderer* stageRenderer() { return stageRenderer_.get(); }

private:
    void handle(const SDL_Event& event, InputSink& sink);
    // The window in its record's colour, shown at once (until the first whole frame).
    void showBackground();

    SdlText* text_ = nullptr;
    std::unique_ptr<SdlText> ownText_;
    WindowHandle window_;
    RendererHandle renderer_;
    std::unique_ptr<SdlRenderer> stageRenderer_;
    PictureCache* pictures_ = nullptr;
    std::uint32_t background_ = 0;
    CursorHandle arrow_;
    CursorHandle hand_;
    Cursor cursor_ = Cursor::Arrow;
    int windowedWidth_ = 1920;
    int windowedHeight_ = 1080;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    SDL_Keycode swallowKeyUp_ = SDLK_UNKNOWN;
    bool startedVideo_ = false;
    int frames_ = 0;
};

}  // namespace platform::sdl
