#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/testing/Fakes.h"

namespace platform::testing {

namespace {

bool isReadableFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

// The size from a PNG's header: the signature, then the IHDR chunk with width and height.
std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head.data(), signature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    std::uint32_t w = bigEndian32(head.data() + 16);
    std::uint32_t h = bigEndian32(head.data() + 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return std::make_pair(int(w), int(h));
}

}  // namespace

std::shared_ptr<Image> FakeDecoders::decodeImage(const std::string& path) {
    requests.push_back(path);
    auto size = imageSizes.find(path);
    if (size != imageSizes.end())
        return std::make_shared<Image>(size->second.first, size->second.second, std::vector<std::uint8_t>{});
    auto png = pngSize(path);
    if (!png) return nullptr;
    if (deferPixels) {
        return std::make_shared<Image>(png->first, png->second, Image::Loader([this, path] {
            requests.push_back("pixels " + path);
            return Image::Pixels{};
        }));
    }
    return std::make_shared<Image>(png->first, png->second, std::vector<std::uint8_t>{});
}

std::shared_ptr<AudioBuffer> FakeDecoders::decodeAudio(const std::string& path) {
    requests.push_back(path);
    auto known = audioDurations.find(path);
    if (known == audioDurations.end() && !isReadableFile(path)) return nullptr;
    auto buffer = std::make_shared<AudioBuffer>();
    buffer->durationMs = known != audioDurations.end() ? known->second : defaultAudioDurationMs;
    return buffer;
}

std::shared_ptr<FontFace> FakeDecoders::loadFont(const std::string& path) {
    requests.push_back(path);
    bool known = std::find(fonts.begin(), fonts.end(), path) != fonts.end();
    if (!known && !isReadableFile(path)) return nullptr;
    return std::make_shared<FontFace>();
}

}  // namespace platform::testing
