/*
 * Resolves asset ids to registered libraries and keeps the wrapped results in the current
 * runtime's asset state, keyed "library:name". A synchronous request goes parse, cache lookup,
 * libraryFor (exists, then isLocal), the library's get, then keep, which wraps and stores. A
 * library's cached entries are cleared when a library is registered under its name and whenever
 * its onChange fires. loadSound takes the same path up to the get but may park a pending future,
 * which deliverLoads later finishes and hands to the listener.
 */
#include "platform/assets/Assets.h"

#include <chrono>
#include <cstddef>

#include "platform/app/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/sound/Sound.h"
#include "platform/sys/Log.h"
#include "platform/text/Font.h"

namespace platform {

namespace {

// The library that an id with no colon goes to.
const char* const DEFAULT_LIBRARY = "default";

struct AssetId {
    std::string library;
    std::string name;  // the id within the library
    // The cache key: "hero" and "default:hero" both parse to library "default" and name "hero", so
    // both give "default:hero" and share one cached object.
    std::string key() const { return library + ":" + name; }
};

// "name:id" goes to the library "name"; an id without a prefix to "default".
AssetId parse(const std::string& id) {
    // Only the first colon splits: "ui:icons:gear" goes to library "ui" with the name
    // "icons:gear".
    auto colon = id.find(':');
    if (colon == std::string::npos) return {DEFAULT_LIBRARY, id};
    return {id.substr(0, colon), id.substr(colon + 1)};
}

void info(const std::string& message, const char* method) { Log::info(message, {"Assets", method}); }

// Removes every cached entry that came from the library.
template <class Map>
void clearLibrary(Map& cache, const std::string& library) {
    // The colon stays in the prefix, so clearing "ui" leaves the entries of a library "uix" alone.
    const std::string prefix = library + ":";
    std::erase_if(cache, [&](const auto& entry) { return entry.first.compare(0, prefix.size(), prefix) == 0; });
}

// Only the three caches are cleared; libraries, subscriptions and pending sound loads are not
// touched.
void clearLibraryCaches(Runtime::AssetState& state, const std::string& library) {
    clearLibrary(state.images, library);
    clearLibrary(state.sounds, library);
    clearLibrary(state.fonts, library);
}

// The library that can give the asset, asked exists -> isLocal; null with an info line when
// none can.
std::shared_ptr<AssetLibrary> libraryFor(const AssetId& asset, const std::string& id, const char* kind,
                                         const char* method) {
    auto library = Assets::getLibrary(asset.library);
    if (!library) {
        info("There is no asset library named \"" + asset.library + "\" for the " + kind + " asset \"" + id + "\"",
             method);
        return nullptr;
    }
    // The kind goes to the library as the same upper-case string that is used in log lines, e.g.
    // "SOUND".
    const AssetKind assetKind = std::string(kind);
    if (!library->exists(asset.name, assetKind)) {
        info(std::string("There is no ") + kind + " asset with an ID of \"" + id + "\"", method);
        return nullptr;
    }
    if (!library->isLocal(asset.name, assetKind)) {
        info(std::string(kind) + " asset \"" + id + "\" is not available here", method);
        return nullptr;
    }
    return library;
}

// What the library gave, wrapped and cached; null with an info line when it gave nothing
// (nothing is cached then).
template <class Result, class Loaded, class Wrap>
std::shared_ptr<Result> keep(const std::string& id, bool useCache, const char* kind, const char* method,
                             std::map<std::string, std::shared_ptr<Result>>& cache, std::shared_ptr<Loaded> loaded,
                             Wrap wrap) {
    // Nothing is stored on failure, so the next request for the id asks the library again.
    if (!loaded) {
        info(std::string("Could not load the ") + kind + " asset \"" + id + "\"", method);
        return nullptr;
    }
    std::shared_ptr<Result> result = wrap(std::move(loaded));
    // A wrap that gives null is returned as null without a log line and is not cached either.
    if (useCache && result) cache[parse(id).key()] = result;
    return result;
}

// One request: the cache, then exists -> isLocal -> get, then wrap and cache.
template <class Result, class Get, class Wrap>
std::shared_ptr<Result> request(const std::string& id, bool useCache, const char* kind, const char* method,
                                std::map<std::string, std::shared_ptr<Result>>& cache, Get get, Wrap wrap) {
    const AssetId asset = parse(id);
    // With useCache false the cache is neither read nor written, so each call builds a fresh
    // object.
    if (useCache) {
        auto cached = cache.find(asset.key());
        if (cached != cache.end()) return cached->second;
    }
    auto library = libraryFor(asset, id, kind, method);
    if (!library) return nullptr;
    return keep(id, useCache, kind, method, cache, get(*library, asset.name), wrap);
}

std::shared_ptr<Sound> makeSound(std::shared_ptr<AudioBuffer> buffer) {
    return std::make_shared<Sound>(std::move(buffer));
}

// A decoded sound taken from its future; a decoder that failed or never ran gives none.
std::shared_ptr<Sound> keepLoadedSound(Runtime::AssetState::PendingSound& pending) {
    std::shared_ptr<AudioBuffer> buffer;
    try {
        // get() rethrows whatever the decoder threw, or a future_error when the future is invalid
        // or its promise was broken; every such case leaves the buffer null, and keep then logs
        // "Could not load".
        buffer = pending.audio.get();
    } catch (...) {
    }
    return keep(pending.id, pending.useCache, "SOUND", "loadSound", Runtime::current().assets().sounds,
                std::move(buffer), makeSound);
}

bool isReady(const std::shared_future<std::shared_ptr<AudioBuffer>>& audio) {
    // An invalid future counts as ready, so its entry is delivered (as null) instead of waiting
    // forever in the pending list.
    return !audio.valid() || audio.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void Assets::registerLibrary(const std::string& name, std::shared_ptr<AssetLibrary> library) {
    Runtime& runtime = Runtime::current();
    auto& state = runtime.assets();
    auto old = state.libraries.find(name);
    if (old != state.libraries.end()) {
        auto sub = state.changeSubscriptions.find(name);
        // The old library's subscription is removed first, so a change reported by the replaced
        // library no longer clears this name's caches.
        if (old->second && sub != state.changeSubscriptions.end()) old->second->onChange.remove(sub->second);
        state.changeSubscriptions.erase(name);
        state.libraries.erase(old);
    }
    // This runs even when library is null, so registering null unregisters the name and drops its
    // cached assets.
    clearLibraryCaches(state, name);
    if (!library) return;
    // The runtime drops this subscription when it goes, so the pointer stays valid.
    Runtime* owner = &runtime;
    state.changeSubscriptions[name] =
        library->onChange.add([owner, name] { clearLibraryCaches(owner->assets(), name); });
    state.libraries[name] = std::move(library);
}

std::shared_ptr<AssetLibrary> Assets::getLibrary(const std::string& name) {
    auto& libraries = Runtime::current().assets().libraries;
    auto it = libraries.find(name);
    return it == libraries.end() ? nullptr : it->second;
}

std::shared_ptr<BitmapData> Assets::cachedBitmapData(const std::string& id) {
    auto& images = Runtime::current().assets().images;
    auto found = images.find(parse(id).key());
    return found == images.end() ? nullptr : found->second;
}

std::shared_ptr<BitmapData> Assets::getBitmapData(const std::string& id, bool useCache) {
    return request<BitmapData>(
        id, useCache, "IMAGE", "getBitmapData", Runtime::current().assets().images,
        [](AssetLibrary& library, const std::string& name) { return library.getImage(name); },
        [](std::shared_ptr<Image> image) { return std::make_shared<BitmapData>(std::move(image)); });
}

std::shared_ptr<Sound> Assets::getSound(const std::string& id, bool useCache) {
    return request<Sound>(
        id, useCache, "SOUND", "getSound", Runtime::current().assets().sounds,
        [](AssetLibrary& library, const std::string& name) { return library.getAudioBuffer(name); }, makeSound);
}

void Assets::loadSound(const std::string& id, std::function<void(std::shared_ptr<Sound>)> ready, bool useCache) {
    auto& state = Runtime::current().assets();
    const AssetId asset = parse(id);
    if (useCache) {
        auto cached = state.sounds.find(asset.key());
        if (cached != state.sounds.end()) {
            // A cache hit calls ready synchronously, before loadSound returns.
            if (ready) ready(cached->second);
            return;
        }
    }
    auto library = libraryFor(asset, id, "SOUND", "loadSound");
    if (!library) {
        if (ready) ready(nullptr);
        return;
    }
    Runtime::AssetState::PendingSound pending{id, useCache, library->loadAudioBuffer(asset.name), std::move(ready)};
    // The default loadAudioBuffer returns a future that is already set, so such a library always
    // takes the immediate path below.
    if (!isReady(pending.audio)) {
        state.pendingSounds.push_back(std::move(pending));
        return;
    }
    auto sound = keepLoadedSound(pending);
    if (pending.ready) pending.ready(std::move(sound));
}

int Assets::deliverLoads() {
    auto& pending = Runtime::current().assets().pendingSounds;
    int delivered = 0;
    // i only advances when an entry is skipped, because erase shifts the next entry into index i.
    for (std::size_t i = 0; i < pending.size();) {
        if (!isReady(pending[i].audio)) {
            ++i;
            continue;
        }
        // Out of the list before its listener runs: the listener may ask for more.
        auto done = std::move(pending[i]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        ++delivered;
        auto sound = keepLoadedSound(done);
        if (done.ready) done.ready(std::move(sound));
    }
    return delivered;
}

// Runtime::exists() is checked first, so this can be asked when there is no current runtime.
bool Assets::hasPendingLoads() { return Runtime::exists() && !Runtime::current().assets().pendingSounds.empty(); }

std::shared_ptr<Font> Assets::getFont(const std::string& id, bool useCache) {
    return request<Font>(
        id, useCache, "FONT", "getFont", Runtime::current().assets().fonts,
        [](AssetLibrary& library, const std::string& name) { return library.getFont(name); },
        [](std::shared_ptr<Font> font) { return font; });
}

// Only the library's exists is consulted: there is no isLocal check, no cache lookup and no log
// line. A missing library gives false.
bool Assets::exists(const std::string& id, const AssetKind& kind) {
    const AssetId asset = parse(id);
    auto library = getLibrary(asset.library);
    return library && library->exists(asset.name, kind);
}

// Registered libraries and pending loads remain; a sound delivered after this call is cached again
// by keep.
void Assets::clearCache() {
    auto& state = Runtime::current().assets();
    state.images.clear();
    state.sounds.clear();
    state.fonts.clear();
}

}  // namespace platform
