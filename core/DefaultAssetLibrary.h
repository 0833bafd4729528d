#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetLibrary.h"
#include "platform/sys/FileDoor.h"
#include "platform/text/Font.h"
#include "platform/time/Timers.h"

// The game's one font file, as the application layer's font: "fonts/ARIBLK.TTF" named "Arial Black".
class __ASSET__fonts_ariblk_ttf : public platform::Font {
public:
    __ASSET__fonts_ariblk_ttf();
};

// The same file as the display list's font, so text fields with embedded fonts find "Arial Black".
class __ASSET__OPENFL__fonts_ariblk_ttf : public platform::Font {
public:
    __ASSET__OPENFL__fonts_ariblk_ttf();
};

// The catalogue of every picture, sound and font by asset id. It knows the font by itself
// and learns everything else from the "manifest" in the working directory; with
// "-livereload" it reads the manifest again whenever the file's time grows.
class DefaultAssetLibrary : public platform::AssetLibrary {
public:
    // Makes the asset of an id that is built by constructing a class (only the font).
    using AssetClass = std::function<std::shared_ptr<platform::Font>()>;

    std::map<std::string, AssetClass> className;
    std::map<std::string, std::string> path;
    std::map<std::string, std::string> type;
    double lastModified = 0;
    std::unique_ptr<platform::Timer> timer;
    std::string rootPath;

    DefaultAssetLibrary();

    bool exists(const std::string& id, const platform::AssetKind& kind) override;
    std::shared_ptr<platform::AudioBuffer> getAudioBuffer(const std::string& id) override;
    std::shared_ptr<const platform::Bytes> getBytes(const std::string& id) override;
    std::shared_ptr<platform::Font> getFont(const std::string& id) override;
    std::shared_ptr<platform::Image> getImage(const std::string& id) override;
    std::optional<std::string> getPath(const std::string& id) override;
    std::optional<std::string> getText(const std::string& id) override;
    bool isLocal(const std::string& id, const platform::AssetKind& kind) override;
    std::vector<std::string> list(const platform::AssetKind& kind) override;
    // Decoded on the runtime's background work; a sound prefetched before is handed over.
    PendingAudio loadAudioBuffer(const std::string& id) override;

    // The picture of an id, not read yet (its file is read and decoded on the background work
    // by the picture cache), for the first getImage of the id to take; null for an id without
    // a file. Reads nothing.
    std::shared_ptr<platform::Image> prefetchImage(const std::string& id);
    // Starts decoding a sound on the background work, for the first loadAudioBuffer of the id
    // to take. Ids without a file are left alone.
    void prefetchAudio(const std::string& id);
    // Forgets the pictures decoded ahead that nobody took.
    void dropPrefetchedPictures() { prefetchedImages_.clear(); }

    // Reads "manifest" into path and type, merging with what is there, in time in proportion
    // to its size. At most 4096 ids get a path: a record that would add one more stops the
    // read with a warning, as a bad record does.
    void loadManifest();

    // Whether a manifest path may be stored: relative, inside rootPath, no ".." or empty part,
    // no backslash, ":" or NUL. Links are followed only when a file is opened (through the
    // door): one that leads out of rootPath then gives nothing.
    static bool isSafeAssetPath(const std::string& assetPath);

private:
    // Work started ahead of need, by id, each taken once.
    std::map<std::string, std::shared_ptr<platform::Image>> prefetchedImages_;
    std::map<std::string, PendingAudio> prefetchedAudio_;

    void checkManifest(const std::string& manifestPath);
    // The picture of the file, its decoder called on the background work only.
    std::shared_ptr<platform::Image> lazyImage(const std::string& id, const platform::MediaFile& media) const;
    // The file of id, below rootPath (the door refuses it when it leads outside); nothing for
    // an id without a path or built by a class.
    std::optional<platform::MediaFile> file(const std::string& id) const;
};
