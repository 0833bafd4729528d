#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/assets/MediaFiles.h"
#include "platform/testing/Fakes.h"

namespace platform::testing {

namespace {

bool isReadableFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

}  // namespace

std::shared_ptr<Image> FakeDecoders::decodeImage(const std::string& path) {
    requests.push_back(path);
    auto size = imageSizes.find(path);
    if (size != imageSizes.end())
        return std::make_shared<Image>(size->second.first, size->second.second, std::vector<std::uint8_t>{});
    auto png = media::readPngHeader(path).size;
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
