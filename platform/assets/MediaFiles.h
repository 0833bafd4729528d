#pragma once

#include <cstddef>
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

// What libvorbis builds from an Ogg Vorbis file's setup header before it decodes a sample, kept
// to what an encoder writes. libvorbis's stock books, measured for 1 to 8 channels at 8 to
// 192 kHz and every quality and bit rate: at most 49 books, 6561 entries in a book, 49 lookup
// values, 6561 × 8 entries × dimensions, and setup headers of at most 11049 bytes.
//
// A book's entries: libvorbis sorts the codewords of a book on the stack (12 bytes an entry,
// vorbis_book_init_decode), so 2^20 entries overflow an 8 MB stack. 32768 put 384 KB there.
inline constexpr std::size_t MAX_VORBIS_BOOK_ENTRIES = 32768;
// The values a book's lookup lists (the lattice of lookup type 1, or one per entry and
// dimension for type 2): 80 times the stock books' largest list.
inline constexpr std::size_t MAX_VORBIS_LOOKUP_VALUES = 4096;
// Entries × dimensions of a book with a lookup: the table of floats libvorbis unpacks (1 MB at
// this cap), five times the stock books' largest.
inline constexpr std::size_t MAX_VORBIS_LOOKUP_TABLE = 262144;
// The books of a setup header (the format allows 256; their tables add up).
inline constexpr std::size_t MAX_VORBIS_BOOKS = 128;
// Any one of the three header packets: vorbisfile holds each whole. Six times the stock
// setup headers' largest; the game's comments are a title.
inline constexpr std::size_t MAX_VORBIS_HEADER_BYTES = 65536;

// Why an Ogg Vorbis file is refused before libvorbis reads its headers, or nothing when they are
// within the limits above. Takes the whole file: puts the three header packets of its first
// stream together as libogg does (over pages, past pages of other streams and bytes between
// pages) and walks the codebooks of the setup header. What else libvorbis puts on the stack
// while it decodes is bounded by the format itself: a residue's partition by the block size
// (at most 4096 samples), the per-channel lists by 255 channels. The reason is short, for a log
// line: "declares a codebook of 1048576 entries".
std::optional<std::string> vorbisSetupRefusal(const unsigned char* bytes, std::size_t size);

}  // namespace platform::media
