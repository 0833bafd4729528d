/*
 * Each decode first notes the file name in requests, then answers from the test's tables before
 * reading the file. A read with no bytes, or a picture without a readable PNG header, yields null.
 * Images carry a size but never pixels.
 */
#include <algorithm>
#include <cstdint>

#include "platform/assets/MediaFiles.h"
#include "platform/testing/Fakes.h"

namespace platform::testing {

std::shared_ptr<Image> FakeDecoders::decodeImage(const MediaFile& file) {
    requests.push_back(file.name);
    // A name set in imageSizes skips the read, so it decodes with no file at all.
    auto size = imageSizes.find(file.name);
    if (size != imageSizes.end())
        return std::make_shared<Image>(size->second.first, size->second.second, std::vector<std::uint8_t>{});
    const FileRead read = file.read(FileKind::Picture);
    if (!read.bytes) return nullptr;
    auto png = media::readPngHeader(read.bytes->data(), read.bytes->size()).size;
    if (!png) return nullptr;
    if (deferPixels) {
        // The loader captures this, so the FakeDecoders must outlive every image made with
        // deferred pixels.
        return std::make_shared<Image>(png->first, png->second, Image::Loader([this, name = file.name] {
                                           requests.push_back("pixels " + name);
                                           return Image::Pixels{};
                                       }));
    }
    return std::make_shared<Image>(png->first, png->second, std::vector<std::uint8_t>{});
}

std::shared_ptr<AudioBuffer> FakeDecoders::decodeAudio(const MediaFile& file) {
    requests.push_back(file.name);
    auto known = audioDurations.find(file.name);
    // A known duration skips the read entirely, so the sound decodes even when no such file
    // exists.
    if (known == audioDurations.end() && !file.read(FileKind::Sound).bytes) return nullptr;
    auto buffer = std::make_shared<AudioBuffer>();
    buffer->durationMs = known != audioDurations.end() ? known->second : defaultAudioDurationMs;
    return buffer;
}

std::shared_ptr<FontFace> FakeDecoders::loadFont(const MediaFile& file, std::string_view /*sample*/) {
    requests.push_back(file.name);
    bool known = std::find(fonts.begin(), fonts.end(), file.name) != fonts.end();
    if (!known && !file.read(FileKind::Font).bytes) return nullptr;
    return std::make_shared<FontFace>();
}

}  // namespace platform::testing
