#pragma once

// TrueType files with one metric changed, for the tests of fonts that lie about their size.
// Each takes a whole font file's bytes and gives the bytes of the changed file, with the
// table's checksum and the file's checksum adjustment set again, as a strict loader checks.

#include <cstdint>
#include <string>

namespace sdltest {

// The font with head.unitsPerEm set: a small value makes every glyph and line that many times
// larger than the outlines were drawn for (16 instead of 2048 is 128 times).
std::string fontWithUnitsPerEm(std::string ttf, std::uint16_t unitsPerEm);

// The font with its line's ascender and descender set (font units): in hhea, and in OS/2 as the
// typographic and the Windows ones.
std::string fontWithLineMetrics(std::string ttf, std::int16_t ascender, std::int16_t descender);

// The font with every glyph's advance in hmtx set (font units), and hhea.advanceWidthMax with it.
std::string fontWithAdvances(std::string ttf, std::uint16_t advance);

// The font's head.unitsPerEm, hhea.ascender and hhea.descender as the file has them.
struct FontUnits {
    std::uint16_t unitsPerEm = 0;
    std::int16_t ascender = 0;
    std::int16_t descender = 0;
};
FontUnits fontUnits(const std::string& ttf);

}  // namespace sdltest
