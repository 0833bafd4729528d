#include "platform/assets/MediaFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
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

bool read(std::ifstream& in, unsigned char* to, std::size_t size) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(size)));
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

PngHeader readPngHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, PNG_HEADER_BYTES> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    return readPngHeader(head.data(), static_cast<std::size_t>(in.gcount()));
}

bool pngChunksIntact(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 8> signature{};
    if (!in || !read(in, signature.data(), signature.size()) || signature != PNG_SIGNATURE) return false;
    std::vector<unsigned char> data;
    bool first = true;
    bool sawData = false;
    for (;;) {
        std::array<unsigned char, 8> head{};
        if (!read(in, head.data(), head.size())) return false;  // ended before IEND
        const std::uint32_t length = bigEndian32(head.data());
        if (length > 0x7FFFFFFFu) return false;
        const unsigned char* name = head.data() + 4;
        const bool critical = (name[0] & 0x20) == 0;
        if (first != (std::memcmp(name, "IHDR", 4) == 0)) return false;
        first = false;
        if (std::memcmp(name, "IDAT", 4) == 0) sawData = true;
        Crc32 crc;
        crc.add(name, 4);
        // Read in pieces: a length near 2 GiB in a small file must not be allocated.
        std::uint32_t left = length;
        while (left > 0) {
            data.resize(std::min<std::uint32_t>(left, 1 << 16));
            if (!read(in, data.data(), data.size())) return false;
            if (critical) crc.add(data.data(), data.size());
            left -= static_cast<std::uint32_t>(data.size());
        }
        std::array<unsigned char, 4> stored{};
        if (!read(in, stored.data(), stored.size())) return false;
        if (critical && crc.value() != bigEndian32(stored.data())) return false;
        if (std::memcmp(name, "IEND", 4) == 0) return sawData;
    }
}

std::optional<double> oggMaxSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // A page header is 27 bytes and up to 255 lacing values; an identification header is
    // the first packet of its stream's first page, within 30 bytes after them.
    constexpr std::size_t PAGE_HEAD = 27;
    constexpr std::size_t LOOK_AHEAD = PAGE_HEAD + 255 + 30;
    constexpr std::size_t BLOCK = 1 << 20;
    std::vector<unsigned char> buffer;
    bool started = false;
    double packets = 0;
    double secondsPerPacket = 0;  // the most any stream of the file gives per packet
    bool eof = false;
    while (!eof) {
        const std::size_t kept = buffer.size();
        buffer.resize(kept + BLOCK);
        in.read(reinterpret_cast<char*>(buffer.data() + kept), BLOCK);
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        buffer.resize(kept + got);
        eof = got < BLOCK;
        if (!started) {
            if (buffer.size() < 4 || std::memcmp(buffer.data(), "OggS", 4) != 0) return std::nullopt;
            started = true;
        }
        // Every "OggS" counts, not only the pages found by walking from the first: a decoder
        // that loses its way scans for the next capture pattern too, so damage between pages
        // cannot hide packets from this count.
        const std::size_t end = eof ? buffer.size() : (buffer.size() > LOOK_AHEAD ? buffer.size() - LOOK_AHEAD : 0);
        for (std::size_t p = 0; p < end; ++p) {
            if (buffer[p] != 'O' || buffer.size() - p < PAGE_HEAD || std::memcmp(&buffer[p], "OggS", 4) != 0) continue;
            const unsigned char* page = &buffer[p];
            const std::size_t segments = page[26];
            if (buffer.size() - p < PAGE_HEAD + segments) continue;
            for (std::size_t s = 0; s < segments; ++s) {
                if (page[PAGE_HEAD + s] < 255) ++packets;
            }
            if ((page[5] & 0x02) == 0) continue;  // not the first page of a stream
            const unsigned char* packet = page + PAGE_HEAD + segments;
            const std::size_t available = buffer.size() - p - PAGE_HEAD - segments;
            if (available >= 29 && std::memcmp(packet, "\x01vorbis", 7) == 0) {
                const double rate = littleEndian32(packet + 12);
                const int longBlock = packet[28] >> 4;
                if (rate < 1 || longBlock < 6 || longBlock > 13) return std::numeric_limits<double>::infinity();
                secondsPerPacket = std::max(secondsPerPacket, double(1 << (longBlock - 1)) / rate);
            } else if (available >= 8 && std::memcmp(packet, "OpusHead", 8) == 0) {
                secondsPerPacket = std::max(secondsPerPacket, 0.120);  // 120 ms at most per packet
            } else {
                // A codec whose packets cannot be bounded here.
                return std::numeric_limits<double>::infinity();
            }
        }
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(end));
    }
    if (secondsPerPacket == 0) return std::numeric_limits<double>::infinity();
    return packets * secondsPerPacket;
}

}  // namespace platform::media
