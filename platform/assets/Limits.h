#pragma once

#include <cstddef>

// Every limit the game puts on what it reads from outside, in one table. A file past its limit
// is damaged or hostile, not art: each figure leaves the game's own files a wide margin.
namespace platform::media {

// --- the manifest -----------------------------------------------------------------------------
// The real manifest is about 15 KB and two levels deep (a list of records). Far larger or
// deeper input is damage or an attack: read whole, it would cost gigabytes and seconds.
inline constexpr std::size_t MAX_MANIFEST_BYTES = 4 * 1024 * 1024;
inline constexpr int MAX_MANIFEST_DEPTH = 32;
// The real manifest has 169 records; far more is damage, and a reload that keeps adding ids
// would otherwise grow the catalogue without end, as entries are never removed.
inline constexpr std::size_t MAX_ASSET_RECORDS = 4096;
// Any other file read whole as data or text.
inline constexpr std::size_t MAX_DATA_BYTES = 4 * 1024 * 1024;

// --- the font ---------------------------------------------------------------------------------
// Real fonts are well under this (the game's is under 1 MB, large CJK faces some 20 MB).
inline constexpr std::size_t MAX_FONT_BYTES = 64 * 1024 * 1024;
// What real text faces keep within, in ems at the size they are probed at. Lato, DejaVu and the
// URW faces have lines of 1.0 to 1.25 em, advances up to 1.12 em and glyph boxes within 0.33 em
// below and 1.25 em beside the origin; the bounds leave more than twice that. A face far outside
// them lies about its size: a head.unitsPerEm of 16 where the outlines were drawn for 2048 makes
// every glyph 128 times larger, and one line of it takes hundreds of megabytes and seconds to
// draw. A line under half an em cuts its glyphs off or shrinks them past reading.
inline constexpr double MIN_FONT_LINE_EMS = 0.5;
inline constexpr double MAX_FONT_LINE_EMS = 3;
inline constexpr double MAX_FONT_GLYPH_EMS = 3;

// --- pictures ---------------------------------------------------------------------------------
// No picture of any set is larger than 1920 × 1080; a side past this is a damaged or hostile
// file, not art (decoding 16384² alone takes gigabytes).
inline constexpr int MAX_PICTURE_SIDE = 4096;
// The largest real picture file is under 200 KB; a 4096² picture of noise compresses to about
// 48 MB at worst, so nothing a decoder would take needs more.
inline constexpr std::size_t MAX_PICTURE_FILE_BYTES = 64 * 1024 * 1024;
// Decoded pictures together (textures and pixels waiting for one), in full screens of the
// set in use: every picture of a set takes about 19 of them (low 25 MiB, medium 66 MiB, high
// 149 MiB), so the whole set stays in memory with room to spare; past it the least recently
// shown are dropped and decoded again when needed.
inline constexpr std::size_t PICTURE_BUDGET_SCREENS = 24;
// The most memory libpng may take for one chunk it reads: no chunk the game reads comes near
// this (PLTE takes 768 bytes, tRNS 256).
inline constexpr std::size_t MAX_PNG_CHUNK_BYTES = 64 * 1024;
// Ancillary chunks libpng may keep: all but tRNS are skipped, so none should be kept at all.
inline constexpr unsigned MAX_PNG_KEPT_CHUNKS = 16;

// --- sounds -----------------------------------------------------------------------------------
// The real songs are well under five minutes; a longer sound would hold hundreds of
// megabytes decoded.
inline constexpr double MAX_SOUND_SECONDS = 6 * 60;
// Six minutes of Vorbis at its highest quality in stereo take some 25 MB. Past this a file is
// damaged or hostile.
inline constexpr std::size_t MAX_SOUND_FILE_BYTES = 32 * 1024 * 1024;
// What a sound may be: mono to 7.1, at the rates encoders offer.
inline constexpr int MAX_SOUND_CHANNELS = 8;
inline constexpr long MIN_SOUND_RATE = 8000;
inline constexpr long MAX_SOUND_RATE = 192000;
// Decoded sounds together. The game's 13 sounds last about 50 s in all: some 9 MB decoded
// at the mixer's 44.1 kHz stereo. The budget holds them and one song of the longest allowed length (64 MB)
// beside them, but not a set of sounds each just under its own limit (13 of them would take
// 900 MB): a sound that would go past it is refused, as a too-long one is.
inline constexpr std::size_t SOUND_BUDGET_BYTES = std::size_t(80) << 20;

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
// How far past the end of one page the next page of the headers is looked for, as
// libvorbisfile looks (its CHUNKSIZE): bytes that are no page, or claim to be one and fail
// their checksum, are passed over only that far.
inline constexpr std::size_t OGG_PAGE_SEARCH_BYTES = 65536;
// The bytes checksummed while the header packets are put together, whole pages and claimed ones
// alike. The three headers of a real file take a few pages, some 12 KB; past this the file is
// made of damage or of other streams' pages, and is refused before it costs more than a few
// milliseconds.
inline constexpr std::size_t MAX_OGG_HEADER_CHECKSUM_BYTES = 4 * 1024 * 1024;

}  // namespace platform::media
