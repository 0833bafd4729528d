#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/Media.h"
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
// Pictures become textures once (per image), and their decoded pixels are released as soon as
// the texture holds them (a texture made again later decodes the file again). Text is drawn
// by SDL_ttf into textures kept for recent (text, face, size, colour) combinations, so a
// still frame only copies textures.
//
// Pixels are never decoded here: a picture whose pixels are not ready is sent to the
// background work and the frame is not complete (the caller does not show it). Pictures the
// game holds but does not show are made into textures ahead of need, a few at a time, while
// the pictures' memory budget has room; past the budget, the least recently drawn go first.
class SdlRenderer {
public:
    // text: the faces.
    SdlRenderer(SDL_Renderer* renderer, SdlText& text);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears with the stage colour and draws the tree; the caller presents the frame when it
    // is complete (false: some picture is still being decoded, and was asked for).
    bool draw(const Stage& stage);
    // Makes pictures the game holds into textures ahead of need: uploads the ones whose pixels
    // came and asks the work for more, within the budget. True while there is more to do.
    bool prepareAhead(const std::vector<std::shared_ptr<Image>>& pictures);
    // The bytes decoded pictures may take together (textures and pixels on their way).
    void setPictureBudget(std::size_t bytes) { pictureBudget_ = bytes; }
    std::size_t pictureBytes() const { return pictureBytes_; }
    // Forgets every texture (the device lost them).
    void clearCaches();

    std::size_t pictureTextures() const { return pictures_.size(); }
    std::size_t textTextures() const { return texts_.size(); }

    // Text textures kept at most; older ones are dropped after a frame.
    static constexpr std::size_t TEXT_CACHE_SIZE = 256;
    // Pictures prepared ahead at once: few, so that a picture needed now is not queued behind them.
    static constexpr std::size_t AHEAD_IN_FLIGHT = 2;

private:
    struct Transform {
        double x = 0;
        double y = 0;
        double sx = 1;
        double sy = 1;
    };
    struct Picture {
        TextureHandle texture;  // null: the picture has no pixels
        std::weak_ptr<const Image> image;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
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
    SDL_Texture* pictureTexture(const std::shared_ptr<Image>& image);
    // Uploads the image's ready pixels into a new cached texture.
    SDL_Texture* upload(const std::shared_ptr<Image>& image);
    // Gives the memory of pixels let go since the last call back to the system.
    void trimReleasedPixels();
    // Whether the image can be made ready ahead of need without dropping anything.
    bool fitsAhead(const Image& image, std::size_t inFlightBytes) const;
    // Drops the least recently drawn textures (none drawn in this frame) until `more` bytes fit.
    void makeRoom(std::size_t more);
    const TextTexture* textTexture(const TextKey& key);
    void trimCaches();

    SDL_Renderer* renderer_;
    SdlText& text_;
    std::uint64_t frame_ = 0;
    bool releasedPixels_ = false;  // some picture let its pixels go during this frame
    bool complete_ = true;         // every picture of this frame was drawn
    std::size_t pictureBudget_ = std::size_t(256) << 20;
    // Pictures asked of the work ahead of need, not yet uploaded.
    std::vector<std::weak_ptr<Image>> ahead_;
    // Pictures too large for the whole budget, said once each.
    std::unordered_map<std::uint64_t, bool> refused_;
    std::unordered_map<std::uint64_t, Picture> pictures_;
    std::size_t pictureBytes_ = 0;
    std::map<TextKey, TextTexture> texts_;
    std::list<TextKey> textAges_;  // most recently used first
};

}  // namespace platform::sdl
