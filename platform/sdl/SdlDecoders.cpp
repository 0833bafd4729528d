#include "platform/sdl/SdlDecoders.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/assets/MediaFiles.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SdlText.h"
#include "platform/sys/Log.h"
#include "platform/sys/Sys.h"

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
    // The PNG loader alone: whatever the file has become, no other loader of SDL_image runs.
    SurfaceHandle loaded{IMG_LoadPNG_RW(file)};
    SDL_RWclose(file);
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
        // The game's pictures are all PNG. Nothing else reaches a decoder: each other format
        // has its own ways to cost gigabytes before its size could be judged.
        Log::info("\"" + path + "\" is not a PNG picture", DECODE_IMAGE);
        return nullptr;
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

namespace {

// The mixer's format, as opened.
struct MixerFormat {
    int rate = 0;
    SDL_AudioFormat format = 0;
    int channels = 0;
    std::size_t frameBytes() const { return std::size_t(SDL_AUDIO_BITSIZE(format) / 8) * std::size_t(channels); }
};

// A regular file, opened without waiting (a FIFO put in its place would block the open).
std::FILE* openRegularFile(const std::string& path) {
    const int fd = Sys::openRegularFile(path);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) ::close(fd);
    return file;
}

// What vorbisfile reads from: the open file, up to media::MAX_SOUND_FILE_BYTES.
struct Source {
    std::FILE* file;
    std::size_t left = media::MAX_SOUND_FILE_BYTES;
    bool tooLarge = false;  // the file went on past the limit

    static std::size_t read(void* to, std::size_t size, std::size_t count, void* self) {
        auto* source = static_cast<Source*>(self);
        const std::size_t wanted = size * count;
        const std::size_t got = std::fread(to, 1, std::min(wanted, source->left), source->file);
        source->left -= got;
        if (source->left == 0 && got < wanted && std::fgetc(source->file) != EOF) source->tooLarge = true;
        return got;
    }
};

std::string vorbisError(long code) {
    switch (code) {
        case OV_EREAD:
            return "the file cannot be read";
        case OV_ENOTVORBIS:
            return "no Vorbis data";
        case OV_EVERSION:
            return "an unknown Vorbis version";
        case OV_EBADHEADER:
            return "a damaged Vorbis header";
        case OV_ENOTAUDIO:
            return "no audio in it";
        case OV_EBADPACKET:
            return "a damaged packet";
        case OV_EBADLINK:
            return "a damaged stream";
        case OV_EIMPL:
            return "a feature the decoder lacks";
        default:
            return "Vorbis error " + std::to_string(code);
    }
}

// Samples in the mixer's format, in memory that SDL_mixer's chunk takes over. It grows by
// doubling, but never past the cap: the cap is checked before anything is added.
class SampleBuffer {
public:
    explicit SampleBuffer(std::size_t cap) : cap_(cap) {}
    ~SampleBuffer() { SDL_free(data_); }
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    // False when the bytes would not fit under the cap (nothing is added then) or no memory.
    bool reserveMore(std::size_t bytes) {
        if (bytes > cap_ - size_) return false;
        if (size_ + bytes <= capacity_) return true;
        const std::size_t grown =
            std::min(cap_, std::max(size_ + bytes, std::max<std::size_t>(capacity_ * 2, 1 << 18)));
        void* moved = SDL_realloc(data_, grown);
        if (!moved) return false;
        data_ = static_cast<Uint8*>(moved);
        capacity_ = grown;
        return true;
    }
    Uint8* end() { return data_ + size_; }
    void added(std::size_t bytes) { size_ += bytes; }
    void drop(std::size_t bytes) { size_ -= std::min(bytes, size_); }
    std::size_t size() const { return size_; }
    // The bytes, trimmed to their size; the buffer lets go of them.
    Uint8* release() {
        if (size_ < capacity_) {
            if (void* trimmed = SDL_realloc(data_, size_)) data_ = static_cast<Uint8*>(trimmed);
        }
        Uint8* bytes = data_;
        data_ = nullptr;
        size_ = capacity_ = 0;
        return bytes;
    }

private:
    std::size_t cap_;
    Uint8* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Why a decode stopped short.
enum class Stop { None, TooLong, Failed };

// One link's samples into the mixer's format, through SDL's converter. The converter keeps the
// last frames of a resampled stream back even when flushed, so a link's end is pushed out with
// silence and then cut to the length its frames make at the mixer's rate.
class Converter {
public:
    Converter(int channels, long rate, const MixerFormat& mixer)
        : stream_(SDL_NewAudioStream(AUDIO_S16SYS, Uint8(channels), int(rate), mixer.format, Uint8(mixer.channels),
                                     mixer.rate),
                  &SDL_FreeAudioStream),
          channels_(channels),
          rate_(rate),
          mixer_(mixer) {}

    bool ready() const { return stream_ != nullptr; }
    int channels() const { return channels_; }
    long rate() const { return rate_; }

    // Frames of 16-bit samples in the link's format.
    Stop put(const char* pcm, std::size_t bytes, SampleBuffer& out) {
        frames_ += bytes / (2 * std::size_t(channels_));
        if (SDL_AudioStreamPut(stream_.get(), pcm, int(bytes)) != 0) return Stop::Failed;
        return drain(out);
    }

    Stop finish(SampleBuffer& out) {
        const std::uint64_t expected =
            (frames_ * std::uint64_t(mixer_.rate) + std::uint64_t(rate_) / 2) / std::uint64_t(rate_);
        constexpr int PAD_FRAMES = 1024;
        const std::vector<char> silence(std::size_t(PAD_FRAMES) * 2 * std::size_t(channels_), 0);
        // A second of silence at most: the converter holds back far less.
        for (long padded = 0; made_ < expected && padded < rate_; padded += PAD_FRAMES) {
            if (SDL_AudioStreamPut(stream_.get(), silence.data(), int(silence.size())) != 0) return Stop::Failed;
            if (const Stop stop = drain(out); stop != Stop::None) return stop;
        }
        if (made_ > expected) out.drop((made_ - expected) * mixer_.frameBytes());
        return Stop::None;
    }

private:
    // Moves what the converter has ready into the buffer.
    Stop drain(SampleBuffer& out) {
        for (;;) {
            const int available = SDL_AudioStreamAvailable(stream_.get());
            if (available <= 0) return Stop::None;
            if (!out.reserveMore(std::size_t(available))) return Stop::TooLong;
            const int got = SDL_AudioStreamGet(stream_.get(), out.end(), available);
            if (got < 0) return Stop::Failed;
            if (got == 0) return Stop::None;
            out.added(std::size_t(got));
            made_ += std::size_t(got) / mixer_.frameBytes();
        }
    }

    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream_;
    int channels_;
    long rate_;
    MixerFormat mixer_;
    std::uint64_t frames_ = 0;  // put in
    std::uint64_t made_ = 0;    // come out
};

}  // namespace

std::shared_ptr<AudioBuffer> SdlDecoders::decodeAudio(const std::string& path) {
    if (!isFile(path)) return nullptr;
    auto refuse = [&](const std::string& why) {
        Log::info("\"" + path + "\" " + why, DECODE_AUDIO);
        return nullptr;
    };
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(openRegularFile(path), &std::fclose);
    if (!file) return nullptr;
    // The game's sounds are all Ogg Vorbis, told by the first page; SDL_mixer's own decoders
    // are never asked (each has its own ways to run for hours or take gigabytes).
    std::vector<unsigned char> head(media::OGG_MAX_PAGE_BYTES);
    head.resize(std::fread(head.data(), 1, head.size(), file.get()));
    switch (media::oggContent(head.data(), head.size())) {
        case media::OggContent::NotOgg:
            return refuse("is not an Ogg sound");
        case media::OggContent::OtherCodec:
            return refuse("is not Ogg Vorbis");
        case media::OggContent::Damaged:
            return refuse("is cut short or damaged");
        case media::OggContent::Vorbis:
            break;
    }
    MixerFormat mixer;
    if (Mix_QuerySpec(&mixer.rate, &mixer.format, &mixer.channels) == 0 || mixer.frameBytes() == 0 || mixer.rate <= 0) {
        // No audio: the sound exists but plays nothing.
        return std::make_shared<AudioBuffer>();
    }
    // An honest file tells its length on its last page: one that tells more than the limit is
    // refused at once. One that tells less is still held to the limit as it decodes.
    const std::string tooLong = "is longer than " + std::to_string(int(media::MAX_SOUND_SECONDS / 60)) + " minutes";
    struct stat status {};
    if (::fstat(::fileno(file.get()), &status) == 0 && status.st_size > 0) {
        const off_t from = std::max<off_t>(0, status.st_size - off_t(media::OGG_MAX_PAGE_BYTES));
        std::vector<unsigned char> tail(media::OGG_MAX_PAGE_BYTES);
        tail.resize(::fseeko(file.get(), from, SEEK_SET) == 0 ? std::fread(tail.data(), 1, tail.size(), file.get())
                                                              : 0);
        const auto claimed = media::vorbisClaimedSeconds(head.data(), head.size(), tail.data(), tail.size());
        if (claimed && *claimed > media::MAX_SOUND_SECONDS) return refuse(tooLong);
    }
    std::rewind(file.get());

    // Read as a stream, never seeked: vorbisfile then holds one link of a chained file at a
    // time, and reads the file once, front to back.
    Source source{file.get()};
    const ov_callbacks callbacks{&Source::read, nullptr, nullptr, nullptr};
    OggVorbis_File vorbis;
    if (const int opened = ov_open_callbacks(&source, &vorbis, nullptr, 0, callbacks); opened != 0)
        return refuse("does not decode (" + vorbisError(opened) + ")");
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> opened(&vorbis, &ov_clear);

    // Decoded straight into the mixer's format, up to the longest sound there may be: what
    // the headers or the packets claim does not matter, memory stops at the cap.
    SampleBuffer out(std::size_t(media::MAX_SOUND_SECONDS) * std::size_t(mixer.rate) * mixer.frameBytes());
    auto stopped = [&](Stop stop) {
        if (stop == Stop::TooLong) return refuse(tooLong);
        return refuse("does not decode (" + std::string(SDL_GetError()) + ")");
    };
    std::optional<Converter> converter;
    std::array<char, 16384> pcm{};
    for (;;) {
        int link = 0;
        const long got =
            ov_read(&vorbis, pcm.data(), int(pcm.size()), SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &link);
        if (got == OV_HOLE) continue;  // pages lost in the middle: the sound goes on after them
        if (got < 0) return refuse("does not decode (" + vorbisError(got) + ")");
        if (got == 0) break;
        // The first link, or a chained one in another format: a converter for its format.
        const vorbis_info* info = ov_info(&vorbis, -1);
        if (!info) return refuse("does not decode (no Vorbis data)");
        if (!converter || info->channels != converter->channels() || info->rate != converter->rate()) {
            if (info->channels < 1 || info->channels > media::MAX_SOUND_CHANNELS ||
                info->rate < media::MIN_SOUND_RATE || info->rate > media::MAX_SOUND_RATE) {
                return refuse("has an unplayable format (" + std::to_string(info->channels) +
                              (info->channels == 1 ? " channel at " : " channels at ") + std::to_string(info->rate) +
                              " Hz)");
            }
            if (converter) {
                if (const Stop stop = converter->finish(out); stop != Stop::None) return stopped(stop);
            }
            converter.emplace(info->channels, info->rate, mixer);
            if (!converter->ready()) return stopped(Stop::Failed);
        }
        if (const Stop stop = converter->put(pcm.data(), std::size_t(got), out); stop != Stop::None)
            return stopped(stop);
    }
    if (source.tooLarge) return refuse("is larger than " + std::to_string(media::MAX_SOUND_FILE_BYTES >> 20) + " MB");
    if (converter) {
        if (const Stop stop = converter->finish(out); stop != Stop::None) return stopped(stop);
    }
    const std::size_t frames = out.size() / mixer.frameBytes();
    if (frames == 0) return refuse("does not decode (it holds no sound)");

    // Handed to SDL_mixer as it is: the chunk points at the samples, and they are freed with it.
    const auto bytes = Uint32(frames * mixer.frameBytes());
    Uint8* samples = out.release();
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples, bytes);
    if (!chunk) {
        SDL_free(samples);
        return refuse("does not decode (" + std::string(Mix_GetError()) + ")");
    }
    auto buffer = std::make_shared<AudioBuffer>();
    buffer->durationMs = double(frames) * 1000.0 / mixer.rate;
    buffer->native = std::shared_ptr<Mix_Chunk>(chunk, [samples](Mix_Chunk* c) {
        Mix_FreeChunk(c);  // halts it where it plays, then frees the chunk but not the samples
        SDL_free(samples);
    });
    return buffer;
}

std::shared_ptr<FontFace> SdlDecoders::loadFont(const std::string& path) { return SdlFontFace::load(path); }

}  // namespace platform::sdl
