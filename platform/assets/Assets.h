#pragma once

#include <memory>
#include <string>

#include "platform/assets/AssetLibrary.h"

namespace platform {

class BitmapData;
class Sound;
class Font;

// The asset registry: libraries by name, and requests by id. An id "name:id" goes to the
// library "name"; an id without a prefix to "default". A request asks the library exists(id,
// kind), then isLocal, then the get; the result is cached per id (the same object for the
// same id) until the library reports a change. A failed request logs an info line and
// returns null.
class Assets {
public:
    // Replaces any library of that name (and clears the cache).
    static void registerLibrary(const std::string& name, std::shared_ptr<AssetLibrary> library);
    static std::shared_ptr<AssetLibrary> getLibrary(const std::string& name);

    static std::shared_ptr<BitmapData> getBitmapData(const std::string& id, bool useCache = true);
    static std::shared_ptr<Sound> getSound(const std::string& id, bool useCache = true);
    static std::shared_ptr<Font> getFont(const std::string& id, bool useCache = true);
    static bool exists(const std::string& id, const AssetKind& kind = std::string("BINARY"));

    static void clearCache();
};

}  // namespace platform
