#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/app/Backend.h"
#include "platform/sound/AudioMixer.h"
#include "platform/text/TextMetrics.h"
#include "platform/time/Clock.h"
#include "platform/time/Timers.h"

namespace platform {

class Stage;
class Sprite;
class InputRouter;
class SoundChannel;
class AssetLibrary;
class BitmapData;
class Sound;
class Font;
class PictureCache;

// The services a runtime is built from. The runtime does not own them.
struct Backends {
    Clock* clock = nullptr;
    AudioMixer* mixer = nullptr;
    Decoders* decoders = nullptr;
    TextMetrics* textMetrics = nullptr;
    SystemServices* system = nullptr;
    VideoBackend* video = nullptr;   // null: no window (headless tests drive the input router)
    BackgroundWork* work = nullptr;  // null: every job runs at once, on the caller's thread
};

// Everything one run of the game shares: the stage with its root container, the input router,
// timers, sound channels, fonts and the asset registry. One per process (one per test); game
// code reaches it through the platform's static helpers.
class Runtime {
public:
    // The stage starts at the given size; opening a window sets its real size.
    Runtime(Backends backends, int stageWidth = 0, int stageHeight = 0);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime; throws platform::Error when there is none.
    static Runtime& current();
    static bool exists();

    Clock& clock() { return *backends_.clock; }
    TimerQueue& timers() { return timers_; }
    AudioMixer& mixer() { return *backends_.mixer; }
    Decoders& decoders() { return *backends_.decoders; }
    TextMetrics& textMetrics() { return *backends_.textMetrics; }
    SystemServices& system() { return *backends_.system; }
    VideoBackend* video() { return backends_.video; }
    BackgroundWork& work() { return *backends_.work; }
    // Every decoded picture of the run, within the pictures' budget; decoded on the work.
    PictureCache& pictures() { return *pictures_; }

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() { return stage_; }
    // The root container: a child of the stage from the start.
    Sprite& root() { return *root_; }
    const std::shared_ptr<Sprite>& rootPtr() { return root_; }
    InputRouter& input() { return *input_; }

    // Sound channels that are playing, kept alive until they end or stop.
    void keepChannel(const std::shared_ptr<SoundChannel>& channel);
    void releaseChannel(int voice);
    // Hands the mixer's finished voices to their channels ("soundComplete"). Main thread only.
    int deliverSoundCompletions();
    // Whether any channel is still playing (the loop then wakes often enough to deliver its end).
    bool hasPlayingChannels() const { return !channels_.empty(); }

    // The display list's fonts, by name.
    std::map<std::string, std::shared_ptr<Font>>& fonts() { return fonts_; }
    // Font names a text asked for that were not registered, each reported once per run.
    std::set<std::string>& reportedMissingFonts() { return reportedMissingFonts_; }

    // The asset registry's state.
    struct AssetState {
        std::map<std::string, std::shared_ptr<AssetLibrary>> libraries;
        std::map<std::string, std::size_t> changeSubscriptions;
        std::map<std::string, std::shared_ptr<BitmapData>> images;
        std::map<std::string, std::shared_ptr<Sound>> sounds;
        std::map<std::string, std::shared_ptr<Font>> fonts;
        // Sounds asked for while still being decoded, in the order asked.
        struct PendingSound {
            std::string id;
            bool useCache = true;
            std::shared_future<std::shared_ptr<AudioBuffer>> audio;
            std::function<void(std::shared_ptr<Sound>)> ready;
        };
        std::vector<PendingSound> pendingSounds;
    };
    AssetState& assets() { return assets_; }

private:
    // Stand-ins for services the caller did not give (no sound, no files, no system).
    struct OwnedBackends;
    std::unique_ptr<OwnedBackends> owned_;
    Backends backends_;
    std::unique_ptr<PictureCache> pictures_;
    TimerQueue timers_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Sprite> root_;
    std::unique_ptr<InputRouter> input_;
    std::map<int, std::shared_ptr<SoundChannel>> channels_;
    // Finished voices taken from the mixer but not yet handed out (a listener may throw).
    std::deque<int> finished_;
    std::map<std::string, std::shared_ptr<Font>> fonts_;
    std::set<std::string> reportedMissingFonts_;
    AssetState assets_;
};

}  // namespace platform
