#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

// What a picture or sound file claims about itself, read before anything is decoded, so that
// a damaged or hostile file is refused before it costs memory. Plain C++: the SDL decoders
// and the test fakes read headers through the same code with the same limits.
namespace platform::media {

// No picture of any set is larger than 1920 × 1080; a side past this is a damaged or hostile
// file, not art (decoding 16384² alone takes gigabytes).
inline constexpr int MAX_PICTURE_SIDE = 4096;

// The real songs are well under five minutes; a longer sound would hold hundreds of
// megabytes decoded.
inline constexpr double MAX_SOUND_SECONDS = 6 * 60;

struct PngHeader {
    bool png = false;                         // the file starts with the PNG signature
    std::optional<std::pair<int, int>> size;  // width and height, when IHDR is intact and within the cap
};

// Signature, IHDR length and name, 13 bytes of IHDR, its CRC.
inline constexpr std::size_t PNG_HEADER_BYTES = 33;

// The signature and the IHDR chunk (its CRC included); reads PNG_HEADER_BYTES at most.
PngHeader readPngHeader(const std::string& path);
// The same from a file's first bytes (size of them, fewer when the file is shorter).
PngHeader readPngHeader(const unsigned char* bytes, std::size_t size);

// Whether a PNG's chunks are all there and whole: IHDR first, at least one IDAT, IEND last,
// every length inside the file and every critical chunk's CRC right. Catches a truncated or
// overwritten file without decoding it.
bool pngChunksIntact(const std::string& path);

// For an Ogg Vorbis or Ogg Opus file: the most seconds of sound its packets can decode to,
// counted from the page headers (every packet yields at most half a long block). Nothing
// when the file is not Ogg or its codec is neither. Reads the file once, holds little.
std::optional<double> oggMaxSeconds(const std::string& path);

}  // namespace platform::media
