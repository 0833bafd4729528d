#pragma once

#include <functional>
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
    // The picture of the id if a request has cached it already; asks no library (null otherwise).
    static std::shared_ptr<BitmapData> cachedBitmapData(const std::string& id);
    static std::shared_ptr<Sound> getSound(const std::string& id, bool useCache = true);
    // The same request for a library that may decode away from the main thread: ready gets
    // the sound (null, with the same info line, when there is none) on the main thread, at
    // once when it is there already, else from deliverLoads() once it is decoded.
    static void loadSound(const std::string& id, std::function<void(std::shared_ptr<Sound>)> ready,
                          bool useCache = true);
    // Hands decoded sounds to those who asked; the loop calls it. Returns how many.
    static int deliverLoads();
    static bool hasPendingLoads();
    static std::shared_ptr<Font> getFont(const std::string& id, bool useCache = true);
    static bool exists(const std::string& id, const AssetKind& kind = std::string("BINARY"));

    static void clearCache();
};

}  // namespace platform
