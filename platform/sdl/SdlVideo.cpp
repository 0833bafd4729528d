#include "platform/sdl/SdlVideo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "platform/Error.h"
#include "platform/assets/Limits.h"
#include "platform/assets/PictureCache.h"
#include "platform/display/Stage.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlText.h"
#include "platform/sys/ProcessEnd.h"

namespace platform::sdl {

namespace {

SDL_Rect displayArea(int display, bool usable) {
    SDL_Rect r{0, 0, 0, 0};
    if (!usable || SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) {
        if (SDL_GetDisplayBounds(display, &r) != 0) r = {0, 0, 0, 0};
    }
    return r;
}

int displayOf(const WindowConfig& config) {
    const int displays = SDL_GetNumVideoDisplays();
    return std::clamp(config.display, 0, std::max(0, displays - 1));
}

// The size the record asks for in a window (1920 x 1080 when it names none).
std::pair<int, int> windowedSize(const WindowConfig& config) {
    return {config.width > 0 ? config.width : 1920, config.height > 0 ? config.height : 1080};
}

// The size the window is created with. Full screen, it is asked for at the display's size,
// because without a window manager the window otherwise keeps the size it was created with.
std::pair<int, int> sizeFor(const WindowConfig& config, int display) {
    if (config.fullscreen) {
        const SDL_Rect screen = displayArea(display, false);
        if (screen.w > 0 && screen.h > 0) return {screen.w, screen.h};
    }
    return windowedSize(config);
}

// A render driver SDL offers, with the window flags it needs.
struct RenderDriver {
    int index = -1;
    std::string name;
    Uint32 windowFlags = 0;
};

RenderDriver describeDriver(int index, const SDL_RendererInfo& info) {
    RenderDriver driver{index, info.name ? info.name : "", 0};
    if (driver.name.rfind("opengl", 0) == 0) driver.windowFlags = SDL_WINDOW_OPENGL;
    if (driver.name == "metal") driver.windowFlags = SDL_WINDOW_METAL;
    return driver;
}

// The driver SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) would take: the one the
// render-driver hint names, else the first accelerated one.
std::optional<RenderDriver> acceleratedDriver() {
    const int count = SDL_GetNumRenderDrivers();
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    SDL_RendererInfo info;
    if (asked) {
        for (int i = 0; i < count; ++i) {
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && SDL_strcasecmp(asked, info.name) == 0)
                return describeDriver(i, info);
        }
    }
    for (int i = 0; i < count; ++i) {
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0)
            return describeDriver(i, info);
    }
    return std::nullopt;
}

// The context the OpenGL renderers ask for; a window made with another would be made again.
void prepareFor(const RenderDriver& driver) {
    if (driver.name == "opengl") {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    } else if (driver.name == "opengles2") {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else if (driver.name == "opengles") {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    }
}

// The software renderer, its frames shown straight in the window: SDL would otherwise show
// them through an accelerated renderer of its own, and make the window again for it.
SDL_Renderer* softwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlVideo::SdlVideo() = default;

std::optional<std::pair<int, int>> SdlVideo::plannedSize(const WindowConfig& config) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return std::nullopt;
    return sizeFor(config, displayOf(config));
}

SdlVideo::~SdlVideo() { close(); }

void SdlVideo::open(const WindowConfig& config) {
    close();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw Error(std::string("Could not open the window: ") + SDL_GetError());
        startedVideo_ = true;
    }
    // Pictures are scaled nearest-neighbour; frames are paced by the loop, not by vsync.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, config.vsync ? "1" : "0");

    const int display = displayOf(config);
    const auto [w, h] = sizeFor(config, display);
    std::tie(windowedWidth_, windowedHeight_) = windowedSize(config);

    // Made hidden, and shown once the server fills it with the stage colour: from the moment
    // it is mapped it never shows what lies behind it.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.borderless) flags |= SDL_WINDOW_BORDERLESS;
    if (config.maximized.value_or(false)) flags |= SDL_WINDOW_MAXIMIZED;
    if (config.minimized.value_or(false)) flags |= SDL_WINDOW_MINIMIZED;
    // Desktop full screen: no mode change.
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int x = config.x.value_or(int(SDL_WINDOWPOS_CENTERED_DISPLAY(display)));
    const int y = config.y.value_or(int(SDL_WINDOWPOS_CENTERED_DISPLAY(display)));
    auto makeWindow = [&](Uint32 extra) {
        window_ = SDL_CreateWindow(config.title.c_str(), x, y, w, h, flags | extra);
        SdlSystem::watchWindow(window_);
        SdlSystem::fillWindowWith(window_, config.background);
    };

    // The window is made once, with what its renderer needs: were it not, SDL would make it
    // again for the renderer, and a close or a key sent to the first one would be lost.
    const std::optional<RenderDriver> accelerated =
        config.hardware ? acceleratedDriver() : std::optional<RenderDriver>{};
    if (accelerated) {
        prepareFor(*accelerated);
        makeWindow(accelerated->windowFlags);
        if (window_ && accelerated->name == "software") renderer_ = softwareRenderer(window_);  // named by the hint
        if (window_ && !renderer_)
            renderer_ = SDL_CreateRenderer(window_, accelerated->index, SDL_RENDERER_ACCELERATED);
    }
    if (!window_) makeWindow(0);
    if (!window_) throw Error(std::string("Could not open the window: ") + SDL_GetError());
    if (!renderer_) renderer_ = softwareRenderer(window_);
    if (!renderer_ && accelerated && accelerated->windowFlags != 0) {
        // The window made for the accelerated renderer takes no other: a plain one then.
        window_.reset();
        makeWindow(0);
        if (window_) renderer_ = softwareRenderer(window_);
    }
    if (!renderer_) {
        const std::string why = SDL_GetError();
        window_.reset();
        throw Error("Could not open the window: no renderer (" + why + ")");
    }
    if (!text_) {
        ownText_ = std::make_unique<SdlText>();
        text_ = ownText_.get();
    }
    stageRenderer_ = std::make_unique<SdlRenderer>(renderer_, *text_);
    stageRenderer_->setPictures(pictures_);
    if (pictures_) pictures_->setStore(stageRenderer_.get());

    if (!config.hidden.value_or(false)) SDL_ShowWindow(window_);
    // The stage is the window as it opens; set now so the mouse maps from the first event.
    SDL_GetWindowSize(window_, &logicalWidth_, &logicalHeight_);
    SDL_RenderSetLogicalSize(renderer_, logicalWidth_, logicalHeight_);
    background_ = config.background;
    showBackground();

    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    cursor_ = Cursor::Arrow;
    if (arrow_) SDL_SetCursor(arrow_);
}

void SdlVideo::usePictures(PictureCache* pictures) {
    if (pictures_ && pictures_ != pictures) pictures_->setStore(nullptr);
    pictures_ = pictures;
    if (!stageRenderer_) return;
    stageRenderer_->setPictures(pictures_);
    if (pictures_) pictures_->setStore(stageRenderer_.get());
}

bool SdlVideo::retryReady() { return !pictures_ || pictures_->retryReady(); }

void SdlVideo::showBackground() {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, (background_ >> 16) & 0xFF, (background_ >> 8) & 0xFF, background_ & 0xFF, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

void SdlVideo::close() {
    if (pictures_) pictures_->setStore(nullptr);  // the textures go before the renderer
    stageRenderer_.reset();
    renderer_.reset();
    window_.reset();
    arrow_.reset();
    hand_.reset();
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    startedVideo_ = false;
}

int SdlVideo::width() const {
    int w = 0;
    if (window_) SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int SdlVideo::height() const {
    int h = 0;
    if (window_) SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

bool SdlVideo::isFullScreen() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlVideo::toggleFullScreen() {
    if (!window_) return;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (isFullScreen()) {
        SDL_SetWindowFullscreen(window_, 0);
        const SDL_Rect area = displayArea(display, true);
        const int w = area.w > 0 ? std::min(windowedWidth_, area.w) : windowedWidth_;
        const int h = area.h > 0 ? std::min(windowedHeight_, area.h) : windowedHeight_;
        SDL_SetWindowSize(window_, w, h);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    } else {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void SdlVideo::pumpEvents(double timeoutMs, InputSink& sink) {
    SDL_Event event;
    int got = 0;
    if (timeoutMs > 0) {
        const double wait = std::min(std::ceil(timeoutMs), double(INT_MAX));
        got = SDL_WaitEventTimeout(&event, static_cast<int>(wait));
    } else {
        got = SDL_PollEvent(&event);
    }
    while (got) {
        handle(event, sink);
        got = SDL_PollEvent(&event);
    }
    // SIGTERM or SIGINT: a quit, whether or not its event has come.
    if (ProcessEnd::endRequested()) sink.quitRequested();
}

void SdlVideo::handle(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
        case SDL_QUIT:
            sink.quitRequested();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    sink.windowResized(event.window.data1, event.window.data2);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // Until the first whole frame, the window's colour rather than nothing.
                    if (frames_ == 0) showBackground();
                    sink.windowExposed();
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    sink.mouseLeave();
                    break;
                default:
                    break;
            }
            return;
        case SDL_RENDER_DEVICE_RESET:
            // The textures went with the device: make them again on the next frame.
            if (stageRenderer_) stageRenderer_->clearCaches();
            if (pictures_) pictures_->forgetTextures();
            sink.windowExposed();
            return;
        case SDL_RENDER_TARGETS_RESET:
            sink.windowExposed();
            return;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT)) {
                // The window's own shortcut: the game sees neither the press nor its release.
                if (!event.key.repeat) toggleFullScreen();
                swallowKeyUp_ = key;
                return;
            }
            break;
        }
        case SDL_KEYUP:
            if (swallowKeyUp_ != SDLK_UNKNOWN && event.key.keysym.sym == swallowKeyUp_) {
                swallowKeyUp_ = SDLK_UNKNOWN;
                return;
            }
            break;
        default:
            break;
    }
    deliverInput(event, sink);  // anything else (a sound's wake-up call, text input) is dropped
}

void SdlVideo::setCursor(Cursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    SDL_Cursor* c = cursor == Cursor::Hand ? hand_ : arrow_;
    if (c) SDL_SetCursor(c);
}

bool SdlVideo::present(const Stage& stage) {
    if (!renderer_) return true;
    const int w = stage.stageWidth();
    const int h = stage.stageHeight();
    if (w > 0 && h > 0 && (w != logicalWidth_ || h != logicalHeight_)) {
        logicalWidth_ = w;
        logicalHeight_ = h;
        SDL_RenderSetLogicalSize(renderer_, w, h);
    }
    // A frame whose pictures are still being decoded is not shown: the last one stays.
    if (!stageRenderer_->draw(stage)) return false;
    SDL_RenderPresent(renderer_);
    ++frames_;
    return true;
}

}  // namespace platform::sdl
