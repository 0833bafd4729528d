#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Backend.h"
#include "platform/app/Runtime.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/PictureCache.h"
#include "platform/sound/AudioMixer.h"
#include "platform/sys/Log.h"
#include "platform/text/TextMetrics.h"
#include "platform/time/Clock.h"

// Fakes so that platform and game tests run without SDL, a window or a sound card.
namespace platform::testing {

class FakeClock : public Clock {
public:
    double nowMs() const override { return now_; }
    void advance(double ms) { now_ += ms; }
    void set(double ms) { now_ = ms; }

private:
    double now_ = 0;
};

// Voices last their buffer's duration on the fake clock; takeFinished reports those whose end
// the clock has passed (never a stopped one).
class FakeMixer : public AudioMixer {
public:
    struct Voice {
        const AudioBuffer* buffer = nullptr;
        double startMs = 0;
        double durationMs = 0;
        double volume = 1;
        double pan = 0;
        bool stopped = false;
        bool finished = false;
    };
    explicit FakeMixer(const Clock& clock) : clock_(clock) {}

    int start(const AudioBuffer& buffer, double volume, double pan) override;
    void setVolume(int voice, double volume, double pan) override;
    void stop(int voice) override;
    std::vector<int> takeFinished() override;

    const std::vector<Voice>& voices() const { return voices_; }
    // Voices neither stopped nor finished by now.
    int playingCount() const;
    // When the next voice that still plays reaches its end.
    std::optional<double> nextEndMs() const;
    // When set, start() fails (no free voice / no device).
    bool refuseStarts = false;

private:
    const Clock& clock_;
    std::vector<Voice> voices_;
};

// Every character is 0.6 × size wide; a line is 1.2 × size high. Exact, so layouts are exact.
class FakeTextMetrics : public TextMetrics {
public:
    Size measure(const FontFace* face, double size, bool bold, std::string_view text) override;
};

// Pictures: the size from the PNG header of a file the door gives, read as the real decoders
// read it (or from sizes set by the test), pixels left empty; sounds: any file the door gives,
// with a duration set by the test (1000 ms by default); fonts: any file the door gives. A file
// the door does not give yields null.
class FakeDecoders : public Decoders {
public:
    std::shared_ptr<Image> decodeImage(const MediaFile& file) override;
    std::shared_ptr<AudioBuffer> decodeAudio(const MediaFile& file) override;
    std::shared_ptr<FontFace> loadFont(const MediaFile& file, std::string_view sample) override;

    // File names that decode without a file on disk.
    std::map<std::string, std::pair<int, int>> imageSizes;
    std::map<std::string, double> audioDurations;
    std::vector<std::string> fonts;
    double defaultAudioDurationMs = 1000;
    // Pictures whose pixels are made only when asked for, as the real decoder's PNGs are;
    // each making is noted in requests as "pixels " + path.
    bool deferPixels = false;
    // Every file name asked for, in order.
    std::vector<std::string> requests;
};

struct ExitCalled {
    int code;
};

// Records what the game asked of the operating system; exit throws ExitCalled.
class RecordingSystem : public SystemServices {
public:
    void showMessageBox(const std::string& caption, const std::string& text) override {
        messageBoxes.emplace_back(caption, text);
    }
    void openURL(const std::string& url) override { urls.push_back(url); }
    void exit(int code) override {
        exitCode = code;
        throw ExitCalled{code};
    }
    std::vector<std::pair<std::string, std::string>> messageBoxes;
    std::vector<std::string> urls;
    std::optional<int> exitCode;
};

// A window that is not there: a fixed size, scripted events, counted frames. A frame asks the
// picture cache for every picture it would draw, as the real window does, and is not shown
// while one is on its way.
class HeadlessVideo : public VideoBackend {
public:
    HeadlessVideo(int width, int height) : width_(width), height_(height) {}
    void open(const WindowConfig& config) override;
    std::optional<std::pair<int, int>> plannedSize(const WindowConfig&) override { return planned; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool isFullScreen() const override { return fullScreen_; }
    void toggleFullScreen() override;
    void pumpEvents(double timeoutMs, InputSink& sink) override;
    void setCursor(Cursor cursor) override { cursor_ = cursor; }
    bool present(const Stage& stage) override;
    void usePictures(PictureCache* pictures) override { pictures_ = pictures; }
    bool retryReady() override;
    void close() override { open_ = false; }

    // Queues an event for the next pumpEvents.
    void queue(std::function<void(InputSink&)> event) { queue_.push_back(std::move(event)); }
    // Changes the window size; the next pumpEvents reports it.
    void resizeWindow(int width, int height);
    // Changes the size without queueing a report (the caller reports it itself).
    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    // When set, a wait with nothing queued advances this clock by the timeout, as if the
    // loop had slept that long.
    FakeClock* clock = nullptr;
    // The timeout of every pumpEvents call, in order.
    std::vector<double> waits;

    Cursor cursor() const { return cursor_; }
    int framesPresented() const { return frames_; }
    bool isOpen() const { return open_; }
    std::optional<WindowConfig> openedWith;
    // What plannedSize answers (nothing by default: the size is known only once open).
    std::optional<std::pair<int, int>> planned;
    bool failToOpen = false;
    // Frames still to be refused as if their pictures were on their way (each try counts one).
    int framesHeld = 0;
    // With the cache's answer: whether something a refused frame waits for has come.
    bool picturesArrived = true;
    // Every call of present, shown or not.
    int presentCalls = 0;

private:
    int width_;
    int height_;
    bool fullScreen_ = false;
    bool open_ = false;
    Cursor cursor_ = Cursor::Arrow;
    int frames_ = 0;
    PictureCache* pictures_ = nullptr;
    bool heldByPictures_ = false;  // the last frame waited for the cache's pictures
    std::deque<std::function<void(InputSink&)>> queue_;
};

// A library that knows nothing and gives nothing; tests override what they need.
class EmptyLibrary : public AssetLibrary {
public:
    bool exists(const std::string&, const AssetKind&) override { return false; }
    bool isLocal(const std::string&, const AssetKind&) override { return true; }
    std::shared_ptr<AudioBuffer> getAudioBuffer(const std::string&) override { return nullptr; }
    std::shared_ptr<const Bytes> getBytes(const std::string&) override { return nullptr; }
    std::shared_ptr<Font> getFont(const std::string&) override { return nullptr; }
    std::shared_ptr<Image> getImage(const std::string&) override { return nullptr; }
    std::optional<std::string> getPath(const std::string&) override { return std::nullopt; }
    std::optional<std::string> getText(const std::string&) override { return std::nullopt; }
    std::vector<std::string> list(const AssetKind&) override { return {}; }
};

// Background work the test runs by hand, on its own thread, job by job: those posted first
// before the others, each lane in the order posted (as the worker threads take them). By
// default a job runs at once, as if the work were done before anyone looked.
class ManualWork : public BackgroundWork {
public:
    void post(std::function<void()> job) override;
    void postFirst(std::function<void()> job) override;
    // Runs the job the worker would take next; false when none waits.
    bool runNext();
    void runAll();
    std::size_t waiting() const { return first_.size() + jobs_.size(); }
    std::size_t waitingFirst() const { return first_.size(); }
    bool runAtOnce = true;

private:
    std::deque<std::function<void()>> first_;
    std::deque<std::function<void()>> jobs_;
};

// Textures that are only numbers: what was uploaded and destroyed, in order.
class FakeTextureStore : public TextureStore {
public:
    Texture upload(const Image::Pixels& rgba, int width, int height, std::string& why) override;
    void destroy(Texture texture) override;
    // Textures alive now.
    std::size_t alive() const { return alive_.size(); }
    // When set, uploads fail with this reason.
    std::string refuse;
    int uploads = 0;
    // Where the pixels of the last upload were.
    const std::uint8_t* lastPixels = nullptr;

private:
    std::vector<Texture> alive_;
    std::uintptr_t next_ = 0;
};

// Collects log lines while alive (and keeps them off standard output).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const;
    int count(const std::string& text) const;

private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

// A whole runtime on fakes, current while it lives, with synthetic input through the input
// router and a clock the test advances.
class TestRuntime {
public:
    explicit TestRuntime(int stageWidth = 1920, int stageHeight = 1080);
    ~TestRuntime();

    FakeClock clock;
    FakeMixer mixer{clock};
    FakeTextMetrics metrics;
    FakeDecoders decoders;
    RecordingSystem system;
    HeadlessVideo video;
    ManualWork work;
    FakeTextureStore textures;
    Runtime runtime;

    void moveTo(double x, double y);
    void press(double x, double y);
    void release(double x, double y);
    // Move there, press and release.
    void click(double x, double y);
    void keyDown(unsigned code);
    void keyUp(unsigned code);
    void key(unsigned code);
    // A window size change as the window reports it.
    void resize(int width, int height);
    // Advances the clock, then delivers finished and decoded sounds and runs due timers (as the
    // loop does).
    void advance(double ms);
    // Has the picture cache decode the picture now (every job the work holds runs), so that it
    // knows its size as it would by the time it is shown; returns it.
    std::shared_ptr<Image> decode(const std::shared_ptr<Image>& image);
};

}  // namespace platform::testing
