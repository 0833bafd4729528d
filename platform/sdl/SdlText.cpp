#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/assets/Limits.h"
#include "platform/sys/FileDoor.h"
#include "platform/sys/Log.h"

namespace platform::sdl {

namespace {

std::atomic<std::uint64_t> nextSerial{1};

// What the built-in face must draw: the digits and letters of any Latin text.
constexpr std::string_view FALLBACK_SAMPLE = "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz";

// Whether the font's line and the glyphs the game writes (printable ASCII) are the size of a text
// face's at `pt`. Only metrics are read here: nothing is drawn before the face has passed.
bool hasTextMetrics(TTF_Font* font, int pt) {
    const double line = TTF_FontHeight(font);
    if (line < media::MIN_FONT_LINE_EMS * pt || line > media::MAX_FONT_LINE_EMS * pt) return false;
    const double limit = media::MAX_FONT_GLYPH_EMS * pt;
    for (Uint32 c = 0x20; c < 0x7F; ++c) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
        for (const int v : {minX, maxX, minY, maxY, advance}) {
            if (std::abs(v) > limit) return false;
        }
    }
    return true;
}

// Whether the font draws visible pixels for the sample. A font cut short or damaged behind
// an intact header opens, then draws every text as nothing.
bool drawsText(TTF_Font* font, std::string_view sample) {
    const SurfaceHandle drawn{TTF_RenderUTF8_Blended(font, std::string(sample).c_str(), SDL_Color{255, 255, 255, 255})};
    if (!drawn) return false;
    bool visible = false;
    if (SDL_LockSurface(drawn) == 0) {
        SDL_PixelFormat* format = drawn->format;
        for (int y = 0; y < drawn->h && !visible; ++y) {
            const auto* row = static_cast<const Uint8*>(drawn->pixels) + std::size_t(drawn->pitch) * y;
            for (int x = 0; x < drawn->w && !visible; ++x) {
                Uint32 pixel = 0;
                std::memcpy(&pixel, row + std::size_t(x) * format->BytesPerPixel, format->BytesPerPixel);
                Uint8 r, g, b, a;
                SDL_GetRGBA(pixel, format, &r, &g, &b, &a);
                visible = a > 0;
            }
        }
        SDL_UnlockSurface(drawn);
    }
    return visible;
}

// The faces loaded and still in use, by file name. The game makes more than one font of its
// one file; they share the face, so its bytes and glyphs are held once, and a file that has
// not changed (as the door tells without reading it) is not read again: read twice, a large
// font would be held twice for a moment. A changed file is read anew, and shares the face only
// if its bytes are the same.
struct LoadedFace {
    std::optional<FileIdentity> identity;
    std::weak_ptr<SdlFontFace> face;
};
std::mutex loadedMutex;
std::map<std::string, LoadedFace> loaded;

int pointSize(double size) {
    if (!std::isfinite(size)) return 1;
    return std::clamp(static_cast<int>(std::lround(size)), 1, 1000);
}

}  // namespace

std::shared_ptr<SdlFontFace> SdlFontFace::load(const MediaFile& file, std::string_view sample) {
    const auto identity = file.identity();
    {
        std::lock_guard lock(loadedMutex);
        auto it = loaded.find(file.name);
        if (identity && it != loaded.end() && it->second.identity == identity) {
            if (auto face = it->second.face.lock()) return face;
        }
    }
    FileRead read = file.read(FileKind::Font);
    if (read.refusal != FileRefusal::None)
        Log::info("\"" + file.name + "\" " + read.refusalText(), {"SdlText", "load"});
    auto bytes = std::move(read.bytes);
    if (!bytes || bytes->empty()) return nullptr;
    {
        std::lock_guard lock(loadedMutex);
        auto it = loaded.find(file.name);
        if (it != loaded.end()) {
            if (auto face = it->second.face.lock(); face && *face->bytes_ == *bytes) return face;
        }
    }
    std::shared_ptr<SdlFontFace> face(new SdlFontFace(std::move(bytes)));
    // Opening one size, measuring and drawing with it tells whether the file is a usable font.
    constexpr int PROBE_PT = 12;
    TTF_Font* font = face->font(PROBE_PT);
    if (!font || !hasTextMetrics(font, PROBE_PT) || !drawsText(font, sample)) return nullptr;
    std::lock_guard lock(loadedMutex);
    loaded[file.name] = LoadedFace{identity, face};
    return face;
}

SdlFontFace::SdlFontFace(std::shared_ptr<const Bytes> bytes) : bytes_(std::move(bytes)), serial_(nextSerial++) {
    // SDL_ttf counts its users, so each face keeps the library up for as long as it has fonts.
    ttfStarted_ = TTF_Init() == 0;
}

SdlFontFace::~SdlFontFace() {
    fonts_.clear();  // closed while the library is still up
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlFontFace::font(double size) {
    const int pt = pointSize(size);
    auto it = fonts_.find(pt);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (ttfStarted_) {
        // From memory: one read of the file serves every size, and no file stays open.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size()));
        if (rw) font = TTF_OpenFontRW(rw, 1, pt);
    }
    fonts_.emplace(pt, FontHandle(font));  // a failure is remembered too, so it is not retried each frame
    return font;
}

SurfaceHandle SdlFontFace::drawLine(double size, std::string_view text, SDL_Color color, int maxWidth) {
    TTF_Font* f = font(size);
    if (!f || text.empty() || maxWidth < 1) return SurfaceHandle{};
    const auto width = [f](std::string_view line) {
        int w = 0;
        int h = 0;
        return TTF_SizeUTF8(f, std::string(line).c_str(), &w, &h) == 0 ? w : -1;
    };
    std::string line(text);
    const int whole = width(line);
    if (whole < 0) return SurfaceHandle{};
    if (whole > maxWidth) {
        // The longest run of whole characters that fits, found by halving: a line's width grows
        // with its characters.
        std::vector<std::size_t> ends;  // where each character ends, in bytes
        for (std::size_t i = 1; i <= line.size(); ++i) {
            if (i == line.size() || (line[i] & 0xC0) != 0x80) ends.push_back(i);
        }
        std::size_t fits = 0;  // how many characters
        std::size_t low = 1;
        std::size_t high = ends.size() - 1;  // the whole line does not fit
        while (low <= high) {
            const std::size_t mid = (low + high) / 2;
            const int w = width(std::string_view(line).substr(0, ends[mid - 1]));
            if (w >= 0 && w <= maxWidth) {
                fits = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        if (fits == 0) return SurfaceHandle{};
        line.resize(ends[fits - 1]);
    }
    SurfaceHandle drawn{TTF_RenderUTF8_Blended(f, line.c_str(), color)};
    // The surface is the size measured; should a renderer ever make it wider, it is not used.
    if (drawn && drawn->w > maxWidth) drawn.reset();
    return drawn;
}

SdlText::SdlText() : fallback_(SdlFontFace::load(MediaFile::unconfined(FALLBACK_FONT), FALLBACK_SAMPLE)) {}

SdlFontFace* SdlText::faceFor(const FontFace* face) const {
    if (auto* own = dynamic_cast<SdlFontFace*>(const_cast<FontFace*>(face))) return own;
    return fallback_.get();
}

TextMetrics::Size SdlText::measure(const FontFace* face, double size, bool /*bold*/, std::string_view text) {
    // Faces are drawn as they are (no synthetic bold), so bold does not change the size.
    if (SdlFontFace* f = faceFor(face)) {
        if (TTF_Font* font = f->font(size)) {
            int w = 0;
            int h = 0;
            if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) == 0) return {double(w), double(h)};
        }
    }
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return {0.6 * size * static_cast<double>(characters), 1.2 * size};
}

}  // namespace platform::sdl
