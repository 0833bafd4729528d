#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/app/Backend.h"

namespace platform::sdl {

// Decoded sounds together, held to a number of bytes (media::SOUND_BUDGET_BYTES in the game):
// every sound's samples hold their share from the moment their buffer grows until they are
// freed, so a sound that would go past it is refused. Shared by the decoders and every sound
// they made, which may outlive them. Safe on any thread.
class SoundBudget {
public:
    explicit SoundBudget(std::size_t bytes) : bytes_(bytes) {}
    SoundBudget(const SoundBudget&) = delete;
    SoundBudget& operator=(const SoundBudget&) = delete;

    // Takes `bytes` if they fit in what is left; false (nothing taken) if not.
    bool take(std::size_t bytes);
    void give(std::size_t bytes) { held_ -= bytes; }
    bool hasRoom(std::size_t bytes) const;
    std::size_t bytes() const { return bytes_; }
    std::size_t held() const { return held_.load(); }

private:
    const std::size_t bytes_;
    std::atomic<std::size_t> held_{0};
};

// PNG pictures through libpng (decodePng), Ogg Vorbis sounds through libvorbisfile into
// SDL_mixer chunks, TrueType fonts through SDL_ttf. Every file comes in through its MediaFile
// (the door), whole, in memory. Nothing else is decoded: a file in another format is refused
// by its first bytes, with a line saying so, before any decoder sees it.
//
// A PNG's size is read from its header at once; its pixels are decoded from the file (read
// again) only when asked for, on the background work, and released once a texture has them,
// so memory follows what is shown rather than every picture the game loaded. A PNG whose
// header or chunks are damaged, or whose header claims more than media::MAX_PICTURE_SIDE a
// side, gives null at once, so the asset layer reports it; a file that still fails to decode
// later gives empty pixels (drawn as nothing).
class SdlDecoders : public Decoders {
public:
    explicit SdlDecoders(std::shared_ptr<SoundBudget> sounds) : sounds_(std::move(sounds)) {}
    SdlDecoders(const SdlDecoders&) = delete;
    SdlDecoders& operator=(const SdlDecoders&) = delete;

    std::shared_ptr<Image> decodeImage(const MediaFile& file) override;
    // One read of the file: the same checks as decodeImage, then the pixels from the same bytes.
    // Every failure comes back with its cause rather than a line of its own.
    DecodedPicture decodePicture(const MediaFile& file, const Image::Reserve& reserve) override;
    // Decoded whole to the mixer's format, on any thread, taking no lock of the mixer. Without
    // open audio: a buffer that plays nothing. Null for a file that is not Ogg Vorbis, is
    // damaged, or is longer than media::MAX_SOUND_SECONDS (memory never holds more than that).
    // Sounds together stay within the budget given: one that would go past it is refused, as a
    // too-long one is.
    std::shared_ptr<AudioBuffer> decodeAudio(const MediaFile& file) override;
    // The face made from the file's bytes, read once through its door (SdlFontFace::load).
    std::shared_ptr<FontFace> loadFont(const MediaFile& file, std::string_view sample) override;

private:
    std::shared_ptr<SoundBudget> sounds_;
};

}  // namespace platform::sdl
