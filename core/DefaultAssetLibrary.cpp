#include "core/DefaultAssetLibrary.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/app/Runtime.h"
#include "platform/assets/Limits.h"
#include "platform/sys/FileDoor.h"
#include "platform/sys/Log.h"
#include "platform/sys/Sys.h"

namespace {

constexpr const char* kFontId = "fonts/ARIBLK.TTF";
constexpr const char* kFontName = "Arial Black";
// What the game writes in its font (the digits of the guesses, its words): a face that opens
// but does not draw them is no use.
constexpr const char* kFontSample = "0123456789 Guesses Hint";
constexpr const char* kManifest = "manifest";
constexpr double kManifestPollMs = 2000;
using platform::media::MAX_ASSET_RECORDS;
using platform::media::MAX_MANIFEST_DEPTH;

const platform::LogPosition kLoadManifest{"DefaultAssetLibrary", "loadManifest"};

// The manifest's records, read straight from the parser's events. A document tree built with
// a filter callback cost time in the square of the record count (after each record the parser
// looked through the whole list for values to drop), and the game needs no tree.
class ManifestReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Takes a usable record; gives why the load stops there, or nothing to go on.
    using Store = std::function<std::optional<std::string>(std::string id, std::string path, std::string type)>;

    // Without a store the text is only checked: its syntax, how deep it nests, and whether
    // it is a list. With one, each record goes to it in order until the first that fails.
    ManifestReader(const std::map<std::string, DefaultAssetLibrary::AssetClass>& classes, Store store)
        : classes_(classes), store_(std::move(store)) {}

    // Whether the whole text is a list.
    bool isList = false;
    // Why the records stopped being read.
    std::optional<std::string> failure;

    bool null() override { return scalar(std::nullopt); }
    bool boolean(bool) override { return scalar(std::nullopt); }
    bool number_integer(number_integer_t) override { return scalar(std::nullopt); }
    bool number_unsigned(number_unsigned_t) override { return scalar(std::nullopt); }
    bool number_float(number_float_t, const string_t&) override { return scalar(std::nullopt); }
    bool string(string_t& text) override { return scalar(std::move(text)); }
    bool binary(binary_t&) override { return scalar(std::nullopt); }

    bool start_object(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        if (depth_ == kRecordLevel && inRecord_) {
            field_ = name == "id" ? &id_ : name == "path" ? &path_ : name == "type" ? &type_ : nullptr;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        throw std::runtime_error(error.what());
    }

private:
    // Open lists and records around a record's fields: the list, then the record.
    static constexpr int kRecordLevel = 2;

    const std::map<std::string, DefaultAssetLibrary::AssetClass>& classes_;
    Store store_;
    int depth_ = 0;
    std::size_t elements_ = 0;
    bool inRecord_ = false;
    // The record's fields as read so far (a later one of the same name wins); nothing when
    // missing or not a string.
    std::optional<std::string> id_, path_, type_;
    std::optional<std::string>* field_ = nullptr;

    bool reading() const { return store_ && isList; }

    // A list element starts: a record, or something that fails as one.
    void element(bool isRecord) {
        const std::size_t index = elements_++;
        if (!isRecord) {
            failure = "record " + std::to_string(index) + " is not a record";
            return;
        }
        inRecord_ = true;
        id_.reset();
        path_.reset();
        type_.reset();
        field_ = nullptr;
    }

    // The value of a record's field, when it is one of the three that count.
    void fieldValue(std::optional<std::string> value) {
        if (field_) *field_ = std::move(value);
        field_ = nullptr;
    }

    // Parsing goes on only while nothing has failed.
    bool scalar(std::optional<std::string> value) {
        if (!reading()) return true;
        if (depth_ == 1) {
            element(false);
        } else if (depth_ == kRecordLevel && inRecord_) {
            fieldValue(std::move(value));
        }
        return !failure;
    }

    bool open(bool isObject) {
        if (depth_ >= MAX_MANIFEST_DEPTH) {
            throw std::runtime_error("it nests deeper than " + std::to_string(MAX_MANIFEST_DEPTH) + " levels");
        }
        if (depth_ == 0) {
            isList = !isObject;
        } else if (reading() && depth_ == 1) {
            element(isObject);
        } else if (reading() && depth_ == kRecordLevel && inRecord_) {
            fieldValue(std::nullopt);
        }
        ++depth_;
        return !failure;
    }

    bool close() {
        --depth_;
        if (depth_ == 1 && inRecord_) {
            inRecord_ = false;
            finishRecord();
        }
        return !failure;
    }

    // Checked in the order the fields are used: the id, a class's id skips the rest.
    void finishRecord() {
        const std::size_t index = elements_ - 1;
        auto notAString = [&](const char* field) {
            failure = "record " + std::to_string(index) + ": '" + field + "' is not a String";
        };
        if (!id_) return notAString("id");
        if (classes_.count(*id_)) return;
        if (!path_) return notAString("path");
        if (!type_) return notAString("type");
        failure = store_(std::move(*id_), std::move(*path_), std::move(*type_));
    }
};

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

// The game's own font, from the working directory.
__ASSET__fonts_ariblk_ttf::__ASSET__fonts_ariblk_ttf()
    : platform::Font(kFontName, platform::MediaFile::unconfined(kFontId), kFontSample) {
    load();
}

__ASSET__OPENFL__fonts_ariblk_ttf::__ASSET__OPENFL__fonts_ariblk_ttf()
    : platform::Font(kFontName, platform::MediaFile::unconfined(kFontId), kFontSample) {
    load();
}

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
    const platform::FileRead manifest = platform::FileDoor::readUnconfined(kManifest, platform::FileKind::Manifest);
    if (manifest.refusal == platform::FileRefusal::TooLarge) {
        platform::Log::warn("Could not load asset manifest (it is larger than " +
                                std::to_string(platform::maxFileBytes(platform::FileKind::Manifest)) + " bytes)",
                            kLoadManifest);
        return;
    }
    const auto& bytes = manifest.bytes;
    if (!bytes) {
        platform::Log::warn("Could not load asset manifest (bytes was null)", kLoadManifest);
        return;
    }
    if (bytes->empty()) return;
    const platform::Bytes& text = *bytes;  // parsed as it is, without a copy

    try {
        // The whole text is checked first: a syntax error stores nothing.
        ManifestReader check(className, nullptr);
        nlohmann::json::sax_parse(text.begin(), text.end(), &check);
        if (!check.isList) throw std::runtime_error("the manifest is not a list of records");
        // Then read again, storing as it goes: keeping the records of the first reading until
        // the end would cost memory in proportion to the file.
        ManifestReader read(
            className, [this](std::string id, std::string assetPath, std::string kind) -> std::optional<std::string> {
                // A path that could open a file outside the game's folder is refused.
                if (!isSafeAssetPath(assetPath)) return std::nullopt;
                // Past the cap the load stops here, as at a bad record: what came before stays,
                // this record and the rest of the file are not stored (not even to overwrite).
                if (!path.count(id) && path.size() >= MAX_ASSET_RECORDS) {
                    return "it holds more than " + std::to_string(MAX_ASSET_RECORDS) + " records";
                }
                path[id] = std::move(assetPath);
                type[id] = std::move(kind);
                return std::nullopt;
            });
        nlohmann::json::sax_parse(text.begin(), text.end(), &read);
        if (read.failure) throw std::runtime_error(*read.failure);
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

std::optional<platform::MediaFile> DefaultAssetLibrary::file(const std::string& id) const {
    auto it = path.find(id);
    if (it == path.end() || className.count(id)) return std::nullopt;
    return platform::MediaFile::inside(rootPath, it->second);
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

std::shared_ptr<platform::Image> DefaultAssetLibrary::lazyImage(const std::string& id,
                                                                const platform::MediaFile& media) const {
    platform::Decoders* decoders = &platform::Runtime::current().decoders();
    return std::make_shared<platform::Image>(
        [decoders, media](const platform::Image::Reserve& reserve) { return decoders->decodePicture(media, reserve); },
        id);
}

std::shared_ptr<platform::Image> DefaultAssetLibrary::getImage(const std::string& id) {
    if (auto prefetched = take(prefetchedImages_, id)) return *prefetched;
    auto media = file(id);
    // Nothing is read here: the picture's size and pixels come from the background work.
    return media ? lazyImage(id, *media) : nullptr;
}

std::shared_ptr<platform::AudioBuffer> DefaultAssetLibrary::getAudioBuffer(const std::string& id) {
    auto media = file(id);
    return media ? platform::Runtime::current().decoders().decodeAudio(*media) : nullptr;
}

platform::AssetLibrary::PendingAudio DefaultAssetLibrary::loadAudioBuffer(const std::string& id) {
    if (auto prefetched = take(prefetchedAudio_, id)) return *prefetched;
    prefetchAudio(id);
    if (auto started = take(prefetchedAudio_, id)) return *started;
    return AssetLibrary::loadAudioBuffer(id);  // no file: the answer is known at once
}

std::shared_ptr<platform::Image> DefaultAssetLibrary::prefetchImage(const std::string& id) {
    auto found = prefetchedImages_.find(id);
    if (found != prefetchedImages_.end()) return found->second;
    auto media = file(id);
    if (!media) return nullptr;
    return prefetchedImages_[id] = lazyImage(id, *media);
}

void DefaultAssetLibrary::prefetchAudio(const std::string& id) {
    auto media = file(id);
    if (!media || prefetchedAudio_.count(id)) return;
    // The decoder with its checks, called on the worker.
    platform::Decoders* decoders = &platform::Runtime::current().decoders();
    prefetchedAudio_[id] = platform::runInBackground(
        platform::Runtime::current().work(), [decoders, media = *media] { return decoders->decodeAudio(media); });
}

std::shared_ptr<const platform::Bytes> DefaultAssetLibrary::getBytes(const std::string& id) {
    auto media = file(id);
    return media ? media->read(platform::FileKind::Data).bytes : nullptr;
}

std::shared_ptr<platform::Font> DefaultAssetLibrary::getFont(const std::string& id) {
    auto made = className.find(id);
    if (made != className.end()) return made->second();
    auto media = file(id);
    if (!media) return nullptr;
    // Read once, through the door, by the face itself.
    auto font = std::make_shared<platform::Font>(id, *media, kFontSample);
    font->load();
    return font->face() ? font : nullptr;
}

std::optional<std::string> DefaultAssetLibrary::getText(const std::string& id) {
    auto bytes = getBytes(id);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}
