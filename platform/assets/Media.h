#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace platform {

class BackgroundWork;

// A decoded picture: its size is known at once; its pixels (RGBA, 8 bits each, rows top to
// bottom, no padding) are given at once or made only when first asked for.
//
// Pixels made by a loader can be released once they are no longer needed (e.g. after they
// went into a texture) and are made again by the loader when asked for again, so a picture
// that is not on screen holds only its size and what the loader needs.
class Image {
public:
    using Pixels = std::vector<std::uint8_t>;
    // Makes the pixels; empty when the picture cannot be decoded. It runs when the pixels are
    // asked for, once for each time they are needed after a release.
    using Loader = std::function<Pixels()>;

    Image(int width, int height, Pixels rgba);
    Image(int width, int height, Loader loader);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels; runs the loader if they are not there. Empty when decoding failed. The
    // reference stays valid until releasePixels() drops them: a caller that keeps the pixels
    // across a release takes pixels() instead.
    const Pixels& rgba() const;
    // The same pixels, held for as long as the caller keeps the pointer. Never null.
    std::shared_ptr<const Pixels> pixels() const;
    // Whether the pixels are there without decoding: given, made, or made on the work since
    // prepare() (they are taken over then). Never waits.
    bool ready() const;
    // Starts making the pixels on the work, away from the main thread, unless they are there
    // or on their way; ready() tells when they have come. Main thread only.
    void prepare(BackgroundWork& work);
    // Whether prepare() has started pixels that have not been taken over yet.
    bool preparing() const { return prepared_.valid(); }
    // The bytes the pixels take.
    std::size_t pixelBytes() const { return std::size_t(width_) * std::size_t(height_) * 4; }
    // Drops pixels a loader can make again; true when there were some to drop. Pixels given
    // at construction are kept (nothing could make them again).
    bool releasePixels();
    // A number unique to this image in the process (for texture caches).
    std::uint64_t id() const { return id_; }

private:
    int width_;
    int height_;
    Loader loader_;  // the deferred form
    mutable std::shared_ptr<const Pixels> pixels_;
    // The pixels on their way from the work.
    mutable std::shared_future<std::shared_ptr<const Pixels>> prepared_;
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
