#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetLibrary.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/text/TextMetrics.h"

namespace platform::sdl {

// A TrueType face: the file's bytes, read once, and one SDL_ttf font per point size, opened
// when first asked for. Main thread only.
class SdlFontFace : public FontFace {
public:
    // The file is read through the game's file door, as a font (its size limit is there). Null
    // when the file is missing or refused there, is no font SDL_ttf can open, or has a line or
    // glyphs far from the size of any text face's. The face of a path that is still in use and
    // holds the same bytes is shared, not loaded again.
    static std::shared_ptr<SdlFontFace> load(const std::string& path);
    ~SdlFontFace() override;
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    // The font at a point size (rounded, at least 1); null if it cannot be opened.
    TTF_Font* font(double size);
    // One line drawn at a point size, no wider than maxWidth pixels: the characters after the
    // last whole one that fits are left out, so a surface never outgrows the field that shows
    // it, whatever the font's advances say. Null when nothing fits or the font cannot draw.
    SurfaceHandle drawLine(double size, std::string_view text, SDL_Color color, int maxWidth);
    const std::string& path() const { return path_; }
    // Unique in the process, for caches keyed by face.
    std::uint64_t serial() const { return serial_; }

private:
    SdlFontFace(std::string path, std::shared_ptr<const Bytes> bytes);
    std::string path_;
    std::shared_ptr<const Bytes> bytes_;
    std::map<int, FontHandle> fonts_;
    std::uint64_t serial_;
    bool ttfStarted_ = false;
};

// Line measuring with SDL_ttf. Text in no registered face uses the built-in face (DejaVu Sans
// Bold where installed), or 0.6 × size per character when even that is missing.
class SdlText : public TextMetrics {
public:
    static constexpr const char* FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    SdlText();
    Size measure(const FontFace* face, double size, bool bold, std::string_view text) override;

    // The face drawn for a given face: itself when it is one of ours, else the built-in one
    // (null when there is none).
    SdlFontFace* faceFor(const FontFace* face) const;
    SdlFontFace* fallback() const { return fallback_.get(); }

private:
    std::shared_ptr<SdlFontFace> fallback_;
};

}  // namespace platform::sdl
