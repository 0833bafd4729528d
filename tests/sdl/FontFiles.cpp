/*
 * Edits single metrics inside a TrueType font's bytes and reads some of them back, keeping the
 * file's checksums consistent. table() finds a table through the directory at the start of the
 * file, and the read and write helpers access big-endian fields with bounds checks. Each public
 * function writes its new values and then calls resum() once for each table it changed. resum()
 * has to run after the edit, because it recomputes that table's checksum, then head's, then the
 * whole-file adjustment from the bytes as they now stand.
 */
#include "FontFiles.h"

#include <stdexcept>

namespace sdltest {

namespace {

// Big-endian fields, as every sfnt table stores them.
std::uint32_t read32(const std::string& b, std::size_t at) {
    // Throws rather than read past the end; both readers treat each byte as unsigned before
    // shifting it.
    if (at + 4 > b.size()) throw std::runtime_error("font cut short");
    return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint32_t(std::uint8_t(b[at + 3]));
}
std::uint16_t read16(const std::string& b, std::size_t at) {
    if (at + 2 > b.size()) throw std::runtime_error("font cut short");
    return std::uint16_t(std::uint8_t(b[at]) << 8 | std::uint8_t(b[at + 1]));
}
void write32(std::string& b, std::size_t at, std::uint32_t v) {
    // at() throws std::out_of_range for an offset past the end instead of growing the string.
    for (int i = 0; i < 4; ++i) b.at(at + i) = char(v >> (24 - 8 * i));
}
void write16(std::string& b, std::size_t at, std::uint16_t v) {
    b.at(at) = char(v >> 8);
    b.at(at + 1) = char(v);
}

struct Table {
    std::size_t record = 0;  // its entry in the table directory
    std::size_t offset = 0;
    std::size_t length = 0;
};

Table table(const std::string& ttf, const char (&tag)[5]) {
    // The table count is at offset 4 of the file header. Directory records start at 12 and are 16
    // bytes each: tag, checksum at +4, offset at +8, length at +12.
    const std::uint16_t count = read16(ttf, 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        if (ttf.compare(record, 4, tag, 4) == 0) {
            Table t{record, read32(ttf, record + 8), read32(ttf, record + 12)};
            // A table that reaches past the end of the file throws, so later reads and writes stay
            // inside it.
            if (t.offset + t.length > ttf.size()) throw std::runtime_error("table past the end");
            return t;
        }
    }
    throw std::runtime_error(std::string("no ") + tag + " table");
}

// The sum of big-endian 32-bit words, the last one padded with zeros.
std::uint32_t checksum(const std::string& b, std::size_t offset, std::size_t length) {
    std::uint32_t sum = 0;
    // Worked: the six bytes 01 02 03 04 05 06 sum to 0x01020304 + 0x05060000. The uint32 sum wraps
    // modulo 2^32.
    for (std::size_t i = 0; i < length; i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k) word = word << 8 | (i + k < length ? std::uint8_t(b[offset + i + k]) : 0);
        sum += word;
    }
    return sum;
}

// After a change to a table: its own checksum, then head.checkSumAdjustment for the whole file
// (computed with the adjustment at zero, as the format defines it).
void resum(std::string& ttf, const Table& changed) {
    // The changed table's record is updated first, because that record is part of the whole-file
    // sum taken at the end.
    write32(ttf, changed.record + 4, checksum(ttf, changed.offset, changed.length));
    const Table head = table(ttf, "head");
    // The adjustment is zeroed before both head's checksum and the file sum, so its old value
    // enters neither.
    write32(ttf, head.offset + 8, 0);
    write32(ttf, head.record + 4, checksum(ttf, head.offset, head.length));
    // The stored adjustment is the constant minus the file sum, so the file with it in place sums
    // to that constant.
    write32(ttf, head.offset + 8, 0xB1B0AFBAu - checksum(ttf, 0, ttf.size()));
}

}  // namespace

std::string fontWithUnitsPerEm(std::string ttf, std::uint16_t unitsPerEm) {
    const Table head = table(ttf, "head");
    write16(ttf, head.offset + 18, unitsPerEm);
    resum(ttf, head);
    return ttf;
}

std::string fontWithLineMetrics(std::string ttf, std::int16_t ascender, std::int16_t descender) {
    const Table hhea = table(ttf, "hhea");
    write16(ttf, hhea.offset + 4, std::uint16_t(ascender));
    write16(ttf, hhea.offset + 6, std::uint16_t(descender));
    resum(ttf, hhea);
    // OS/2 says the same three ways; which one a loader takes depends on its flags.
    const Table os2 = table(ttf, "OS/2");
    if (os2.length < 78) throw std::runtime_error("OS/2 table too short");
    write16(ttf, os2.offset + 68, std::uint16_t(ascender));
    write16(ttf, os2.offset + 70, std::uint16_t(descender));
    // The Windows pair is unsigned with the descent positive: ascender 900 and descender -200 give
    // 900 and 200. A negative ascender or a positive descender becomes 0.
    write16(ttf, os2.offset + 74, std::uint16_t(ascender > 0 ? ascender : 0));
    write16(ttf, os2.offset + 76, std::uint16_t(descender < 0 ? -std::int32_t(descender) : 0));
    resum(ttf, os2);
    return ttf;
}

std::string fontWithAdvances(std::string ttf, std::uint16_t advance) {
    const Table hhea = table(ttf, "hhea");
    const Table hmtx = table(ttf, "hmtx");
    write16(ttf, hhea.offset + 10, advance);
    // hhea gives the number of hmtx entries. Each entry is 4 bytes with the advance first, so only
    // the advances are overwritten.
    const std::uint16_t metrics = read16(ttf, hhea.offset + 34);
    if (std::size_t(metrics) * 4 > hmtx.length) throw std::runtime_error("hmtx shorter than hhea says");
    for (std::size_t i = 0; i < metrics; ++i) write16(ttf, hmtx.offset + 4 * i, advance);
    // Each resum recomputes the file adjustment, so the second one, after hmtx, is the value that
    // stands.
    resum(ttf, hhea);
    resum(ttf, hmtx);
    return ttf;
}

FontUnits fontUnits(const std::string& ttf) {
    const Table head = table(ttf, "head");
    const Table hhea = table(ttf, "hhea");
    // The signed fields are read as unsigned and converted, so 0xFF38 comes back as -200.
    return {read16(ttf, head.offset + 18), std::int16_t(read16(ttf, hhea.offset + 4)),
            std::int16_t(read16(ttf, hhea.offset + 6))};
}

}  // namespace sdltest
