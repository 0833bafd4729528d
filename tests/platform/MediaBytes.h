#pragma once

// Bytes of small PNG and Ogg files, built by hand for the tests of headers and limits, and a
// scratch folder to write them in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mediabytes {

using Bytes = std::vector<unsigned char>;

inline void appendBigEndian(Bytes& to, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<unsigned char>(v >> shift));
}

// CRC-32 as PNG defines it, bit by bit.
inline std::uint32_t crc32(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Length, type, data and CRC.
inline Bytes pngChunk(const std::string& type, const Bytes& data) {
    Bytes chunk;
    appendBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    for (std::size_t k = 0; k < 4; ++k) chunk.push_back(k < type.size() ? static_cast<unsigned char>(type[k]) : 0);
    chunk.insert(chunk.end(), data.begin(), data.end());
    appendBigEndian(chunk, crc32(chunk.data() + 4, 4 + data.size()));
    return chunk;
}

inline Bytes pngSignature() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}; }

// The signature and a whole IHDR chunk (RGBA, 8 bits).
inline Bytes pngHeader(std::uint32_t width, std::uint32_t height) {
    Bytes ihdr;
    appendBigEndian(ihdr, width);
    appendBigEndian(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    Bytes png = pngSignature();
    const Bytes chunk = pngChunk("IHDR", ihdr);
    png.insert(png.end(), chunk.begin(), chunk.end());
    return png;
}

// A PNG of whole chunks: the header, the given data chunks, then IEND.
inline Bytes pngFile(std::uint32_t width, std::uint32_t height, const std::vector<Bytes>& chunks) {
    Bytes png = pngHeader(width, height);
    for (const auto& chunk : chunks) png.insert(png.end(), chunk.begin(), chunk.end());
    const Bytes end = pngChunk("IEND", {});
    png.insert(png.end(), end.begin(), end.end());
    return png;
}

// One Ogg page: header (no CRC: the reader counts packets and does not check pages) and the
// lacing values; `body` follows the lacing values.
inline Bytes oggPage(bool firstOfStream, const Bytes& lacing, const Bytes& body) {
    Bytes page{'O', 'g', 'g', 'S'};
    page.reserve(27 + lacing.size() + body.size());
    page.push_back(0);                          // version
    page.push_back(firstOfStream ? 0x02 : 0);   // header type
    page.insert(page.end(), 8 + 4 + 4 + 4, 0);  // granule, serial, sequence, CRC
    page.push_back(static_cast<unsigned char>(lacing.size()));
    page.insert(page.end(), lacing.begin(), lacing.end());
    page.insert(page.end(), body.begin(), body.end());
    return page;
}

// A Vorbis identification header packet (30 bytes) for the rate and long block of 2^exponent.
inline Bytes vorbisIdentification(std::uint32_t rate, int longBlockExponent) {
    Bytes packet{0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    packet.reserve(30);
    packet.insert(packet.end(), {0, 0, 0, 0, 1});  // version 0, one channel
    for (int shift = 0; shift < 32; shift += 8) packet.push_back(static_cast<unsigned char>(rate >> shift));
    packet.insert(packet.end(), 12, 0);  // bit rates
    packet.push_back(static_cast<unsigned char>((longBlockExponent << 4) | 8));
    packet.push_back(1);  // framing
    return packet;
}

// An Ogg file: the identification page, then pages of `packetsPerPage` one-byte packets.
inline Bytes oggFile(const Bytes& identification, int pages, int packetsPerPage) {
    Bytes file = oggPage(true, {static_cast<unsigned char>(identification.size())}, identification);
    for (int p = 0; p < pages; ++p) {
        const Bytes page = oggPage(false, Bytes(static_cast<std::size_t>(packetsPerPage), 1),
                                   Bytes(static_cast<std::size_t>(packetsPerPage), 0));
        file.insert(file.end(), page.begin(), page.end());
    }
    return file;
}

// A test with a folder of its own, made before and removed after it.
class MediaFolder : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mewsterra-media-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The bytes as a file of the folder; its path.
    std::string write(const std::string& name, const Bytes& bytes) {
        auto path = (dir / name).string();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

}  // namespace mediabytes
