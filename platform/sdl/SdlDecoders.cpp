#include "platform/sdl/SdlDecoders.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SdlText.h"
#include "platform/sys/Log.h"

namespace platform::sdl {

namespace {

// Larger claims in a header are taken for a corrupt file rather than allocated.
constexpr int MAX_SIDE = 16384;

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

SdlDecoders::SdlDecoders() {
    // SDL_image sets its loaders up on first use; done here, before any thread may decode.
    IMG_Init(IMG_INIT_PNG);
}

std::optional<std::pair<int, int>> SdlDecoders::pngSize(const std::string& path) {
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (!std::equal(signature.begin(), signature.end(), head.begin())) return std::nullopt;
    if (std::memcmp(head.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const std::uint32_t w = bigEndian32(head.data() + 16);
    const std::uint32_t h = bigEndian32(head.data() + 20);
    if (w == 0 || h == 0 || w > MAX_SIDE || h > MAX_SIDE) return std::nullopt;
    return std::make_pair(int(w), int(h));
}

namespace {

// The surface's pixels as RGBA rows; the surface is freed. PNGs decode to RGB (opaque
// pictures) or RGBA, which are copied row by row into the result, so a picture costs one pass
// and no second surface; anything else is converted to RGBA first.
std::vector<std::uint8_t> takePixels(SurfaceHandle surface) {
    if (!surface) return {};
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB24 && format != SDL_PIXELFORMAT_RGBA32) {
        surface = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!surface) return {};
    }
    const bool opaque = surface->format->format == SDL_PIXELFORMAT_RGB24;
    std::vector<std::uint8_t> rgba;
    if (SDL_LockSurface(surface) == 0) {
        const std::size_t w = std::size_t(surface->w);
        rgba.resize(w * 4 * std::size_t(surface->h));
        for (int y = 0; y < surface->h; ++y) {
            const auto* src = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(surface->pitch) * y;
            std::uint8_t* dst = rgba.data() + w * 4 * y;
            if (!opaque) {
                std::memcpy(dst, src, w * 4);
                continue;
            }
            for (std::size_t x = 0; x < w; ++x, src += 3, dst += 4) {
                dst[0] = src[0];
                dst[1] = src[1];
                dst[2] = src[2];
                dst[3] = 255;
            }
        }
        SDL_UnlockSurface(surface);
    }
    return rgba;
}

// The file's pixels as RGBA rows; empty when it does not decode to the expected size.
std::vector<std::uint8_t> decodePixels(const std::string& path, int width, int height) {
    SurfaceHandle loaded{IMG_Load(path.c_str())};
    if (!loaded) return {};
    if (loaded->w != width || loaded->h != height) return {};
    return takePixels(std::move(loaded));
}

}  // namespace

std::shared_ptr<Image> SdlDecoders::decodeImage(const std::string& path) {
    if (!isFile(path)) return nullptr;
    auto size = pngSize(path);
    if (!size) {
        // Not a PNG by its header: let SDL_image try it here and now, whatever it is.
        SurfaceHandle loaded{IMG_Load(path.c_str())};
        if (!loaded) return nullptr;
        const int w = loaded->w;
        const int h = loaded->h;
        if (w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE) return nullptr;
        return std::make_shared<Image>(w, h, takePixels(std::move(loaded)));
    }
    // The pixels are made from the file when asked for, and again after a release.
    const int width = size->first;
    const int height = size->second;
    return std::make_shared<Image>(width, height, Image::Loader([path, width, height] {
        return decodePixels(path, width, height);
    }));
}

std::shared_ptr<AudioBuffer> SdlDecoders::decodeAudio(const std::string& path) {
    if (!isFile(path)) return nullptr;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        // No audio: the sound exists but plays nothing.
        return std::make_shared<AudioBuffer>();
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        // The asset registry says which sound was lost; this says why.
        Log::info("\"" + path + "\" does not decode (" + Mix_GetError() + ")", {"SdlDecoders", "decodeAudio"});
        return nullptr;
    }
    auto buffer = std::make_shared<AudioBuffer>();
    const double bytesPerFrame = double(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (bytesPerFrame > 0 && frequency > 0)
        buffer->durationMs = double(chunk->alen) / bytesPerFrame * 1000.0 / frequency;
    buffer->native = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
    return buffer;
}

std::shared_ptr<FontFace> SdlDecoders::loadFont(const std::string& path) { return SdlFontFace::load(path); }

}  // namespace platform::sdl
