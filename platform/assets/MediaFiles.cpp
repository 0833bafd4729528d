#include "platform/assets/MediaFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// The size the Ogg page at the bytes claims, when all of it is there and it is of version 0;
// else 0.
std::size_t claimedPage(const unsigned char* bytes, std::size_t size) {
    if (size < PAGE_HEAD || std::memcmp(bytes, "OggS", 4) != 0 || bytes[4] != 0) return 0;
    const std::size_t segments = bytes[26];
    if (size < PAGE_HEAD + segments) return 0;
    std::size_t body = 0;
    for (std::size_t s = 0; s < segments; ++s) body += bytes[PAGE_HEAD + s];
    const std::size_t pageSize = PAGE_HEAD + segments + body;
    return size < pageSize ? 0 : pageSize;
}

// The size of the Ogg page at the bytes when it is whole (all its bytes there, version 0, its
// CRC right); else 0.
std::size_t wholePage(const unsigned char* bytes, std::size_t size) {
    const std::size_t pageSize = claimedPage(bytes, size);
    if (pageSize == 0) return 0;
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

// Bits of a Vorbis packet, read least significant first as Vorbis I packs them.
class VorbisBits {
public:
    explicit VorbisBits(const std::vector<unsigned char>& packet) : packet_(packet) {}
    // `count` bits (at most 32); false once the packet has ended.
    bool read(int count, std::uint32_t& value) {
        value = 0;
        if (bit_ + std::size_t(count) > packet_.size() * 8) return false;
        for (int k = 0; k < count; ++k, ++bit_) value |= std::uint32_t((packet_[bit_ >> 3] >> (bit_ & 7)) & 1) << k;
        return true;
    }
    bool skip(std::uint64_t count) {
        if (count > packet_.size() * 8 - bit_) return false;
        bit_ += count;
        return true;
    }

private:
    const std::vector<unsigned char>& packet_;
    std::size_t bit_ = 0;
};

// The bits an unsigned value needs: ilog of Vorbis I.
int bitsOf(std::uint32_t value) {
    int bits = 0;
    for (; value; value >>= 1) ++bits;
    return bits;
}

// The greatest r with r^dimensions <= entries: the values a lookup of type 1 lists.
std::uint64_t latticeValues(std::uint32_t entries, std::uint32_t dimensions) {
    if (entries == 0 || dimensions == 0) return 0;
    auto fits = [&](std::uint64_t r) {
        std::uint64_t power = 1;
        for (std::uint32_t d = 0; d < dimensions; ++d) {
            power *= r;
            if (power > entries) return false;
        }
        return true;
    };
    auto r = std::uint64_t(std::pow(double(entries), 1.0 / dimensions));
    while (r > 1 && !fits(r)) --r;
    while (fits(r + 1)) ++r;
    return std::max<std::uint64_t>(r, 1);
}

using Refusal = VorbisRefusal;
using Kind = VorbisRefusal::Kind;

// The first three packets of the file's first stream, put together as libogg does: whole pages
// only (bytes that are not one are skipped), pages of other streams passed over. A page lost
// from the stream or a packet that does not continue as the pages say is refused, as vorbisfile
// refuses it. The next page is looked for only as far past the last one as vorbisfile looks,
// and every page checksummed, whole or not, counts against one bound: damage costs little.
std::optional<Refusal> headerPackets(const unsigned char* bytes, std::size_t size,
                                     std::vector<std::vector<unsigned char>>& packets) {
    const std::uint32_t serial = littleEndian32(bytes + 14);
    std::uint32_t sequence = littleEndian32(bytes + 18);
    bool first = true;
    std::vector<unsigned char> packet;
    bool open = false;             // a packet continues on the next page
    std::size_t searchEnd = size;  // where a page must have begun by; set after each whole page
    std::size_t checksummed = 0;
    for (std::size_t at = 0; packets.size() < 3;) {
        if (at >= size) return Refusal{Kind::HeadersCutShort};
        if (at >= searchEnd) return Refusal{Kind::HeadersDamaged};
        const std::size_t claimed = claimedPage(bytes + at, size - at);
        checksummed += claimed;
        if (checksummed > MAX_OGG_HEADER_CHECKSUM_BYTES) return Refusal{Kind::HeadersTooFarApart};
        const std::size_t page = claimed == 0 ? 0 : wholePage(bytes + at, size - at);
        if (page == 0) {
            const void* next = at + 1 < size ? std::memchr(bytes + at + 1, 'O', size - at - 1) : nullptr;
            at = next ? std::size_t(static_cast<const unsigned char*>(next) - bytes) : size;
            continue;
        }
        const unsigned char* p = bytes + at;
        at += page;
        searchEnd = size - at > OGG_PAGE_SEARCH_BYTES ? at + OGG_PAGE_SEARCH_BYTES : size;
        if (littleEndian32(p + 14) != serial) continue;
        if (!first && (littleEndian32(p + 18) != ++sequence || (p[5] & 0x02) != 0))
            return Refusal{Kind::HeadersDamaged};
        if (((p[5] & 0x01) != 0) != open) return Refusal{Kind::HeadersDamaged};
        first = false;
        const std::size_t segments = p[26];
        const unsigned char* body = p + PAGE_HEAD + segments;
        for (std::size_t s = 0; s < segments && packets.size() < 3; ++s) {
            const std::size_t length = p[PAGE_HEAD + s];
            if (packet.size() + length > MAX_VORBIS_HEADER_BYTES) return Refusal{Kind::HeaderTooLarge};
            packet.insert(packet.end(), body, body + length);
            body += length;
            open = length == 255;
            if (!open) {
                packets.push_back(std::move(packet));
                packet.clear();
            }
        }
    }
    return std::nullopt;
}

// Walks the codebooks of a setup header (its type and name already checked).
std::optional<Refusal> codebookRefusal(const std::vector<unsigned char>& setup) {
    const Refusal cut{Kind::HeadersCutShort};
    const Refusal damaged{Kind::HeadersDamaged};
    VorbisBits bits(setup);
    std::uint32_t v = 0;
    bits.skip(7 * 8);
    if (!bits.read(8, v)) return cut;
    const std::size_t books = std::size_t(v) + 1;
    if (books > MAX_VORBIS_BOOKS) return Refusal{Kind::TooManyBooks, books};
    for (std::size_t b = 0; b < books; ++b) {
        std::uint32_t sync = 0, dimensions = 0, entries = 0;
        if (!bits.read(24, sync) || !bits.read(16, dimensions) || !bits.read(24, entries)) return cut;
        if (sync != 0x564342) return damaged;
        if (entries > MAX_VORBIS_BOOK_ENTRIES) return Refusal{Kind::BookTooLarge, entries};
        std::uint32_t ordered = 0;
        if (!bits.read(1, ordered)) return cut;
        if (ordered) {
            // Runs of entries, each one bit longer than the last.
            std::uint32_t length = 0;
            if (!bits.read(5, length)) return cut;
            for (std::uint32_t entry = 0; entry < entries;) {
                std::uint32_t run = 0;
                if (!bits.read(bitsOf(entries - entry), run)) return cut;
                if (run > entries - entry || ++length > 32) return damaged;
                entry += run;
            }
        } else {
            std::uint32_t sparse = 0;
            if (!bits.read(1, sparse)) return cut;
            for (std::uint32_t entry = 0; entry < entries; ++entry) {
                std::uint32_t used = 1;
                if (sparse && !bits.read(1, used)) return cut;
                if (used && !bits.skip(5)) return cut;
            }
        }
        std::uint32_t lookup = 0;
        if (!bits.read(4, lookup)) return cut;
        if (lookup == 0) continue;
        if (lookup > 2) return damaged;
        const std::uint64_t table = std::uint64_t(entries) * dimensions;
        if (table > MAX_VORBIS_LOOKUP_TABLE) return Refusal{Kind::LookupTableTooLarge, table};
        std::uint32_t valueBits = 0;
        if (!bits.skip(32 + 32) || !bits.read(4, valueBits) || !bits.skip(1)) return cut;
        const std::uint64_t values = lookup == 1 ? latticeValues(entries, dimensions) : table;
        if (values > MAX_VORBIS_LOOKUP_VALUES) return Refusal{Kind::LookupTooLarge, values};
        if (!bits.skip(values * (valueBits + 1))) return cut;
    }
    return std::nullopt;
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
    // From the end back: the last whole page of the stream on which a packet ends. Claims that
    // fail their checksum cost a bounded time, as in the headers.
    std::size_t checksummed = 0;
    for (std::size_t p = tailSize >= PAGE_HEAD ? tailSize - PAGE_HEAD + 1 : 0; p-- > 0;) {
        if (tail[p] != 'O' || std::memcmp(tail + p, "OggS", 4) != 0) continue;
        checksummed += claimedPage(tail + p, tailSize - p);
        if (checksummed > MAX_OGG_HEADER_CHECKSUM_BYTES) return std::nullopt;
        if (wholePage(tail + p, tailSize - p) == 0 || littleEndian32(tail + p + 14) != serial) continue;
        const std::uint64_t granule =
            littleEndian32(tail + p + 6) | (std::uint64_t(littleEndian32(tail + p + 10)) << 32);
        if (granule >> 63) continue;  // -1: no packet ends on this page
        return double(granule) / rate;
    }
    return std::nullopt;
}

std::string VorbisRefusal::text() const {
    switch (kind) {
        case Kind::NotVorbis:
            return "is not Ogg Vorbis";
        case Kind::HeadersCutShort:
            return "has its Vorbis headers cut short";
        case Kind::HeadersDamaged:
            return "has damaged Vorbis headers";
        case Kind::HeadersTooFarApart:
            return "has its Vorbis headers spread over more than " +
                   std::to_string(MAX_OGG_HEADER_CHECKSUM_BYTES >> 20) + " MB of pages";
        case Kind::HeaderTooLarge:
            return "has a Vorbis header larger than " + std::to_string(MAX_VORBIS_HEADER_BYTES >> 10) + " KB";
        case Kind::TooManyBooks:
            return "declares " + std::to_string(declared) + " codebooks";
        case Kind::BookTooLarge:
            return "declares a codebook of " + std::to_string(declared) + " entries";
        case Kind::LookupTableTooLarge:
            return "declares a codebook lookup table of " + std::to_string(declared) + " values";
        case Kind::LookupTooLarge:
            return "declares a codebook lookup of " + std::to_string(declared) + " values";
    }
    return {};
}

std::optional<VorbisRefusal> vorbisSetupRefusal(const unsigned char* bytes, std::size_t size) {
    if (oggContent(bytes, size) != OggContent::Vorbis) return Refusal{Kind::NotVorbis};
    std::vector<std::vector<unsigned char>> packets;
    if (auto refusal = headerPackets(bytes, size, packets)) return refusal;
    const unsigned char types[3] = {1, 3, 5};  // identification, comment, setup
    for (int k = 0; k < 3; ++k) {
        if (packets[k].size() < 7 || packets[k][0] != types[k] || std::memcmp(packets[k].data() + 1, "vorbis", 6) != 0)
            return Refusal{Kind::HeadersDamaged};
    }
    return codebookRefusal(packets[2]);
}

}  // namespace platform::media
