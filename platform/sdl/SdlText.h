#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl/SdlHandle.h"
#include "platform/sys/Bytes.h"
#include "platform/sys/FileDoor.h"
#include "platform/text/TextMetrics.h"

namespace platform::sdl {

// A TrueType face: the file's bytes, read once, and one SDL_ttf font per point size, opened
// when first asked for. Main thread only.
class SdlFontFace : public FontFace {
public:
    // The file is read once, through the door, as a font (its size limit is there), and the
    // face is made from those bytes. Null when the file is missing or refused there, is no font
    // SDL_ttf can open, has a line or glyphs far from the size of any text face's, or draws
    // nothing of `sample` (text the caller writes in it). The face of a file that is still in
    // use and has not changed is shared, not read again.
    static std::shared_ptr<SdlFontFace> load(const MediaFile& file, std::string_view sample);
    ~SdlFontFace() override;
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    // The font at a point size (rounded, at least 1); null if it cannot be opened.
    TTF_Font* font(double size);
    // One line drawn at a point size, no wider than maxWidth pixels: the characters after the
    // last whole one that fits are left out, so a surface never outgrows the field that shows
    // it, whatever the font's advances say. Null when nothing fits or the font cannot draw.
    SurfaceHandle drawLine(double size, std::string_view text, SDL_Color color, int maxWidth);
    // Unique in the process, for caches keyed by face.
    std::uint64_t serial() const { return serial_; }

private:
    explicit SdlFontFace(std::shared_ptr<const Bytes> bytes);
    // SDL_ttf reads each size's tables from these as it needs them: they are kept, once.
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

private:
    std::shared_ptr<SdlFontFace> fallback_;
};

}  // namespace platform::sdl
