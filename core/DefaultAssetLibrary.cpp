#include "core/DefaultAssetLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/app/Runtime.h"
#include "platform/sys/Log.h"
#include "platform/sys/Sys.h"

namespace {

constexpr const char* kFontId = "fonts/ARIBLK.TTF";
constexpr const char* kFontName = "Arial Black";
constexpr const char* kManifest = "manifest";
constexpr double kManifestPollMs = 2000;
// The real manifest is about 15 KB and two levels deep (a list of records). Far larger or
// deeper input is damage or an attack: read whole, it would cost gigabytes and seconds.
constexpr std::size_t kMaxManifestBytes = 4 * 1024 * 1024;
constexpr int kMaxManifestDepth = 32;

const platform::LogPosition kLoadManifest{"DefaultAssetLibrary", "loadManifest"};

// A field of a manifest record that must be a string.
std::string stringField(const nlohmann::json& record, const char* field, std::size_t index) {
    auto it = record.find(field);
    if (it == record.end() || !it->is_string()) {
        throw std::runtime_error("record " + std::to_string(index) + ": '" + field + "' is not a String");
    }
    return it->get<std::string>();
}

// Removes and returns the entry of id, if there is one.
template <class Map>
std::optional<typename Map::mapped_type> take(Map& map, const std::string& id) {
    auto it = map.find(id);
    if (it == map.end()) return std::nullopt;
    auto taken = std::move(it->second);
    map.erase(it);
    return taken;
}

}  // namespace

__ASSET__fonts_ariblk_ttf::__ASSET__fonts_ariblk_ttf() : platform::Font(kFontName, kFontId) { load(); }

__ASSET__OPENFL__fonts_ariblk_ttf::__ASSET__OPENFL__fonts_ariblk_ttf() : platform::Font(kFontName, kFontId) { load(); }

DefaultAssetLibrary::DefaultAssetLibrary() {
    rootPath = platform::Sys::absolutePath(platform::Sys::directory(platform::Sys::programPath())) + "/";

    platform::Font::registerFont(std::make_shared<__ASSET__OPENFL__fonts_ariblk_ttf>());
    className[kFontId] = [] { return std::make_shared<__ASSET__fonts_ariblk_ttf>(); };
    type[kFontId] = "FONT";

    loadManifest();

    const auto& args = platform::Sys::args();
    if (std::find(args.begin(), args.end(), "-livereload") != args.end()) {
        // Resolved once: a later change of the working directory does not move the watch.
        std::string manifestPath = platform::Sys::absolutePath(kManifest);
        lastModified = platform::Sys::modifiedTimeMs(manifestPath);
        timer = std::make_unique<platform::Timer>(kManifestPollMs);
        timer->run = [this, manifestPath] { checkManifest(manifestPath); };
        timer->start();
    }
}

void DefaultAssetLibrary::checkManifest(const std::string& manifestPath) {
    double modified = platform::Sys::modifiedTimeMs(manifestPath);
    if (modified > lastModified) {
        lastModified = modified;
        loadManifest();
        // Paths may have moved: what was decoded ahead is no longer known to be the asset.
        prefetchedImages_.clear();
        prefetchedAudio_.clear();
        onChange.dispatch();
    }
}

void DefaultAssetLibrary::loadManifest() {
    bool tooLarge = false;
    auto bytes = platform::Sys::readFile(kManifest, kMaxManifestBytes, &tooLarge);
    if (tooLarge) {
        platform::Log::warn(
            "Could not load asset manifest (it is larger than " + std::to_string(kMaxManifestBytes) + " bytes)",
            kLoadManifest);
        return;
    }
    if (!bytes) {
        platform::Log::warn("Could not load asset manifest (bytes was null)", kLoadManifest);
        return;
    }
    if (bytes->empty()) return;
    std::string text(bytes->begin(), bytes->end());
    if (text.empty()) return;

    try {
        // The whole text is read first: a syntax error stores nothing.
        auto list = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
            if ((event == nlohmann::json::parse_event_t::array_start ||
                 event == nlohmann::json::parse_event_t::object_start) &&
                depth >= kMaxManifestDepth) {
                throw std::runtime_error("it nests deeper than " + std::to_string(kMaxManifestDepth) + " levels");
            }
            return true;
        });
        if (!list.is_array()) throw std::runtime_error("the manifest is not a list of records");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& record = list[i];
            if (!record.is_object()) throw std::runtime_error("record " + std::to_string(i) + " is not a record");
            std::string id = stringField(record, "id", i);
            if (className.count(id)) continue;
            std::string assetPath = stringField(record, "path", i);
            std::string kind = stringField(record, "type", i);
            // A path that could open a file outside the game's folder is refused.
            if (!isSafeAssetPath(assetPath)) continue;
            path[id] = assetPath;
            type[id] = kind;
        }
    } catch (const std::exception& failure) {
        platform::Log::warn(std::string("Could not load asset manifest (") + failure.what() + ")", kLoadManifest);
    }
}

bool DefaultAssetLibrary::isSafeAssetPath(const std::string& assetPath) {
    if (assetPath.empty() || assetPath.front() == '/') return false;
    // ':' would name a drive or a stream elsewhere ("C:Help.png").
    if (assetPath.find_first_of(std::string("\\:\0", 3)) != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= assetPath.size()) {
        std::size_t end = assetPath.find('/', start);
        if (end == std::string::npos) end = assetPath.size();
        std::string part = assetPath.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> DefaultAssetLibrary::filePath(const std::string& id) const {
    auto it = path.find(id);
    if (it == path.end()) return std::nullopt;
    return rootPath + it->second;
}

bool DefaultAssetLibrary::exists(const std::string& id, const platform::AssetKind& kind) {
    auto it = type.find(id);
    if (it == type.end()) return false;
    const std::string& a = it->second;
    if (kind && a == *kind) return true;
    if (kind && (*kind == "SOUND" || *kind == "MUSIC") && (a == "MUSIC" || a == "SOUND")) return true;
    if (!kind || *kind == "BINARY") return true;
    if (a == "BINARY" && *kind == "TEXT") return true;
    return false;
}

bool DefaultAssetLibrary::isLocal(const std::string&, const platform::AssetKind&) { return true; }

std::optional<std::string> DefaultAssetLibrary::getPath(const std::string& id) {
    auto it = path.find(id);
    if (it == path.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> DefaultAssetLibrary::list(const platform::AssetKind& kind) {
    std::vector<std::string> ids;
    for (const auto& [id, kindOfId] : type) {
        if (exists(id, kind)) ids.push_back(id);
    }
    return ids;
}

std::shared_ptr<platform::Image> DefaultAssetLibrary::getImage(const std::string& id) {
    if (auto prefetched = take(prefetchedImages_, id)) {
        try {
            return prefetched->get();  // waits for the worker if it is still at it
        } catch (...) {
            // The worker stopped before it came to it: decode it here.
        }
    }
    if (className.count(id)) return nullptr;  // the font is no picture
    auto file = filePath(id);
    return file ? platform::Runtime::current().decoders().decodeImage(*file) : nullptr;
}

std::shared_ptr<platform::AudioBuffer> DefaultAssetLibrary::getAudioBuffer(const std::string& id) {
    if (className.count(id)) return nullptr;
    auto file = filePath(id);
    return file ? platform::Runtime::current().decoders().decodeAudio(*file) : nullptr;
}

platform::AssetLibrary::PendingAudio DefaultAssetLibrary::loadAudioBuffer(const std::string& id) {
    if (auto prefetched = take(prefetchedAudio_, id)) return *prefetched;
    prefetchAudio(id);
    if (auto started = take(prefetchedAudio_, id)) return *started;
    return AssetLibrary::loadAudioBuffer(id);  // no file: the answer is known at once
}

void DefaultAssetLibrary::prefetchImage(const std::string& id) {
    auto file = className.count(id) ? std::nullopt : filePath(id);
    if (!file || prefetchedImages_.count(id)) return;
    // The existing decoder with its checks, called on the worker; the pixels are made there
    // too, so the first frame finds them ready.
    platform::Decoders* decoders = &platform::Runtime::current().decoders();
    prefetchedImages_[id] = platform::runInBackground(platform::Runtime::current().work(), [decoders, path = *file] {
        auto image = decoders->decodeImage(path);
        if (image) image->pixels();
        return image;
    });
}

void DefaultAssetLibrary::prefetchAudio(const std::string& id) {
    auto file = className.count(id) ? std::nullopt : filePath(id);
    if (!file || prefetchedAudio_.count(id)) return;
    platform::Decoders* decoders = &platform::Runtime::current().decoders();
    prefetchedAudio_[id] = platform::runInBackground(platform::Runtime::current().work(),
                                                     [decoders, path = *file] { return decoders->decodeAudio(path); });
}

std::shared_ptr<const platform::Bytes> DefaultAssetLibrary::getBytes(const std::string& id) {
    if (className.count(id)) return nullptr;
    auto file = filePath(id);
    return file ? platform::Sys::readFile(*file) : nullptr;
}

std::shared_ptr<platform::Font> DefaultAssetLibrary::getFont(const std::string& id) {
    auto made = className.find(id);
    if (made != className.end()) return made->second();
    auto file = filePath(id);
    if (!file) return nullptr;
    auto font = std::make_shared<platform::Font>(id, *file);
    font->load();
    return font;
}

std::optional<std::string> DefaultAssetLibrary::getText(const std::string& id) {
    auto bytes = getBytes(id);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}
