#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/app/Backend.h"

namespace platform::sdl {

// Pictures through SDL_image, sounds through SDL_mixer, fonts through SDL_ttf.
//
// A PNG's size is read from its header at once; its pixels are decoded by a few worker
// threads, so start-up does not wait for every picture. Whoever needs the pixels first waits
// for them; the renderer calls hurry() so that a picture no worker has started yet is decoded
// on the spot instead of waiting its turn. A file that does not decode gives empty pixels
// (drawn as nothing).
class SdlDecoders : public Decoders {
public:
    // threads 0: two to four, from the machine's cores.
    explicit SdlDecoders(int threads = 0);
    ~SdlDecoders() override;
    SdlDecoders(const SdlDecoders&) = delete;
    SdlDecoders& operator=(const SdlDecoders&) = delete;

    std::shared_ptr<Image> decodeImage(const std::string& path) override;
    // Decoded whole to the mixer's format. Without open audio: a buffer that plays nothing.
    std::shared_ptr<AudioBuffer> decodeAudio(const std::string& path) override;
    std::shared_ptr<FontFace> loadFont(const std::string& path) override;

    // Decodes the picture on this thread if no worker has started on it yet.
    void hurry(std::uint64_t imageId);

    // Width and height from a PNG file's header; nothing when it is not a PNG.
    static std::optional<std::pair<int, int>> pngSize(const std::string& path);
    // The file's pixels as RGBA rows; empty when it does not decode to the expected size.
    static std::vector<std::uint8_t> decodePixels(const std::string& path, int width, int height);

private:
    struct Job;
    void startWorkers();
    void work();
    void run(const std::shared_ptr<Job>& job);

    int threadCount_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::map<std::uint64_t, std::shared_ptr<Job>> pending_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace platform::sdl
