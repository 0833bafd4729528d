#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/Signal.h"

namespace platform {

class BackgroundWork;
struct DecodedPicture;

// A picture: its pixels are RGBA, 8 bits each, rows top to bottom, no padding. Three forms:
// - pixels given at once (built pictures, tests);
// - a size known at once and pixels made by a loader only when first asked for;
// - a file not yet read (the pictures of the game's files): its size is 0 x 0 until the picture
//   cache has decoded it once on the background work, which then sets it (onSized tells).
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
    // Called by a decode once the size is known, before any pixel is allocated: false stops it.
    using Reserve = std::function<bool(int width, int height)>;
    // Reads and decodes the file once; runs on the background work only.
    using Decode = std::function<DecodedPicture(const Reserve& reserve)>;

    Image(int width, int height, Pixels rgba);
    Image(int width, int height, Loader loader);
    // name: the file's, for log lines.
    explicit Image(Decode decode, std::string name = {});
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // False only for a file not decoded yet.
    bool sizeKnown() const { return sizeKnown_; }
    // Learned from the first decode (main thread); tells onSized when it is new.
    void setSize(int width, int height);
    // Dispatched on the main thread when a file's size becomes known.
    Signal<> onSized;
    // Whether the pixels were given at construction (nothing decodes them).
    bool givenPixels() const { return !loader_ && !decode_; }
    // What decodes the picture on the background work: the file's decode, or the loader's
    // pixels at the known size. Empty for given pixels.
    Decode decoder() const;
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
    bool sizeKnown_ = true;
    Loader loader_;  // the deferred form
    Decode decode_;  // the file form
    std::string name_;
    mutable std::shared_ptr<const Pixels> pixels_;
    // The pixels on their way from the work.
    mutable std::shared_future<std::shared_ptr<const Pixels>> prepared_;
    std::uint64_t id_;
};

// What one decode of a picture's file gives.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    Image::Pixels pixels;
    // Why it gave no picture, for a log line ("is cut short or damaged"); empty otherwise.
    std::string failure;
    // The size was read but the pixels were not made: the reservation was refused.
    bool noRoom = false;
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
