#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Media.h"
#include "platform/assets/PictureCache.h"
#include "platform/sdl/SdlHandle.h"

namespace platform {
class DisplayObject;
class Bitmap;
class Graphics;
class Stage;
class TextField;
}  // namespace platform

namespace platform::sdl {

class SdlText;

// Draws the stage tree: depth first, children in index order (the last on top); position and
// scale concatenate, alpha multiplies, invisible and fully transparent subtrees are skipped.
// Pictures come from the picture cache, which owns them and their memory; this only makes
// textures of their pixels for it (the texture store). Text is drawn by SDL_ttf into textures
// kept for recent (text, face, size, colour) combinations, so a still frame only copies textures.
class SdlRenderer : public TextureStore {
public:
    // text: the faces.
    SdlRenderer(SDL_Renderer* renderer, SdlText& text);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Where the pictures come from (null: pictures are drawn as nothing).
    void setPictures(PictureCache* pictures) { pictures_ = pictures; }
    // Clears with the stage colour and draws the tree; the caller presents the frame when it
    // is complete (false: some picture is still being decoded, and was asked for).
    bool draw(const Stage& stage);
    // Forgets every text texture (the device lost them).
    void clearCaches();

    Texture upload(const Image::Pixels& rgba, int width, int height, std::string& why) override;
    void destroy(Texture texture) override;

    std::size_t textTextures() const { return texts_.size(); }

    // Text textures kept at most; older ones are dropped after a frame.
    static constexpr std::size_t TEXT_CACHE_SIZE = 256;

private:
    struct Transform {
        double x = 0;
        double y = 0;
        double sx = 1;
        double sy = 1;
    };
    struct TextKey {
        std::string text;
        std::uint64_t face;
        int pixels;
        std::uint32_t color;
        int maxWidth;  // the field's, in glyph pixels: a line cut to one field is not another's
        bool operator<(const TextKey& o) const;
    };
    struct TextTexture {
        TextureHandle texture;
        int width = 0;
        int height = 0;
        std::list<TextKey>::iterator age;
    };

    void drawObject(const DisplayObject& object, Transform parent, double parentAlpha);
    void drawFills(const Graphics& graphics, const Transform& t, double alpha);
    void drawBitmap(const Bitmap& bitmap, const Transform& t, double alpha);
    void drawText(const TextField& field, const Transform& t, double alpha);
    // Gives the memory of pixels let go since the last call back to the system.
    void trimReleasedPixels();
    const TextTexture* textTexture(const TextKey& key);
    void trimCaches();

    SDL_Renderer* renderer_;
    SdlText& text_;
    PictureCache* pictures_ = nullptr;
    // Pixels went into a texture during this frame (their memory is given back after it).
    bool uploaded_ = false;
    std::map<TextKey, TextTexture> texts_;
    std::list<TextKey> textAges_;  // most recently used first
};

}  // namespace platform::sdl
