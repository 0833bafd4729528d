#pragma once

// Bytes of PNG files and Ogg pages, built by hand for the tests of headers and limits,
// a scratch folder to write them in, and a FIFO with a writer waiting on it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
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

// The IHDR fields after the size: bits a channel, colour type (6: RGBA, 2: RGB) and interlace.
struct PngFormat {
    unsigned char depth = 8;
    unsigned char colour = 6;
    unsigned char interlace = 0;
};

// The signature and a whole IHDR chunk.
inline Bytes pngHeader(std::uint32_t width, std::uint32_t height, PngFormat format = {}) {
    Bytes ihdr;
    appendBigEndian(ihdr, width);
    appendBigEndian(ihdr, height);
    ihdr.insert(ihdr.end(), {format.depth, format.colour, 0, 0, format.interlace});
    Bytes png = pngSignature();
    const Bytes chunk = pngChunk("IHDR", ihdr);
    png.insert(png.end(), chunk.begin(), chunk.end());
    return png;
}

// A PNG of whole chunks: the header, the given data chunks, then IEND.
inline Bytes pngFile(std::uint32_t width, std::uint32_t height, const std::vector<Bytes>& chunks,
                     PngFormat format = {}) {
    Bytes png = pngHeader(width, height, format);
    for (const auto& chunk : chunks) png.insert(png.end(), chunk.begin(), chunk.end());
    const Bytes end = pngChunk("IEND", {});
    png.insert(png.end(), end.begin(), end.end());
    return png;
}

// For tests that hold files as strings.
inline Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
inline std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// CRC-32 as Ogg defines it (polynomial 0x04C11DB7, not reflected), bit by bit.
inline std::uint32_t oggCrc(const Bytes& data) {
    std::uint32_t crc = 0;
    for (unsigned char byte : data) {
        crc ^= std::uint32_t(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (0x04C11DB7u & (0u - (crc >> 31)));
    }
    return crc;
}

// The page with its CRC set for its bytes as they are.
inline Bytes withOggCrc(Bytes page) {
    for (std::size_t k = 22; k < 26; ++k) page.at(k) = 0;
    const std::uint32_t crc = oggCrc(page);
    for (std::size_t k = 0; k < 4; ++k) page.at(22 + k) = static_cast<unsigned char>(crc >> (8 * k));
    return page;
}

// One Ogg page, its CRC set: header (with the granule position and serial number), lacing
// values for the packets (a packet of 255 bytes or more spans segments), then the packets.
inline Bytes oggPage(bool firstOfStream, const std::vector<Bytes>& packets, std::int64_t granule = 0,
                     std::uint32_t serial = 0) {
    Bytes lacing;
    Bytes body;
    for (const auto& packet : packets) {
        std::size_t left = packet.size();
        for (; left >= 255; left -= 255) lacing.push_back(255);
        lacing.push_back(static_cast<unsigned char>(left));
        body.insert(body.end(), packet.begin(), packet.end());
    }
    Bytes page{'O', 'g', 'g', 'S'};
    page.push_back(0);                         // version
    page.push_back(firstOfStream ? 0x02 : 0);  // header type
    for (int k = 0; k < 8; ++k) page.push_back(static_cast<unsigned char>(std::uint64_t(granule) >> (8 * k)));
    for (int k = 0; k < 4; ++k) page.push_back(static_cast<unsigned char>(serial >> (8 * k)));
    page.insert(page.end(), 4 + 4, 0);  // sequence, CRC
    page.push_back(static_cast<unsigned char>(lacing.size()));
    page.insert(page.end(), lacing.begin(), lacing.end());
    page.insert(page.end(), body.begin(), body.end());
    return withOggCrc(page);
}

// A Vorbis identification header packet (30 bytes): one channel at the rate.
inline Bytes vorbisIdentification(std::uint32_t rate) {
    Bytes packet{0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    packet.reserve(30);
    packet.insert(packet.end(), {0, 0, 0, 0, 1});  // version 0, one channel
    for (int shift = 0; shift < 32; shift += 8) packet.push_back(static_cast<unsigned char>(rate >> shift));
    packet.insert(packet.end(), 12, 0);  // bit rates
    packet.push_back(0xB8);              // blocks of 256 and 2048
    packet.push_back(1);                 // framing
    return packet;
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

// A FIFO and a writer (a thread of this process) waiting in its open, as a program feeding it
// would: the kernel wakes it only when some process opens the FIFO for reading. Whether it was
// woken is told by the kernel itself, not by waiting: a writer never woken still sleeps in its
// open, one woken is running or past it.
class WaitingWriter {
public:
    explicit WaitingWriter(std::string fifo) : fifo_(std::move(fifo)) {
        if (::mkfifo(fifo_.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed: " + fifo_);
        // Kept, so that the writer can be let go even once the FIFO's name is gone.
        handle_ = ::open(fifo_.c_str(), O_PATH | O_CLOEXEC);
        thread_ = std::thread([this] {
            thread_id_ = static_cast<pid_t>(::syscall(SYS_gettid));
            const int fd = ::open(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
            opened_ = true;
            if (fd >= 0) ::close(fd);
        });
        // Asleep in the open before anything is asked of the FIFO (60 s: a thread that never
        // gets there is a broken machine).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!stillWaiting() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!stillWaiting()) throw std::runtime_error("the writer never waited on " + fifo_);
    }
    ~WaitingWriter() {
        // A reader of its own lets the writer go.
        const int reader =
            ::open(("/proc/self/fd/" + std::to_string(handle_)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        thread_.join();
        if (reader >= 0) ::close(reader);
        ::close(handle_);
    }
    WaitingWriter(const WaitingWriter&) = delete;
    WaitingWriter& operator=(const WaitingWriter&) = delete;

    const std::string& fifo() const { return fifo_; }

    // Whether the writer still sleeps in its open: no reader has come since it began to wait.
    bool stillWaiting() const {
        if (opened_ || thread_id_ == 0) return false;
        std::ifstream stat("/proc/self/task/" + std::to_string(thread_id_) + "/stat");
        std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The state follows the name, which ends with the last ')'.
        const auto close = all.rfind(')');
        return close != std::string::npos && close + 2 < all.size() && all[close + 2] == 'S' && !opened_;
    }

private:
    std::string fifo_;
    int handle_ = -1;
    std::atomic<pid_t> thread_id_{0};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

}  // namespace mediabytes
