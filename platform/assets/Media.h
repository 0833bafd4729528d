#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace platform {

// A decoded picture: its size is known at once; its pixels (RGBA, 8 bits each, rows top to
// bottom, no padding) may still be decoding elsewhere and are waited for on first use.
class Image {
public:
    Image(int width, int height, std::vector<std::uint8_t> rgba);
    Image(int width, int height, std::shared_future<std::vector<std::uint8_t>> pending);

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels; waits for a pending decode. Empty when decoding failed.
    const std::vector<std::uint8_t>& rgba() const;
    bool ready() const;
    // A number unique to this image in the process (for texture caches).
    std::uint64_t id() const { return id_; }

private:
    int width_;
    int height_;
    std::shared_future<std::vector<std::uint8_t>> pixels_;
    std::uint64_t id_;
};

// Decoded audio, ready to play. What it holds is the backend's (e.g. a mixer chunk).
struct AudioBuffer {
    double durationMs = 0;
    std::shared_ptr<void> native;
};

// A loaded font face, the backend's; text measuring and drawing use it.
class FontFace {
public:
    virtual ~FontFace() = default;
};

}  // namespace platform
