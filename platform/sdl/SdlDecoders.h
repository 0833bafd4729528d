#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/app/Backend.h"

namespace platform::sdl {

// PNG pictures through SDL_image's PNG loader, Ogg Vorbis sounds through libvorbisfile into
// SDL_mixer chunks, TrueType fonts through SDL_ttf. Nothing else is decoded: a file in another
// format is refused by its first bytes, with a line saying so, before any decoder sees it.
//
// A PNG's size is read from its header at once; its pixels are decoded from the file only
// when first asked for (the renderer asks when the picture is first drawn, and releases them
// once its texture exists), so memory follows what is on screen rather than every picture
// the game loaded. A PNG whose header or chunks are damaged, or whose header claims more than
// media::MAX_PICTURE_SIDE a side, gives null at once, so the asset layer reports it; a file
// that still fails to decode later gives empty pixels (drawn as nothing).
class SdlDecoders : public Decoders {
public:
    SdlDecoders();
    SdlDecoders(const SdlDecoders&) = delete;
    SdlDecoders& operator=(const SdlDecoders&) = delete;

    std::shared_ptr<Image> decodeImage(const MediaFile& file) override;
    // Decoded whole to the mixer's format, on any thread, taking no lock of the mixer. Without
    // open audio: a buffer that plays nothing. Null for a file that is not Ogg Vorbis, is
    // damaged, or is longer than media::MAX_SOUND_SECONDS (memory never holds more than that).
    // Sounds together stay within media::SOUND_BUDGET_BYTES: one that would go past it is
    // refused, as a too-long one is.
    std::shared_ptr<AudioBuffer> decodeAudio(const MediaFile& file) override;
    std::shared_ptr<FontFace> loadFont(const MediaFile& file) override;
};

}  // namespace platform::sdl
