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

}  // namespace platform::media
