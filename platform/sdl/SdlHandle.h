#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <utility>

namespace platform::sdl {

// Owns one SDL object and destroys it with its own SDL function when replaced or dropped, so
// no code path has to remember the destroy call. It reads as the raw pointer wherever SDL wants
// one; assigning a new pointer destroys the one held before.
template <class T, void (*Destroy)(T*)>
class SdlHandle {
public:
    SdlHandle() = default;
    explicit SdlHandle(T* object) : object_(object) {}
    ~SdlHandle() { reset(); }
    SdlHandle(const SdlHandle&) = delete;
    SdlHandle& operator=(const SdlHandle&) = delete;
    SdlHandle(SdlHandle&& other) noexcept : object_(other.release()) {}
    SdlHandle& operator=(SdlHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    SdlHandle& operator=(T* object) {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr) {
        if (object == object_) return;
        if (object_) Destroy(object_);
        object_ = object;
    }
    T* release() { return std::exchange(object_, nullptr); }
    T* get() const { return object_; }
    operator T*() const { return object_; }
    T* operator->() const { return object_; }

private:
    T* object_ = nullptr;
};

using WindowHandle = SdlHandle<SDL_Window, SDL_DestroyWindow>;
using RendererHandle = SdlHandle<SDL_Renderer, SDL_DestroyRenderer>;
using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;
using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using CursorHandle = SdlHandle<SDL_Cursor, SDL_FreeCursor>;
using FontHandle = SdlHandle<TTF_Font, TTF_CloseFont>;

}  // namespace platform::sdl
