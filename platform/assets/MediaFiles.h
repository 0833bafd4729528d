#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/assets/Limits.h"

// What a picture or sound file claims about itself, read before anything is decoded, so that
// a damaged or hostile file is refused before it costs memory. Plain C++: the SDL decoders
// and the test fakes read headers through the same code with the same limits.
namespace platform::media {

struct PngHeader {
    bool png = false;                         // the file starts with the PNG signature
    std::optional<std::pair<int, int>> size;  // width and height, when IHDR is intact and within the cap
};

// Signature, IHDR length and name, 13 bytes of IHDR, its CRC.
inline constexpr std::size_t PNG_HEADER_BYTES = 33;

// The signature and the IHDR chunk (its CRC included), from a file's first bytes (size of
// them, fewer when the file is shorter); reads PNG_HEADER_BYTES at most.
PngHeader readPngHeader(const unsigned char* bytes, std::size_t size);

// Whether a PNG's chunks are all there and whole: IHDR first, at least one IDAT, IEND last,
// every length inside the file and every critical chunk's CRC right. Catches a truncated or
// overwritten file without decoding it.
bool pngChunksIntact(const unsigned char* bytes, std::size_t size);

// What an Ogg file carries, by its first page.
enum class OggContent {
    NotOgg,      // no "OggS" at the start
    Damaged,     // the first page is cut short or fails its CRC, or starts no stream
    Vorbis,      // the first packet is a Vorbis identification header
    OtherCodec,  // a whole first page of some other codec (Opus, FLAC, Speex, ...)
};

// The most bytes a page takes: its header, 255 lacing values and 255 segments of 255 bytes.
inline constexpr std::size_t OGG_MAX_PAGE_BYTES = 27 + 255 + 255 * 255;

// From a file's first bytes (OGG_MAX_PAGE_BYTES of them, fewer when the file is shorter).
OggContent oggContent(const unsigned char* bytes, std::size_t size);

// How long an Ogg Vorbis file says it is: the granule position (its count of samples) of the
// last whole page of its first stream within `tail`, the file's last bytes (OGG_MAX_PAGE_BYTES
// of them hold at least one page), at the rate of its identification header in `head`, the
// first bytes. Nothing when `head` is no Ogg Vorbis or `tail` has no such page. Only a claim,
// but one every encoder makes exactly: a file may still decode to more than it says.
std::optional<double> vorbisClaimedSeconds(const unsigned char* head, std::size_t headSize, const unsigned char* tail,
                                           std::size_t tailSize);

// Why an Ogg Vorbis file's headers are refused.
struct VorbisRefusal {
    enum class Kind {
        NotVorbis,
        HeadersCutShort,
        HeadersDamaged,
        HeadersTooFarApart,  // past MAX_OGG_HEADER_CHECKSUM_BYTES of pages, whole or claimed
        HeaderTooLarge,      // a header packet past MAX_VORBIS_HEADER_BYTES
        TooManyBooks,
        BookTooLarge,
        LookupTableTooLarge,
        LookupTooLarge,
    };
    Kind kind;
    std::uint64_t declared = 0;  // what the file declares, for the last three kinds and TooManyBooks

    // Short, for a log line about the file: "declares a codebook of 1048576 entries".
    std::string text() const;
};

// Why an Ogg Vorbis file is refused before libvorbis reads its headers, or nothing when they are
// within the limits (platform/assets/Limits.h). Takes the whole file: puts the three header
// packets of its first stream together as libogg does (over pages, past pages of other streams
// and bytes between pages, which are looked through only as far as libvorbisfile looks) and
// walks the codebooks of the setup header. What else libvorbis puts on the stack while it
// decodes is bounded by the format itself: a residue's partition by the block size (at most
// 4096 samples), the per-channel lists by 255 channels. Any file is judged in a few
// milliseconds: both the search for pages and the bytes checksummed are bounded.
std::optional<VorbisRefusal> vorbisSetupRefusal(const unsigned char* bytes, std::size_t size);

}  // namespace platform::media
