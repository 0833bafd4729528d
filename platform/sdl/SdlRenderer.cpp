#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/sdl/SdlText.h"
#include "platform/sys/Log.h"
#include "platform/text/TextField.h"

namespace platform::sdl {

namespace {

int pixel(double v) { return static_cast<int>(std::lround(std::clamp(v, -1e7, 1e7))); }

// Edges rounded to whole pixels (so neighbouring pictures neither overlap nor gap).
SDL_Rect snap(double x0, double y0, double x1, double y1) {
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    const int l = pixel(x0);
    const int t = pixel(y0);
    return {l, t, pixel(x1) - l, pixel(y1) - t};
}

Uint8 alphaByte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }

void copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& dst, double sx, double sy) {
    const int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);
    if (flip) {
        SDL_RenderCopyEx(renderer, texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
    }
}

}  // namespace

bool SdlRenderer::TextKey::operator<(const TextKey& o) const {
    return std::tie(text, face, pixels, color, maxWidth) < std::tie(o.text, o.face, o.pixels, o.color, o.maxWidth);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlText& text) : renderer_(renderer), text_(text) {}

SdlRenderer::~SdlRenderer() {
    if (pictures_) pictures_->setStore(nullptr);
    clearCaches();
}

void SdlRenderer::clearCaches() {
    texts_.clear();
    textAges_.clear();
}

bool SdlRenderer::draw(const Stage& stage) {
    if (pictures_) pictures_->beginFrame();
    const std::uint32_t color = stage.color();
    // Clears the whole window, so the bars around a scaled stage take the stage colour too.
    SDL_SetRenderDrawColor(renderer_, (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    drawObject(stage, Transform{}, 1.0);
    trimCaches();
    trimReleasedPixels();
    return !pictures_ || pictures_->endFrame();
}

void SdlRenderer::drawObject(const DisplayObject& object, Transform parent, double parentAlpha) {
    if (!object.visible()) return;
    const double alpha = parentAlpha * object.alpha();
    if (alpha <= 0) return;  // hit areas (alpha 0) and everything under them cost nothing
    const Transform t{parent.x + parent.sx * object.x(), parent.y + parent.sy * object.y(), parent.sx * object.scaleX(),
                      parent.sy * object.scaleY()};
    if (t.sx == 0 || t.sy == 0) return;

    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        drawBitmap(*bitmap, t, alpha);
    } else if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        drawText(*field, t, alpha);
    } else if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(container)) drawFills(sprite->graphics(), t, alpha);
        for (const auto& child : container->children()) {
            if (child) drawObject(*child, t, alpha);
        }
    }
}

void SdlRenderer::drawFills(const Graphics& graphics, const Transform& t, double alpha) {
    for (const auto& fill : graphics.fills()) {
        const Uint8 a = alphaByte(fill.alpha * alpha);
        if (a == 0 || fill.rect.isEmpty()) continue;
        const SDL_Rect r = snap(t.x + t.sx * fill.rect.x, t.y + t.sy * fill.rect.y, t.x + t.sx * fill.rect.right(),
                                t.y + t.sy * fill.rect.bottom());
        SDL_SetRenderDrawColor(renderer_, (fill.color >> 16) & 0xFF, (fill.color >> 8) & 0xFF, fill.color & 0xFF, a);
        SDL_RenderFillRect(renderer_, &r);
    }
}

void SdlRenderer::drawBitmap(const Bitmap& bitmap, const Transform& t, double alpha) {
    const auto& data = bitmap.bitmapData();
    // A picture not decoded yet has no size: it is asked for all the same.
    if (!data || !data->image() || (data->image()->sizeKnown() && (data->width() <= 0 || data->height() <= 0))) return;
    const Uint8 a = alphaByte(alpha);
    if (a == 0) return;
    if (!pictures_) return;
    auto* texture = static_cast<SDL_Texture*>(pictures_->texture(data->image()));
    if (!texture) return;
    const SDL_Rect dst = snap(t.x, t.y, t.x + t.sx * data->width(), t.y + t.sy * data->height());
    SDL_SetTextureAlphaMod(texture, a);
    copy(renderer_, texture, dst, t.sx, t.sy);
}

TextureStore::Texture SdlRenderer::upload(const Image::Pixels& rgba, int w, int h, std::string& why) {
    if (w <= 0 || h <= 0 || rgba.size() != std::size_t(w) * std::size_t(h) * 4) {
        why = "its pixels do not match its size";
        return nullptr;
    }
    // RGBA32 is the byte order R, G, B, A on every machine, as the pixels are stored.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture && SDL_UpdateTexture(texture, nullptr, rgba.data(), w * 4) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (!texture) {
        why = SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    uploaded_ = true;
    return texture;
}

void SdlRenderer::destroy(Texture texture) { SDL_DestroyTexture(static_cast<SDL_Texture*>(texture)); }

void SdlRenderer::trimReleasedPixels() {
    if (!uploaded_) return;
    uploaded_ = false;
#ifdef __GLIBC__
    // Decoded pictures are large blocks: hand the memory they left back to the system rather
    // than keep it in the heap beside the textures.
    malloc_trim(0);
#endif
}

void SdlRenderer::drawText(const TextField& field, const Transform& t, double alpha) {
    const std::string& text = field.text();
    if (text.empty()) return;
    const Uint8 a = alphaByte(alpha);
    if (a == 0) return;
    const TextFormat format = field.effectiveFormat();
    // The face the field was measured with, so the drawing fits the laid-out box.
    const auto face = field.fontFace();
    SdlFontFace* sdlFace = text_.faceFor(face.get());
    if (!sdlFace) return;
    const double size = format.size.value_or(TextField::DEFAULT_SIZE);
    // Glyphs are drawn at the size they show on the stage, so scaled text stays sharp.
    const int pixels = pixel(size * std::abs(t.sy));
    if (size <= 0 || pixels < 1) return;
    // The widest line the field shows, in glyph pixels: its box with margin, half as wide again
    // for glyph widths rounded at another size than the box was measured at (up to a pixel a
    // glyph, each way) and two ems for the glyph cut at a fixed box's edge. Whatever a font's
    // advances say, no text surface outgrows its field beyond that.
    const int maxWidth = pixel(std::min(1.5 * field.boxWidth() * pixels / size, 1e6)) + 2 * pixels;
    const TextKey key{text, sdlFace->serial(), pixels, format.color.value_or(0) & 0xFFFFFF, maxWidth};
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        textAges_.splice(textAges_.begin(), textAges_, it->second.age);
    } else {
        TextTexture entry;
        const SDL_Color c{Uint8(key.color >> 16), Uint8(key.color >> 8), Uint8(key.color), 255};
        if (const SurfaceHandle surface = sdlFace->drawLine(pixels, text, c, maxWidth)) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.width = surface->w;
            entry.height = surface->h;
        }
        textAges_.push_front(key);
        entry.age = textAges_.begin();
        it = texts_.emplace(key, std::move(entry)).first;
    }
    const TextTexture& entry = it->second;
    if (!entry.texture) return;

    // Glyph pixels back to stage units: the text sits inside the box's gutter.
    const double ux = std::abs(t.sx) * size / pixels;
    const double uy = std::abs(t.sy) * size / pixels;
    const double x0 = t.x + t.sx * TextField::GUTTER;
    const double y0 = t.y + t.sy * TextField::GUTTER;
    const SDL_Rect dst =
        snap(x0, y0, x0 + (t.sx < 0 ? -1 : 1) * entry.width * ux, y0 + (t.sy < 0 ? -1 : 1) * entry.height * uy);
    const bool clip = field.autoSize() == TextFieldAutoSize::NONE;
    if (clip) {
        const SDL_Rect box = snap(t.x, t.y, t.x + t.sx * field.boxWidth(), t.y + t.sy * field.boxHeight());
        SDL_RenderSetClipRect(renderer_, &box);
    }
    SDL_SetTextureAlphaMod(entry.texture, a);
    copy(renderer_, entry.texture, dst, t.sx, t.sy);
    if (clip) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::trimCaches() {
    while (texts_.size() > TEXT_CACHE_SIZE) {
        auto it = texts_.find(textAges_.back());
        texts_.erase(it);
        textAges_.pop_back();
    }
}

}  // namespace platform::sdl
