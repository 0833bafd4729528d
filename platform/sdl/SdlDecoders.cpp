#include "platform/sdl/SdlDecoders.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/assets/MediaFiles.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SdlText.h"
#include "platform/sys/Log.h"

namespace platform::sdl {

namespace {

using media::MAX_PICTURE_SIDE;

const LogPosition DECODE_IMAGE{"SdlDecoders", "decodeImage"};
const LogPosition DECODE_AUDIO{"SdlDecoders", "decodeAudio"};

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
    return media::readPngHeader(path).size;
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
    // The file may have changed since its size was read: what SDL_image gets must still be
    // the picture of that size, or it could decode any size at all. So the header is checked
    // on the same open file that is then decoded.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return {};
    std::array<unsigned char, media::PNG_HEADER_BYTES> head{};
    const std::size_t got = SDL_RWread(file, head.data(), 1, head.size());
    if (media::readPngHeader(head.data(), got).size != std::make_pair(width, height) ||
        SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(file);
        return {};
    }
    SurfaceHandle loaded{IMG_Load_RW(file, 1)};
    if (!loaded) {
        Log::info("\"" + path + "\" does not decode (" + IMG_GetError() + ")", DECODE_IMAGE);
        return {};
    }
    if (loaded->w != width || loaded->h != height) return {};
    return takePixels(std::move(loaded));
}

}  // namespace

std::shared_ptr<Image> SdlDecoders::decodeImage(const std::string& path) {
    if (!isFile(path)) return nullptr;
    const media::PngHeader png = media::readPngHeader(path);
    if (!png.png) {
        // Not a PNG by its header: let SDL_image try it here and now, whatever it is.
        SurfaceHandle loaded{IMG_Load(path.c_str())};
        if (!loaded) return nullptr;
        const int w = loaded->w;
        const int h = loaded->h;
        if (w <= 0 || h <= 0 || w > MAX_PICTURE_SIDE || h > MAX_PICTURE_SIDE) return nullptr;
        return std::make_shared<Image>(w, h, takePixels(std::move(loaded)));
    }
    if (!png.size) {
        // Refused from its header, before anything is allocated.
        Log::info("\"" + path + "\" is refused: its PNG header is damaged or claims more than " +
                      std::to_string(MAX_PICTURE_SIDE) + " x " + std::to_string(MAX_PICTURE_SIDE) + " pixels",
                  DECODE_IMAGE);
        return nullptr;
    }
    if (!media::pngChunksIntact(path)) {
        Log::info("\"" + path + "\" is cut short or damaged", DECODE_IMAGE);
        return nullptr;
    }
    // The pixels are made from the file when asked for, and again after a release.
    const int width = png.size->first;
    const int height = png.size->second;
    return std::make_shared<Image>(width, height,
                                   Image::Loader([path, width, height] { return decodePixels(path, width, height); }));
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
    // The asset registry says which sound was lost; these say why.
    const std::string tooLong =
        "\"" + path + "\" is longer than " + std::to_string(int(media::MAX_SOUND_SECONDS / 60)) + " minutes";
    // Silence compresses to almost nothing: a small Ogg file can hold hours. Its packets
    // tell the most it can decode to, before anything is decoded.
    auto most = media::oggMaxSeconds(path);
    if (most && *most > media::MAX_SOUND_SECONDS) {
        Log::info(tooLong, DECODE_AUDIO);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Log::info("\"" + path + "\" does not decode (" + Mix_GetError() + ")", DECODE_AUDIO);
        return nullptr;
    }
    auto buffer = std::make_shared<AudioBuffer>();
    const double bytesPerFrame = double(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (bytesPerFrame > 0 && frequency > 0)
        buffer->durationMs = double(chunk->alen) / bytesPerFrame * 1000.0 / frequency;
    if (buffer->durationMs > media::MAX_SOUND_SECONDS * 1000) {
        // Other formats are only known by their decoded length.
        Mix_FreeChunk(chunk);
        Log::info(tooLong, DECODE_AUDIO);
        return nullptr;
    }
    buffer->native = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
    return buffer;
}

std::shared_ptr<FontFace> SdlDecoders::loadFont(const std::string& path) { return SdlFontFace::load(path); }

}  // namespace platform::sdl
