#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Signal.h"
#include "platform/assets/Media.h"
#include "platform/sys/Bytes.h"

namespace platform {

class Font;

// An asset kind: "IMAGE", "SOUND", "MUSIC", "FONT", "TEXT", "BINARY", or none.
using AssetKind = std::optional<std::string>;

// A catalogue of assets by id that the asset registry asks. Every get returns null when it
// has nothing for the id.
class AssetLibrary {
public:
    virtual ~AssetLibrary() = default;

    virtual bool exists(const std::string& id, const AssetKind& kind) = 0;
    virtual bool isLocal(const std::string& id, const AssetKind& kind) = 0;
    virtual std::shared_ptr<AudioBuffer> getAudioBuffer(const std::string& id) = 0;
    virtual std::shared_ptr<const Bytes> getBytes(const std::string& id) = 0;
    virtual std::shared_ptr<Font> getFont(const std::string& id) = 0;
    virtual std::shared_ptr<Image> getImage(const std::string& id) = 0;
    virtual std::optional<std::string> getPath(const std::string& id) = 0;
    virtual std::optional<std::string> getText(const std::string& id) = 0;
    virtual std::vector<std::string> list(const AssetKind& kind) = 0;
    virtual void unload() {}

    // A decoded sound, later: a library that can decode away from the main thread hands the
    // result over in the future; by default it is decoded at once.
    using PendingAudio = std::shared_future<std::shared_ptr<AudioBuffer>>;
    virtual PendingAudio loadAudioBuffer(const std::string& id) {
        std::promise<std::shared_ptr<AudioBuffer>> done;
        done.set_value(getAudioBuffer(id));
        return done.get_future().share();
    }

    // Sent after the library's content changed; the registry then clears its cache.
    Signal<> onChange;
};

}  // namespace platform
