#include "platform/assets/MediaFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform::media {

namespace {

constexpr std::array<unsigned char, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

std::uint32_t littleEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

// The CRC-32 of PNG chunks (polynomial 0xEDB88320), fed piece by piece.
class Crc32 {
public:
    void add(const unsigned char* data, std::size_t size) {
        static const auto table = [] {
            std::array<std::uint32_t, 256> t{};
            for (std::uint32_t n = 0; n < 256; ++n) {
                std::uint32_t c = n;
                for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                t[n] = c;
            }
            return t;
        }();
        for (std::size_t i = 0; i < size; ++i) value_ = table[(value_ ^ data[i]) & 0xFF] ^ (value_ >> 8);
    }
    std::uint32_t value() const { return value_ ^ 0xFFFFFFFFu; }

private:
    std::uint32_t value_ = 0xFFFFFFFFu;
};

// The CRC-32 of Ogg pages (polynomial 0x04C11DB7, not reflected, no final inversion).
class OggCrc {
public:
    void add(const unsigned char* data, std::size_t size) {
        static const auto table = [] {
            std::array<std::uint32_t, 256> t{};
            for (std::uint32_t n = 0; n < 256; ++n) {
                std::uint32_t c = n << 24;
                for (int k = 0; k < 8; ++k) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
                t[n] = c;
            }
            return t;
        }();
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ << 8) ^ table[((value_ >> 24) ^ data[i]) & 0xFF];
    }
    std::uint32_t value() const { return value_; }

private:
    std::uint32_t value_ = 0;
};

constexpr std::size_t PAGE_HEAD = 27;

// The size of the Ogg page at the bytes when it is whole (all its bytes there, version 0, its
// CRC right); else 0.
std::size_t wholePage(const unsigned char* bytes, std::size_t size) {
    if (size < PAGE_HEAD || std::memcmp(bytes, "OggS", 4) != 0 || bytes[4] != 0) return 0;
    const std::size_t segments = bytes[26];
    if (size < PAGE_HEAD + segments) return 0;
    std::size_t body = 0;
    for (std::size_t s = 0; s < segments; ++s) body += bytes[PAGE_HEAD + s];
    const std::size_t pageSize = PAGE_HEAD + segments + body;
    if (size < pageSize) return 0;
    // The page's CRC is taken with its own field as zeros.
    OggCrc crc;
    crc.add(bytes, 22);
    const unsigned char zeros[4] = {};
    crc.add(zeros, 4);
    crc.add(bytes + 26, pageSize - 26);
    return crc.value() == littleEndian32(bytes + 22) ? pageSize : 0;
}

// The first packet of a whole page and its length: the segments up to the first one shorter
// than 255 bytes.
std::pair<const unsigned char*, std::size_t> firstPacket(const unsigned char* page) {
    const std::size_t segments = page[26];
    std::size_t length = 0;
    for (std::size_t s = 0; s < segments; ++s) {
        length += page[PAGE_HEAD + s];
        if (page[PAGE_HEAD + s] < 255) break;
    }
    return {page + PAGE_HEAD + segments, length};
}

}  // namespace

PngHeader readPngHeader(const unsigned char* bytes, std::size_t size) {
    PngHeader header;
    if (size < PNG_SIGNATURE.size() || !std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes)) return header;
    header.png = true;
    if (size < PNG_HEADER_BYTES) return header;
    if (bigEndian32(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return header;
    Crc32 crc;
    crc.add(bytes + 12, 17);
    if (crc.value() != bigEndian32(bytes + 29)) return header;
    const std::uint32_t w = bigEndian32(bytes + 16);
    const std::uint32_t h = bigEndian32(bytes + 20);
    if (w == 0 || h == 0 || w > MAX_PICTURE_SIDE || h > MAX_PICTURE_SIDE) return header;
    header.size = std::make_pair(int(w), int(h));
    return header;
}

bool pngChunksIntact(const unsigned char* bytes, std::size_t size) {
    if (size < PNG_SIGNATURE.size() || !std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes)) return false;
    std::size_t at = PNG_SIGNATURE.size();
    bool first = true;
    bool sawData = false;
    for (;;) {
        if (size - at < 8) return false;  // ended before IEND
        const std::uint32_t length = bigEndian32(bytes + at);
        const unsigned char* name = bytes + at + 4;
        at += 8;
        // The data and its CRC must lie inside the file.
        if (length > 0x7FFFFFFFu || size - at < std::size_t(length) + 4) return false;
        const bool critical = (name[0] & 0x20) == 0;
        if (first != (std::memcmp(name, "IHDR", 4) == 0)) return false;
        first = false;
        if (std::memcmp(name, "IDAT", 4) == 0) sawData = true;
        if (critical) {
            Crc32 crc;
            crc.add(name, 4 + std::size_t(length));
            if (crc.value() != bigEndian32(bytes + at + length)) return false;
        }
        at += std::size_t(length) + 4;
        if (std::memcmp(name, "IEND", 4) == 0) return sawData;
    }
}

OggContent oggContent(const unsigned char* bytes, std::size_t size) {
    if (size < 4 || std::memcmp(bytes, "OggS", 4) != 0) return OggContent::NotOgg;
    if (wholePage(bytes, size) == 0 || (bytes[5] & 0x02) == 0) return OggContent::Damaged;
    const auto [first, length] = firstPacket(bytes);
    if (length >= 7 && std::memcmp(first, "\x01vorbis", 7) == 0) return OggContent::Vorbis;
    return OggContent::OtherCodec;
}

std::optional<double> vorbisClaimedSeconds(const unsigned char* head, std::size_t headSize, const unsigned char* tail,
                                           std::size_t tailSize) {
    if (oggContent(head, headSize) != OggContent::Vorbis) return std::nullopt;
    const auto [identification, length] = firstPacket(head);
    if (length < 16) return std::nullopt;
    const std::uint32_t rate = littleEndian32(identification + 12);
    const std::uint32_t serial = littleEndian32(head + 14);
    if (rate == 0) return std::nullopt;
    // From the end back: the last whole page of the stream on which a packet ends.
    for (std::size_t p = tailSize >= PAGE_HEAD ? tailSize - PAGE_HEAD + 1 : 0; p-- > 0;) {
        if (tail[p] != 'O' || std::memcmp(tail + p, "OggS", 4) != 0) continue;
        if (wholePage(tail + p, tailSize - p) == 0 || littleEndian32(tail + p + 14) != serial) continue;
        const std::uint64_t granule =
            littleEndian32(tail + p + 6) | (std::uint64_t(littleEndian32(tail + p + 10)) << 32);
        if (granule >> 63) continue;  // -1: no packet ends on this page
        return double(granule) / rate;
    }
    return std::nullopt;
}

}  // namespace platform::media
