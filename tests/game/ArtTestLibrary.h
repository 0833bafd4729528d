#pragma once

// A small asset library for the picture tests: every picture id exists (unless listed as
// missing) with a fixed size, every sound id with a short buffer; it records which ids the
// asset layer really asked for, and which image belongs to which id.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Assets.h"
#include "platform/display/Bitmap.h"

namespace arttest {

class PictureLibrary : public platform::AssetLibrary {
public:
    bool exists(const std::string& id, const platform::AssetKind& kind) override {
        if (missing.count(id)) return false;
        if (!kind) return true;
        const bool picture = id.size() > 4 && id.compare(id.size() - 4, 4, ".png") == 0;
        if (*kind == "IMAGE") return picture;
        if (*kind == "SOUND" || *kind == "MUSIC") return !picture;
        return true;
    }
    bool isLocal(const std::string&, const platform::AssetKind&) override { return true; }
    std::shared_ptr<platform::AudioBuffer> getAudioBuffer(const std::string&) override {
        auto buffer = std::make_shared<platform::AudioBuffer>();
        buffer->durationMs = 1000;
        return buffer;
    }
    std::shared_ptr<const platform::Bytes> getBytes(const std::string&) override { return nullptr; }
    std::shared_ptr<platform::Font> getFont(const std::string&) override { return nullptr; }
    std::shared_ptr<platform::Image> getImage(const std::string& id) override {
        requested.push_back(id);
        auto image = std::make_shared<platform::Image>(100, 50, std::vector<std::uint8_t>{});
        idOf[image.get()] = id;
        return image;
    }
    std::optional<std::string> getPath(const std::string& id) override { return id; }
    std::optional<std::string> getText(const std::string&) override { return std::nullopt; }
    std::vector<std::string> list(const platform::AssetKind&) override { return {}; }

    // The id a picture was made from; empty for a picture without an image.
    std::string idOfPicture(const std::shared_ptr<platform::Bitmap>& picture) const {
        if (!picture || !picture->bitmapData() || !picture->bitmapData()->image()) return {};
        auto it = idOf.find(picture->bitmapData()->image().get());
        return it == idOf.end() ? std::string() : it->second;
    }

    std::vector<std::string> requested;
    std::set<std::string> missing;
    std::map<const platform::Image*, std::string> idOf;
};

// Registers a fresh library as "default" and hands it back.
inline std::shared_ptr<PictureLibrary> registerPictureLibrary() {
    auto library = std::make_shared<PictureLibrary>();
    platform::Assets::registerLibrary("default", library);
    return library;
}

}  // namespace arttest
