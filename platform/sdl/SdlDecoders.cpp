#include "platform/sdl/SdlDecoders.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/assets/MediaFiles.h"
#include "platform/sdl/PngDecoder.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SdlText.h"
#include "platform/sys/Log.h"
#include "platform/sys/Sys.h"
#include "platform/sys/WorkerThread.h"

namespace platform::sdl {

namespace {

using media::MAX_PICTURE_SIDE;

const LogPosition DECODE_IMAGE{"SdlDecoders", "decodeImage"};
const LogPosition DECODE_AUDIO{"SdlDecoders", "decodeAudio"};

// The file's bytes through the door; a refusal is said on a line of its own.
std::shared_ptr<const Bytes> readFile(const MediaFile& file, FileKind kind, const LogPosition& where) {
    FileRead read = file.read(kind);
    if (read.refusal != FileRefusal::None) Log::info("\"" + file.name + "\" " + read.refusalText(), where);
    return std::move(read.bytes);
}

}  // namespace

namespace {

// The picture's pixels as RGBA rows, read again through the door; empty when it does not
// decode to the expected size (the file may have changed since its size was read).
std::vector<std::uint8_t> decodePixels(const MediaFile& file, int width, int height) {
    const auto bytes = readFile(file, FileKind::Picture, DECODE_IMAGE);
    if (!bytes) return {};
    std::string why;
    auto pixels = decodePng(bytes->data(), bytes->size(), width, height, &why);
    if (pixels.empty()) Log::info("\"" + file.name + "\" does not decode (" + why + ")", DECODE_IMAGE);
    return pixels;
}

}  // namespace

std::shared_ptr<Image> SdlDecoders::decodeImage(const MediaFile& file) {
    const auto bytes = readFile(file, FileKind::Picture, DECODE_IMAGE);
    if (!bytes) return nullptr;
    const std::string& path = file.name;
    const media::PngHeader png = media::readPngHeader(bytes->data(), bytes->size());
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
    if (!media::pngChunksIntact(bytes->data(), bytes->size())) {
        Log::info("\"" + path + "\" is cut short or damaged", DECODE_IMAGE);
        return nullptr;
    }
    // The bytes are not kept: the pixels are made from the file again when asked for (on the
    // worker), and again after a release.
    const int width = png.size->first;
    const int height = png.size->second;
    return std::make_shared<Image>(width, height,
                                   Image::Loader([file, width, height] { return decodePixels(file, width, height); }));
}

namespace {

// Picture files larger than this are read and decoded one at a time, a picture needed now
// before one made ready ahead: every thread of the work at one would hold its whole file beside
// its pixels, outside the pictures' budget.
constexpr std::int64_t LARGE_PICTURE_FILE_BYTES = std::int64_t(8) << 20;

struct LargeFiles {
    std::mutex mutex;
    std::condition_variable free;
    bool busy = false;
    int neededWaiting = 0;
};

LargeFiles& largeFiles() {
    static LargeFiles files;
    return files;
}

// Holds the one place for a large file being decoded, when the file is one.
class LargeFilePlace {
public:
    explicit LargeFilePlace(const MediaFile& file) {
        const auto identity = file.identity();
        held_ = identity && identity->size > LARGE_PICTURE_FILE_BYTES;
        if (!held_) return;
        const bool needed = WorkerThread::runningFirst();
        LargeFiles& files = largeFiles();
        std::unique_lock lock(files.mutex);
        if (needed) ++files.neededWaiting;
        files.free.wait(lock, [&] { return !files.busy && (needed || files.neededWaiting == 0); });
        if (needed) --files.neededWaiting;
        files.busy = true;
    }
    ~LargeFilePlace() {
        if (!held_) return;
        LargeFiles& files = largeFiles();
        {
            std::lock_guard lock(files.mutex);
            files.busy = false;
        }
        files.free.notify_all();
    }
    LargeFilePlace(const LargeFilePlace&) = delete;
    LargeFilePlace& operator=(const LargeFilePlace&) = delete;

private:
    bool held_ = false;
};

}  // namespace

DecodedPicture SdlDecoders::decodePicture(const MediaFile& file, const Image::Reserve& reserve) {
    DecodedPicture picture;
    const LargeFilePlace place(file);
    // A refusal by the door is said by readFile, as each cause below is said here.
    const auto bytes = readFile(file, FileKind::Picture, DECODE_IMAGE);
    if (!bytes) {
        picture.failure = "is missing, unreadable, not a regular file or refused";
        return picture;
    }
    // Said as each cause is found, and the picture handed back without pixels.
    auto refused = [&](std::string why) {
        picture.failure = std::move(why);
        picture.pixels.clear();
        Log::info("\"" + file.name + "\" " + picture.failure, DECODE_IMAGE);
        return picture;
    };
    const media::PngHeader png = media::readPngHeader(bytes->data(), bytes->size());
    if (!png.png) return refused("is not a PNG picture");
    if (!png.size)
        return refused("is refused: its PNG header is damaged or claims more than " + std::to_string(MAX_PICTURE_SIDE) +
                       " x " + std::to_string(MAX_PICTURE_SIDE) + " pixels");
    picture.width = png.size->first;
    picture.height = png.size->second;
    // Room first: a picture that cannot have it now is not checked through all its chunks first.
    if (!reserve(picture.width, picture.height)) {
        picture.noRoom = true;
        return picture;
    }
    if (!media::pngChunksIntact(bytes->data(), bytes->size())) return refused("is cut short or damaged");
    std::string why;
    picture.pixels = decodePng(bytes->data(), bytes->size(), picture.width, picture.height, &why);
    if (picture.pixels.empty()) return refused("does not decode (" + why + ")");
    return picture;
}

namespace {

// The mixer's format, as opened.
struct MixerFormat {
    int rate = 0;
    SDL_AudioFormat format = 0;
    int channels = 0;
    std::size_t frameBytes() const { return std::size_t(SDL_AUDIO_BITSIZE(format) / 8) * std::size_t(channels); }
};

// What vorbisfile reads from: the file's bytes in memory.
struct Source {
    const Bytes& bytes;
    std::size_t at = 0;

    static std::size_t read(void* to, std::size_t size, std::size_t count, void* self) {
        auto* source = static_cast<Source*>(self);
        const std::size_t got = std::min(size * count, source->bytes.size() - source->at);
        std::memcpy(to, source->bytes.data() + source->at, got);
        source->at += got;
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

// Why a decode stopped short.
enum class Stop { None, TooLong, OverBudget, Failed };

// Why a sound is refused; its words for the log are made in one place (text()).
struct SoundRefusal {
    enum class Kind { NotOgg, NotVorbis, Damaged, Headers, TooLong, OverBudget, Unplayable, DoesNotDecode, Silent };
    Kind kind;
    std::optional<media::VorbisRefusal> headers;  // Headers: what in them
    int channels = 0;                             // Unplayable: the format
    long rate = 0;
    std::string detail;  // DoesNotDecode: the decoder's own words

    explicit SoundRefusal(Kind k) : kind(k) {}
    explicit SoundRefusal(const media::VorbisRefusal& inHeaders) : kind(Kind::Headers), headers(inHeaders) {}
    static SoundRefusal unplayable(int channels, long rate) {
        SoundRefusal refusal(Kind::Unplayable);
        refusal.channels = channels;
        refusal.rate = rate;
        return refusal;
    }
    static SoundRefusal undecodable(std::string words) {
        SoundRefusal refusal(Kind::DoesNotDecode);
        refusal.detail = std::move(words);
        return refusal;
    }

    std::string text(const SoundBudget& budget) const {
        switch (kind) {
            case Kind::NotOgg:
                return "is not an Ogg sound";
            case Kind::NotVorbis:
                return "is not Ogg Vorbis";
            case Kind::Damaged:
                return "is cut short or damaged";
            case Kind::Headers:
                return headers ? headers->text() : "has damaged Vorbis headers";
            case Kind::TooLong:
                return "is longer than " + std::to_string(int(media::MAX_SOUND_SECONDS / 60)) + " minutes";
            case Kind::OverBudget:
                return "would take the sounds past their memory budget of " + std::to_string(budget.bytes() >> 20) +
                       " MB";
            case Kind::Unplayable:
                return "has an unplayable format (" + std::to_string(channels) +
                       (channels == 1 ? " channel at " : " channels at ") + std::to_string(rate) + " Hz)";
            case Kind::DoesNotDecode:
                return "does not decode (" + detail + ")";
            case Kind::Silent:
                return "does not decode (it holds no sound)";
        }
        return {};
    }
};

SoundRefusal refusalOf(Stop stop) {
    switch (stop) {
        case Stop::TooLong:
            return SoundRefusal(SoundRefusal::Kind::TooLong);
        case Stop::OverBudget:
            return SoundRefusal(SoundRefusal::Kind::OverBudget);
        case Stop::None:
        case Stop::Failed:
            break;
    }
    return SoundRefusal::undecodable(SDL_GetError());
}

// Samples in the mixer's format, in memory that SDL_mixer's chunk takes over. It grows by
// doubling, but never past the cap nor past what the sound budget has left: both are checked
// before anything is added. What it holds is charged to the budget until the samples are freed.
class SampleBuffer {
public:
    SampleBuffer(std::size_t cap, SoundBudget& budget) : cap_(cap), budget_(budget) {}
    ~SampleBuffer() {
        SDL_free(data_);
        budget_.give(capacity_);
    }
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    // Stop::None when the bytes fit (nothing is added otherwise).
    Stop reserveMore(std::size_t bytes) {
        if (bytes > cap_ - size_) return Stop::TooLong;
        if (size_ + bytes <= capacity_) return Stop::None;
        std::size_t grown = std::min(cap_, std::max(size_ + bytes, std::max<std::size_t>(capacity_ * 2, 1 << 18)));
        // Near the budget's end, no more than is needed.
        if (!budget_.take(grown - capacity_)) {
            grown = size_ + bytes;
            if (!budget_.take(grown - capacity_)) return Stop::OverBudget;
        }
        void* moved = SDL_realloc(data_, grown);
        if (!moved) {
            budget_.give(grown - capacity_);
            return Stop::Failed;
        }
        data_ = static_cast<Uint8*>(moved);
        capacity_ = grown;
        return Stop::None;
    }
    Uint8* end() { return data_ + size_; }
    void added(std::size_t bytes) { size_ += bytes; }
    void drop(std::size_t bytes) { size_ -= std::min(bytes, size_); }
    std::size_t size() const { return size_; }
    // The bytes, trimmed near their size; the buffer lets go of them. What they take stays
    // charged to the budget (`charged`) until the caller gives it back.
    Uint8* release(std::size_t& charged) {
        // Trimmed only when much is left over: a trim may copy the samples (held twice meanwhile).
        if (capacity_ - size_ > capacity_ / 8) {
            if (void* trimmed = SDL_realloc(data_, size_)) {
                data_ = static_cast<Uint8*>(trimmed);
                budget_.give(capacity_ - size_);
                capacity_ = size_;
            }
        }
        Uint8* bytes = data_;
        charged = capacity_;
        data_ = nullptr;
        size_ = capacity_ = 0;
        return bytes;
    }

private:
    std::size_t cap_;
    SoundBudget& budget_;
    Uint8* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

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
            if (const Stop stop = out.reserveMore(std::size_t(available)); stop != Stop::None) return stop;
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

// Why an Ogg file is no sound for the game, told by its first page and by the length its last
// page claims (given in `claimed`); nothing when it may be decoded. An honest file tells its
// length on its last page: one that tells more than the limit is refused at once. One that
// tells less is still held to the limit as it decodes.
std::optional<SoundRefusal> oggRefusal(const Bytes& bytes, std::optional<double>& claimed) {
    using Kind = SoundRefusal::Kind;
    const std::size_t headSize = std::min(bytes.size(), media::OGG_MAX_PAGE_BYTES);
    // The game's sounds are all Ogg Vorbis, told by the first page; SDL_mixer's own decoders
    // are never asked (each has its own ways to run for hours or take gigabytes).
    switch (media::oggContent(bytes.data(), headSize)) {
        case media::OggContent::NotOgg:
            return SoundRefusal(Kind::NotOgg);
        case media::OggContent::OtherCodec:
            return SoundRefusal(Kind::NotVorbis);
        case media::OggContent::Damaged:
            return SoundRefusal(Kind::Damaged);
        case media::OggContent::Vorbis:
            break;
    }
    // Sizes its setup header declares are checked before libvorbis builds anything from them.
    if (auto why = media::vorbisSetupRefusal(bytes.data(), bytes.size())) return SoundRefusal(*why);
    const std::size_t tailSize = std::min(bytes.size(), media::OGG_MAX_PAGE_BYTES);
    claimed = media::vorbisClaimedSeconds(bytes.data(), headSize, bytes.data() + bytes.size() - tailSize, tailSize);
    if (claimed && *claimed > media::MAX_SOUND_SECONDS) return SoundRefusal(Kind::TooLong);
    return std::nullopt;
}

// Decodes the opened stream into `out`, link after link, each through a converter of its
// format; why not, when it stopped short.
std::optional<SoundRefusal> decodeLinks(OggVorbis_File& vorbis, const MixerFormat& mixer, SampleBuffer& out) {
    auto failed = [](std::string why) { return SoundRefusal::undecodable(std::move(why)); };
    std::optional<Converter> converter;
    std::array<char, 16384> pcm{};
    for (;;) {
        int link = 0;
        const long got =
            ov_read(&vorbis, pcm.data(), int(pcm.size()), SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &link);
        if (got == OV_HOLE) continue;  // pages lost in the middle: the sound goes on after them
        if (got < 0) return failed(vorbisError(got));
        if (got == 0) break;
        // The first link, or a chained one in another format: a converter for its format.
        const vorbis_info* info = ov_info(&vorbis, -1);
        if (!info) return failed("no Vorbis data");
        if (!converter || info->channels != converter->channels() || info->rate != converter->rate()) {
            if (info->channels < 1 || info->channels > media::MAX_SOUND_CHANNELS ||
                info->rate < media::MIN_SOUND_RATE || info->rate > media::MAX_SOUND_RATE) {
                return SoundRefusal::unplayable(info->channels, info->rate);
            }
            if (converter) {
                if (const Stop stop = converter->finish(out); stop != Stop::None) return refusalOf(stop);
            }
            converter.emplace(info->channels, info->rate, mixer);
            if (!converter->ready()) return failed(SDL_GetError());
        }
        if (const Stop stop = converter->put(pcm.data(), std::size_t(got), out); stop != Stop::None)
            return refusalOf(stop);
    }
    if (converter) {
        if (const Stop stop = converter->finish(out); stop != Stop::None) return refusalOf(stop);
    }
    return std::nullopt;
}

}  // namespace

bool SoundBudget::take(std::size_t bytes) {
    std::size_t held = held_.load();
    do {
        if (bytes > bytes_ - std::min(held, bytes_)) return false;
    } while (!held_.compare_exchange_weak(held, held + bytes));
    return true;
}

bool SoundBudget::hasRoom(std::size_t bytes) const { return bytes <= bytes_ - std::min(held_.load(), bytes_); }

std::shared_ptr<AudioBuffer> SdlDecoders::decodeAudio(const MediaFile& file) {
    using Kind = SoundRefusal::Kind;
    auto refuse = [&](const SoundRefusal& why) {
        Log::info("\"" + file.name + "\" " + why.text(*sounds_), DECODE_AUDIO);
        return nullptr;
    };
    const auto bytes = readFile(file, FileKind::Sound, DECODE_AUDIO);
    if (!bytes) return nullptr;
    std::optional<double> claimed;
    if (const auto refusal = oggRefusal(*bytes, claimed)) return refuse(*refusal);
    MixerFormat mixer;
    if (Mix_QuerySpec(&mixer.rate, &mixer.format, &mixer.channels) == 0 || mixer.frameBytes() == 0 || mixer.rate <= 0) {
        // No audio: the sound exists but plays nothing.
        return std::make_shared<AudioBuffer>();
    }
    // A file that tells a length past what the budget has left is refused without decoding it.
    if (claimed && !sounds_->hasRoom(std::size_t(*claimed * mixer.rate) * mixer.frameBytes()))
        return refuse(SoundRefusal(Kind::OverBudget));

    // Read as a stream, never seeked: vorbisfile then holds one link of a chained file at a
    // time, and reads the bytes once, front to back.
    Source source{*bytes};
    const ov_callbacks callbacks{&Source::read, nullptr, nullptr, nullptr};
    OggVorbis_File vorbis;
    if (const int opened = ov_open_callbacks(&source, &vorbis, nullptr, 0, callbacks); opened != 0)
        return refuse(SoundRefusal::undecodable(vorbisError(opened)));
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> opened(&vorbis, &ov_clear);

    // Decoded straight into the mixer's format, up to the longest sound there may be: what
    // the headers or the packets claim does not matter, memory stops at the cap.
    const std::size_t cap = std::size_t(media::MAX_SOUND_SECONDS) * std::size_t(mixer.rate) * mixer.frameBytes();
    SampleBuffer out(cap, *sounds_);
    if (claimed) {
        // Sized once from the length the file tells (and a little more for the converter's
        // rounding), so that an honest file is never held twice while its buffer grows.
        const std::size_t told = std::size_t(*claimed * mixer.rate) * mixer.frameBytes();
        if (out.reserveMore(std::min(cap, told + told / 100 + 4096)) == Stop::OverBudget)
            return refuse(SoundRefusal(Kind::OverBudget));
    }
    if (const auto stopped = decodeLinks(vorbis, mixer, out)) return refuse(*stopped);
    const std::size_t frames = out.size() / mixer.frameBytes();
    if (frames == 0) return refuse(SoundRefusal(Kind::Silent));

    // Handed to SDL_mixer as it is: the chunk points at the samples, and they are freed with it.
    const auto size = Uint32(frames * mixer.frameBytes());
    std::size_t charged = 0;
    Uint8* samples = out.release(charged);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples, size);
    if (!chunk) {
        SDL_free(samples);
        sounds_->give(charged);
        return refuse(SoundRefusal::undecodable(Mix_GetError()));
    }
    auto buffer = std::make_shared<AudioBuffer>();
    buffer->durationMs = double(frames) * 1000.0 / mixer.rate;
    buffer->native = std::shared_ptr<Mix_Chunk>(chunk, [samples, charged, budget = sounds_](Mix_Chunk* c) {
        Mix_FreeChunk(c);  // halts it where it plays, then frees the chunk but not the samples
        SDL_free(samples);
        budget->give(charged);
    });
    return buffer;
}

std::shared_ptr<FontFace> SdlDecoders::loadFont(const MediaFile& file, std::string_view sample) {
    return SdlFontFace::load(file, sample);
}

}  // namespace platform::sdl
