#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/app/Config.h"
#include "platform/assets/Media.h"
#include "platform/sys/FileDoor.h"

namespace platform {

class Stage;
class PictureCache;

// Where the window's input goes; coordinates are stage pixels.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void mouseMove(double x, double y) = 0;
    virtual void mouseDown(double x, double y) = 0;  // primary button only
    virtual void mouseUp(double x, double y) = 0;
    virtual void mouseLeave() = 0;
    // Repeats of a held key are not delivered as further key downs.
    virtual void keyDown(unsigned keyCode, bool alt, bool ctrl, bool shift) = 0;
    virtual void keyUp(unsigned keyCode, bool alt, bool ctrl, bool shift) = 0;
    // The window's size changed (one call per real change is enough; duplicates are coalesced).
    virtual void windowResized(int width, int height) = 0;
    virtual void windowExposed() = 0;
    virtual void quitRequested() = 0;
};

enum class Cursor { Arrow, Hand };

// The window: opening it, its events, its cursor and drawing the stage into it.
class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    // Opens the window from the record; throws platform::Error when no window can be had.
    virtual void open(const WindowConfig& config) = 0;
    // The size open() would give the window, known before it opens (nothing: not known), so
    // that what the first frame needs can be prepared while the window comes up.
    virtual std::optional<std::pair<int, int>> plannedSize(const WindowConfig&) { return std::nullopt; }
    // The drawable size in logical pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool isFullScreen() const = 0;
    virtual void toggleFullScreen() = 0;
    // Waits at most timeoutMs (0: just poll) for events and hands them to the sink.
    virtual void pumpEvents(double timeoutMs, InputSink& sink) = 0;
    virtual void setCursor(Cursor cursor) = 0;
    // Draws the stage and shows the frame; false when it was not shown because some picture
    // of it is still being decoded away from the main thread (asked for again next frame).
    virtual bool present(const Stage& stage) = 0;
    // The cache that holds the pictures it draws; given before open().
    virtual void usePictures(PictureCache* /*pictures*/) {}
    // Whether a frame that was not shown for want of pictures is worth drawing again: something
    // it waits for has come. Cheap, so the loop may ask it often.
    virtual bool retryReady() { return true; }
    virtual void close() = 0;
};

// Turns files into pictures, sounds and font faces; each returns null on failure. They read a
// file only through its MediaFile (the one door), never by opening a path.
class Decoders {
public:
    virtual ~Decoders() = default;
    virtual std::shared_ptr<Image> decodeImage(const MediaFile& file) = 0;
    // A picture's size and pixels from one read of its file, on the background work: the size
    // from the header, then reserve(width, height) before any pixel is allocated (false: stop,
    // answered as noRoom). This default is built from decodeImage and its pixels.
    virtual DecodedPicture decodePicture(const MediaFile& file, const Image::Reserve& reserve);
    virtual std::shared_ptr<AudioBuffer> decodeAudio(const MediaFile& file) = 0;
    // `sample`: text the caller writes in the face, drawn once to tell a usable face.
    virtual std::shared_ptr<FontFace> loadFont(const MediaFile& file, std::string_view sample) = 0;
};

// Runs jobs away from the main thread, in the order given. A job touches nothing the main
// thread uses; it hands its result over through a future that the main thread takes.
class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;
    virtual void post(std::function<void()> job) = 0;
    // A job the screen in front waits for: it goes before every job posted the ordinary way
    // that has not begun (those keep their order).
    virtual void postFirst(std::function<void()> job) { post(std::move(job)); }
};

// Runs f through the work; its result (or its exception) comes back in the future.
// With first, through postFirst.
template <class F>
std::shared_future<std::invoke_result_t<F>> runInBackground(BackgroundWork& work, F f, bool first = false) {
    using Result = std::invoke_result_t<F>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(f));
    auto result = task->get_future().share();
    if (first) {
        work.postFirst([task] { (*task)(); });
    } else {
        work.post([task] { (*task)(); });
    }
    return result;
}

// What the operating system offers the game.
class SystemServices {
public:
    virtual ~SystemServices() = default;
    virtual void showMessageBox(const std::string& caption, const std::string& text) = 0;
    virtual void openURL(const std::string& url) = 0;
    // Ends the process (in tests: records the code and unwinds).
    virtual void exit(int code) = 0;
};

}  // namespace platform
