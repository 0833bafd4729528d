#include "platform/assets/Assets.h"

#include "platform/app/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/sound/Sound.h"
#include "platform/sys/Log.h"
#include "platform/text/Font.h"

namespace platform {

namespace {

const char* const DEFAULT_LIBRARY = "default";

struct AssetId {
    std::string library;
    std::string name;  // the id within the library
    std::string key() const { return library + ":" + name; }
};

// "name:id" goes to the library "name"; an id without a prefix to "default".
AssetId parse(const std::string& id) {
    auto colon = id.find(':');
    if (colon == std::string::npos) return {DEFAULT_LIBRARY, id};
    return {id.substr(0, colon), id.substr(colon + 1)};
}

void info(const std::string& message, const char* method) { Log::info(message, {"Assets", method}); }

// Removes every cached entry that came from the library.
template <class Map>
void clearLibrary(Map& cache, const std::string& library) {
    const std::string prefix = library + ":";
    std::erase_if(cache, [&](const auto& entry) { return entry.first.compare(0, prefix.size(), prefix) == 0; });
}

void clearLibraryCaches(Runtime::AssetState& state, const std::string& library) {
    clearLibrary(state.images, library);
    clearLibrary(state.sounds, library);
    clearLibrary(state.fonts, library);
}

// One request: the cache, then exists -> isLocal -> get, then wrap and cache. Null with an
// info line when the library has nothing usable; nothing is cached then.
template <class Result, class Get, class Wrap>
std::shared_ptr<Result> request(const std::string& id, bool useCache, const char* kind, const char* method,
                                std::map<std::string, std::shared_ptr<Result>>& cache, Get get, Wrap wrap) {
    const AssetId asset = parse(id);
    const std::string key = asset.key();
    if (useCache) {
        auto cached = cache.find(key);
        if (cached != cache.end()) return cached->second;
    }
    auto library = Assets::getLibrary(asset.library);
    if (!library) {
        info("There is no asset library named \"" + asset.library + "\" for the " + kind + " asset \"" + id + "\"", method);
        return nullptr;
    }
    const AssetKind assetKind = std::string(kind);
    if (!library->exists(asset.name, assetKind)) {
        info(std::string("There is no ") + kind + " asset with an ID of \"" + id + "\"", method);
        return nullptr;
    }
    if (!library->isLocal(asset.name, assetKind)) {
        info(std::string(kind) + " asset \"" + id + "\" is not available here", method);
        return nullptr;
    }
    auto loaded = get(*library, asset.name);
    if (!loaded) {
        info(std::string("Could not load the ") + kind + " asset \"" + id + "\"", method);
        return nullptr;
    }
    std::shared_ptr<Result> result = wrap(std::move(loaded));
    if (useCache && result) cache[key] = result;
    return result;
}

}  // namespace

void Assets::registerLibrary(const std::string& name, std::shared_ptr<AssetLibrary> library) {
    Runtime& runtime = Runtime::current();
    auto& state = runtime.assets();
    auto old = state.libraries.find(name);
    if (old != state.libraries.end()) {
        auto sub = state.changeSubscriptions.find(name);
        if (old->second && sub != state.changeSubscriptions.end()) old->second->onChange.remove(sub->second);
        state.changeSubscriptions.erase(name);
        state.libraries.erase(old);
    }
    clearLibraryCaches(state, name);
    if (!library) return;
    // The runtime drops this subscription when it goes, so the pointer stays valid.
    Runtime* owner = &runtime;
    state.changeSubscriptions[name] = library->onChange.add([owner, name] { clearLibraryCaches(owner->assets(), name); });
    state.libraries[name] = std::move(library);
}

std::shared_ptr<AssetLibrary> Assets::getLibrary(const std::string& name) {
    auto& libraries = Runtime::current().assets().libraries;
    auto it = libraries.find(name);
    return it == libraries.end() ? nullptr : it->second;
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
        [](AssetLibrary& library, const std::string& name) { return library.getAudioBuffer(name); },
        [](std::shared_ptr<AudioBuffer> buffer) { return std::make_shared<Sound>(std::move(buffer)); });
}

std::shared_ptr<Font> Assets::getFont(const std::string& id, bool useCache) {
    return request<Font>(
        id, useCache, "FONT", "getFont", Runtime::current().assets().fonts,
        [](AssetLibrary& library, const std::string& name) { return library.getFont(name); },
        [](std::shared_ptr<Font> font) { return font; });
}

bool Assets::exists(const std::string& id, const AssetKind& kind) {
    const AssetId asset = parse(id);
    auto library = getLibrary(asset.library);
    return library && library->exists(asset.name, kind);
}

void Assets::clearCache() {
    auto& state = Runtime::current().assets();
    state.images.clear();
    state.sounds.clear();
    state.fonts.clear();
}

}  // namespace platform
