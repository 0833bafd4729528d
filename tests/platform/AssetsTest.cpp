// The asset registry (libraries by name, call order, per-id cache, change notice), fonts by
// name, pictures with given or deferred pixels and the fake decoders' PNG header reading.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "MediaBytes.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/sound/Sound.h"
#include "platform/testing/Fakes.h"
#include "platform/text/Font.h"

using platform::AssetKind;
using platform::Assets;
using platform::MediaFile;
using platform::testing::LogCapture;
using platform::testing::TestRuntime;

namespace {

// A library with a few assets that writes down every call the registry makes.
class RecordingLibrary : public platform::AssetLibrary {
public:
    // Each entry pairs an id with its kind, so an id added as SOUND is not found when asked for as
    // IMAGE, as the wrong-kind failure case below relies on.
    std::set<std::pair<std::string, std::string>> assets;  // (id, kind)
    // isLocal answers false only for ids in this set; every other id counts as local, even one
    // that was never added.
    std::set<std::string> remote;                          // listed but not local
    // The get methods still record their call for these ids before returning null, so a test can
    // see the request got as far as loading.
    std::set<std::string> broken;                          // listed, local, but get fails
    // Entries read as method, id and, for exists and isLocal, the kind or "-" when none is given;
    // getBytes, getPath, getText and list record nothing.
    std::vector<std::string> calls;

    void add(const std::string& id, const std::string& kind) { assets.insert({id, kind}); }

    // A request without a kind is written down as "-" but looked up with an empty kind, so it
    // matches only assets added with an empty kind string.
    bool exists(const std::string& id, const AssetKind& kind) override {
        calls.push_back("exists " + id + " " + kind.value_or("-"));
        return assets.count({id, kind.value_or("")}) > 0;
    }
    bool isLocal(const std::string& id, const AssetKind& kind) override {
        calls.push_back("isLocal " + id + " " + kind.value_or("-"));
        // The kind is recorded but plays no part in the answer.
        return remote.count(id) == 0;
    }
    // Every buffer lasts 500 ms, which the cache test reads back through Sound::length.
    std::shared_ptr<platform::AudioBuffer> getAudioBuffer(const std::string& id) override {
        calls.push_back("getAudioBuffer " + id);
        if (broken.count(id)) return nullptr;
        auto b = std::make_shared<platform::AudioBuffer>();
        b->durationMs = 500;
        return b;
    }
    std::shared_ptr<const platform::Bytes> getBytes(const std::string&) override { return nullptr; }
    std::shared_ptr<platform::Font> getFont(const std::string& id) override {
        calls.push_back("getFont " + id);
        if (broken.count(id)) return nullptr;
        // Every font gets the same name whatever the id, so only the id passed to MediaFile tells
        // them apart.
        return std::make_shared<platform::Font>("Arial Black", MediaFile::unconfined(id), "text");
    }
    std::shared_ptr<platform::Image> getImage(const std::string& id) override {
        calls.push_back("getImage " + id);
        if (broken.count(id)) return nullptr;
        // A fresh 100 by 50 image with no pixels on each call, so two loads of one id give
        // distinct objects and cache hits can be seen by pointer equality.
        return std::make_shared<platform::Image>(100, 50, std::vector<std::uint8_t>{});
    }
    std::optional<std::string> getPath(const std::string&) override { return std::nullopt; }
    std::optional<std::string> getText(const std::string&) override { return std::nullopt; }
    std::vector<std::string> list(const AssetKind&) override { return {}; }
};

// Each test gets its own TestRuntime, a new library and a log capture, so registrations and cached
// assets do not carry over between tests.
class AssetsRegistry : public ::testing::Test {
protected:
    TestRuntime t;
    std::shared_ptr<RecordingLibrary> library = std::make_shared<RecordingLibrary>();
    LogCapture log;

    // One asset of each kind, registered under "default" so ids without a library prefix reach
    // this library.
    void SetUp() override {
        library->add("images/PawRed.png", "IMAGE");
        library->add("effects/Dog.ogg", "SOUND");
        library->add("fonts/ARIBLK.TTF", "FONT");
        Assets::registerLibrary("default", library);
    }
};

// A request of each kind, as the game makes it: whether it returned something.
struct Request {
    // The kind as it should appear in the library's exists and isLocal calls.
    const char* kind;
    // The name of the library method the request should end with.
    const char* get;
    std::function<bool(const std::string&)> run;
};
// The order matches the ids array in the first test, which pairs them by position.
const Request requests[] = {
    {"IMAGE", "getImage", [](const std::string& id) { return Assets::getBitmapData(id) != nullptr; }},
    {"SOUND", "getAudioBuffer", [](const std::string& id) { return Assets::getSound(id) != nullptr; }},
    {"FONT", "getFont", [](const std::string& id) { return Assets::getFont(id) != nullptr; }},
};

TEST_F(AssetsRegistry, RequestAsksExistsThenIsLocalThenGetWithItsKind) {
    const char* ids[] = {"images/PawRed.png", "effects/Dog.ogg", "fonts/ARIBLK.TTF"};
    for (int i = 0; i < 3; ++i) {
        const Request& r = requests[i];
        SCOPED_TRACE(r.kind);
        // Cleared per kind so the comparison sees only this request's calls, not those of the
        // previous iteration.
        library->calls.clear();
        EXPECT_TRUE(r.run(ids[i]));
        const std::string id = ids[i];
        // Exactly three calls in this order: the registry checks the listing with the request's
        // kind, then locality, and only then loads.
        EXPECT_EQ(library->calls,
                  (std::vector<std::string>{"exists " + id + " " + r.kind, "isLocal " + id + " " + r.kind,
                                            std::string(r.get) + " " + id}));
    }
}

TEST_F(AssetsRegistry, PrefixChoosesTheLibraryAndAnIdWithoutOneGoesToDefault) {
    auto other = std::make_shared<RecordingLibrary>();
    other->add("images/PawRed.png", "IMAGE");
    Assets::registerLibrary("extra", other);

    // The "extra:" prefix picks the library and is removed before the id is passed on, so the
    // library sees the bare path.
    EXPECT_TRUE(Assets::getBitmapData("extra:images/PawRed.png"));
    EXPECT_EQ(other->calls.front(), "exists images/PawRed.png IMAGE");
    // A prefixed request never touches the default library.
    EXPECT_TRUE(library->calls.empty());

    EXPECT_TRUE(Assets::getBitmapData("images/PawRed.png"));
    EXPECT_EQ(library->calls.front(), "exists images/PawRed.png IMAGE");
    // Both spellings of a default id are one asset.
    EXPECT_EQ(Assets::getBitmapData("default:images/PawRed.png"), Assets::getBitmapData("images/PawRed.png"));
    // getLibrary hands back the very object that was registered.
    EXPECT_EQ(Assets::getLibrary("extra"), other);
}

TEST_F(AssetsRegistry, SameIdGivesTheSameObjectAndAsksTheLibraryOnce) {
    auto first = Assets::getBitmapData("images/PawRed.png");
    auto second = Assets::getBitmapData("images/PawRed.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->width(), 100);
    // Two requests, one load: the second is served from the registry's cache.
    EXPECT_EQ(std::count(library->calls.begin(), library->calls.end(), "getImage images/PawRed.png"), 1);

    auto sound = Assets::getSound("effects/Dog.ogg");
    EXPECT_EQ(sound, Assets::getSound("effects/Dog.ogg"));
    // The sound's length comes from the buffer's 500 ms duration.
    EXPECT_EQ(sound->length(), 500);
    auto font = Assets::getFont("fonts/ARIBLK.TTF");
    EXPECT_EQ(font, Assets::getFont("fonts/ARIBLK.TTF"));
}

TEST_F(AssetsRegistry, WithoutTheCacheEveryRequestLoadsAgain) {
    auto cached = Assets::getBitmapData("images/PawRed.png");
    // Passing false skips the cache and loads a new object.
    auto fresh = Assets::getBitmapData("images/PawRed.png", false);
    EXPECT_NE(cached, fresh);
    // The uncached load did not replace the cached entry.
    EXPECT_EQ(Assets::getBitmapData("images/PawRed.png"), cached);
}

TEST_F(AssetsRegistry, ChangeNoticeClearsTheCacheAndLeavesHandedOutObjectsAlone) {
    auto before = Assets::getBitmapData("images/PawRed.png");
    auto soundBefore = Assets::getSound("effects/Dog.ogg");
    // Firing the library's change signal stands in for its contents changing.
    library->onChange.dispatch();
    // Cleared after the notice so the last recorded call belongs to the reload below.
    library->calls.clear();

    auto after = Assets::getBitmapData("images/PawRed.png");
    EXPECT_NE(after, before);
    EXPECT_EQ(library->calls.back(), "getImage images/PawRed.png");
    // Objects handed out before the notice keep their data; only the registry's references are
    // dropped.
    EXPECT_EQ(before->width(), 100);
    // The notice clears sounds as well as pictures.
    EXPECT_NE(Assets::getSound("effects/Dog.ogg"), soundBefore);
    EXPECT_EQ(soundBefore->length(), 500);
}

// Each case is tried twice; every attempt must log exactly one line starting with "[Assets] INFO:
// " and naming the id, so a second failure is reported again rather than cached.
TEST_F(AssetsRegistry, FailedRequestGivesNullAndAnInfoLineAndCachesNothing) {
    library->add("images/Remote.png", "IMAGE");
    library->remote.insert("images/Remote.png");
    library->add("images/Broken.png", "IMAGE");
    library->broken.insert("images/Broken.png");
    struct Case {
        const char* name;
        std::string id;
        const char* lastCall;
    };
    // lastCall shows where each request stops: a missing or wrong-kind listing stops at exists, a
    // remote one at isLocal, an unreadable one after getImage, and an unknown library prefix
    // before the default library is asked at all.
    const Case cases[] = {
        {"not listed", "images/Missing.png", "exists images/Missing.png IMAGE"},
        {"listed under another kind", "effects/Dog.ogg", "exists effects/Dog.ogg IMAGE"},
        {"not local", "images/Remote.png", "isLocal images/Remote.png IMAGE"},
        {"listed but unreadable", "images/Broken.png", "getImage images/Broken.png"},
        {"unknown library", "nowhere:images/PawRed.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int attempt = 0; attempt < 2; ++attempt) {
            library->calls.clear();
            // Counting from the current size keeps lines from earlier cases out of the check.
            int linesBefore = static_cast<int>(log.lines().size());
            EXPECT_EQ(Assets::getBitmapData(c.id), nullptr);
            ASSERT_EQ(static_cast<int>(log.lines().size()), linesBefore + 1);
            // rfind with position 0 only matches at the start, so this tests that the line begins
            // with the prefix.
            EXPECT_EQ(log.lines().back().rfind("[Assets] INFO: ", 0), 0u) << log.lines().back();
            EXPECT_NE(log.lines().back().find(c.id), std::string::npos) << log.lines().back();
            // Asked again on the second attempt: a failure is not cached.
            if (c.lastCall)
                EXPECT_EQ(library->calls.back(), c.lastCall);
            else
                EXPECT_TRUE(library->calls.empty());
        }
    }
}

// One broken sound, one missing sound and one missing font, each giving null; the log must report
// INFO three times, one per failed request.
TEST_F(AssetsRegistry, FailedSoundAndFontRequestsGiveNull) {
    library->add("music/Prowl.ogg", "SOUND");
    library->broken.insert("music/Prowl.ogg");
    EXPECT_EQ(Assets::getSound("music/Prowl.ogg"), nullptr);
    EXPECT_EQ(Assets::getSound("music/Missing.ogg"), nullptr);
    EXPECT_EQ(Assets::getFont("fonts/Missing.ttf"), nullptr);
    EXPECT_EQ(log.count("INFO"), 3);
}

// Registering a second library under the same name replaces the first and drops what was cached
// from it.
TEST_F(AssetsRegistry, ReRegisteringANameReplacesTheLibraryAndClearsItsCache) {
    auto old = Assets::getBitmapData("images/PawRed.png");
    auto replacement = std::make_shared<RecordingLibrary>();
    replacement->add("images/PawRed.png", "IMAGE");
    Assets::registerLibrary("default", replacement);

    auto now = Assets::getBitmapData("images/PawRed.png");
    EXPECT_NE(now, old);
    EXPECT_EQ(replacement->calls.back(), "getImage images/PawRed.png");
    // The old library's notices no longer reach the registry.
    EXPECT_TRUE(library->onChange.empty());
    library->onChange.dispatch();
    // A notice from the replaced library leaves the new entry cached.
    EXPECT_EQ(Assets::getBitmapData("images/PawRed.png"), now);
}

TEST_F(AssetsRegistry, ExistsAsksTheLibraryWithTheGivenKind) {
    // The kind is given as a std::string, which converts to AssetKind.
    EXPECT_TRUE(Assets::exists("images/PawRed.png", std::string("IMAGE")));
    EXPECT_FALSE(Assets::exists("images/PawRed.png", std::string("SOUND")));
    // An unknown prefix answers false without asking any library, so the last recorded call is
    // still the SOUND query.
    EXPECT_FALSE(Assets::exists("nowhere:images/PawRed.png", std::string("IMAGE")));
    EXPECT_EQ(library->calls.back(), "exists images/PawRed.png SOUND");
}

TEST_F(AssetsRegistry, ClearCacheMakesTheNextRequestLoadAgain) {
    auto before = Assets::getBitmapData("images/PawRed.png");
    Assets::clearCache();
    EXPECT_NE(Assets::getBitmapData("images/PawRed.png"), before);
}

// The library is created outside the runtime's scope so it is still alive after the runtime is
// destroyed.
TEST(AssetsLifetime, LibraryThatOutlivesItsRuntimeIsUnsubscribed) {
    auto library = std::make_shared<RecordingLibrary>();
    {
        TestRuntime t;
        Assets::registerLibrary("default", library);
        // Registration subscribes the registry to the library's change signal.
        EXPECT_FALSE(library->onChange.empty());
    }
    // Destroying the runtime removes that subscription.
    EXPECT_TRUE(library->onChange.empty());
    library->onChange.dispatch();  // reaches no dead runtime
}

// --- fonts ---

TEST(AssetsFonts, RegisteredFontIsFoundByItsGivenName) {
    TestRuntime t;
    // Listing the path with the fake decoders lets the font load without a file on disk.
    t.decoders.fonts.push_back("fonts/ARIBLK.TTF");
    auto font = std::make_shared<platform::Font>("Arial Black", MediaFile::unconfined("fonts/ARIBLK.TTF"), "text");
    // load asks the decoders once, as the recorded requests show.
    font->load();
    platform::Font::registerFont(font);

    EXPECT_TRUE(font->face());
    EXPECT_EQ(t.decoders.requests, (std::vector<std::string>{"fonts/ARIBLK.TTF"}));
    EXPECT_EQ(platform::Font::find("Arial Black"), font);
    // Lookup by name is case-sensitive.
    EXPECT_EQ(platform::Font::find("arial black"), nullptr);
    EXPECT_EQ(platform::Font::enumerateFonts(), (std::vector<std::shared_ptr<platform::Font>>{font}));
}

TEST(AssetsFonts, FontFromAMissingFileHasNoFaceAndSaysSo) {
    TestRuntime t;
    LogCapture log;
    platform::Font font("Arial Black", MediaFile::unconfined("fonts/NoSuchFile.ttf"), "text");
    font.load();
    EXPECT_FALSE(font.face());
    // A missing file leaves the font without a face and writes one "[Font] INFO:" line.
    EXPECT_EQ(log.count("[Font] INFO:"), 1);
}

// A runtime created inside another gets an empty font registry, and the outer one's registry is in
// use again once the inner runtime is gone.
TEST(AssetsFonts, EachRuntimeHasItsOwnRegistry) {
    TestRuntime outer;
    platform::Font::registerFont(
        std::make_shared<platform::Font>("Arial Black", MediaFile::unconfined("a.ttf"), "text"));
    {
        TestRuntime inner;
        EXPECT_EQ(platform::Font::find("Arial Black"), nullptr);
    }
    EXPECT_NE(platform::Font::find("Arial Black"), nullptr);
}

// --- pictures ---

// A loader that counts its runs and makes a picture of 2 x 1 pixels from a seed.
struct CountingLoader {
    // Shared so the lambdas returned by loader() and this struct see one counter.
    std::shared_ptr<std::atomic<int>> runs = std::make_shared<std::atomic<int>>(0);
    std::uint8_t seed = 7;
    platform::Image::Loader loader() const {
        return [runs = runs, seed = seed] {
            ++*runs;
            // 8 bytes are 2 by 1 pixels at 4 bytes each, all set to the seed.
            return std::vector<std::uint8_t>(8, seed);
        };
    }
};

TEST(AssetsMedia, DeferredPixelsAreMadeOnFirstUseAndKeptUntilReleased) {
    CountingLoader counting;
    platform::Image image(2, 1, counting.loader());
    // The size is known before any pixels are made.
    EXPECT_EQ(image.width(), 2);
    EXPECT_EQ(image.height(), 1);
    EXPECT_FALSE(image.ready());
    EXPECT_EQ(*counting.runs, 0) << "decoded before anyone asked";

    // The first read runs the loader.
    EXPECT_EQ(image.rgba(), std::vector<std::uint8_t>(8, 7));
    EXPECT_TRUE(image.ready());
    EXPECT_EQ(image.rgba().size(), 8u);
    // pixels() points at the same data rgba() returns.
    EXPECT_EQ(*image.pixels(), image.rgba());
    EXPECT_EQ(*counting.runs, 1) << "decoded again while the pixels were kept";

    // Releasing succeeds only while pixels are held and a loader can make them again.
    EXPECT_TRUE(image.releasePixels());
    EXPECT_FALSE(image.ready());
    EXPECT_FALSE(image.releasePixels()) << "nothing left to release";
    // After a release the next read runs the loader again, so the count reaches 2.
    EXPECT_EQ(image.rgba(), std::vector<std::uint8_t>(8, 7));
    EXPECT_EQ(*counting.runs, 2);
}

TEST(AssetsMedia, PixelsTakenBeforeAReleaseStayWithTheirHolder) {
    CountingLoader counting;
    platform::Image image(2, 1, counting.loader());
    // The shared pointer taken here keeps the vector alive after the image drops it.
    auto held = image.pixels();
    image.releasePixels();
    EXPECT_EQ(*held, std::vector<std::uint8_t>(8, 7));
}

TEST(AssetsMedia, OnlyPixelsALoaderCanMakeAgainAreReleased) {
    // Pixels given directly have no loader to remake them, so they are never released and stay
    // ready.
    platform::Image given(1, 1, std::vector<std::uint8_t>{9, 9, 9, 9});
    EXPECT_FALSE(given.releasePixels());
    EXPECT_TRUE(given.ready());
    EXPECT_EQ(given.rgba()[0], 9);

    CountingLoader counting;
    platform::Image deferred(2, 1, counting.loader());
    // Nothing was made yet, so there is nothing to release and the loader is not run.
    EXPECT_FALSE(deferred.releasePixels()) << "released pixels never made";
    EXPECT_EQ(*counting.runs, 0);
}

TEST(AssetsMedia, ALoaderThatFailsGivesAPictureWithoutPixels) {
    const struct {
        const char* name;
        platform::Image::Loader loader;
    } cases[] = {
        {"empty result", [] { return std::vector<std::uint8_t>{}; }},
        {"throws", []() -> std::vector<std::uint8_t> { throw std::runtime_error("corrupt"); }},
        {"out of memory", []() -> std::vector<std::uint8_t> { throw std::bad_alloc(); }},
    };
    // An empty result, an exception and an allocation failure all end the same way: rgba() is
    // empty and pixels() is a non-null pointer to an empty vector.
    for (const auto& c : cases) {
        platform::Image image(4, 4, c.loader);
        EXPECT_TRUE(image.rgba().empty()) << c.name;
        ASSERT_NE(image.pixels(), nullptr) << c.name;
        EXPECT_TRUE(image.pixels()->empty()) << c.name;
    }
}

TEST(AssetsMedia, EveryImageHasItsOwnId) {
    platform::Image a(1, 1, std::vector<std::uint8_t>{});
    platform::Image b(1, 1, std::vector<std::uint8_t>{});
    // Images with equal size and pixels still get different ids.
    EXPECT_NE(a.id(), b.id());
}

// --- the fake decoders the game's tests rely on ---

class AssetsFakeDecoders : public mediabytes::MediaFolder {
protected:
    // write and dir used below come from the mediabytes::MediaFolder base.
    platform::testing::FakeDecoders decoders;
};

using mediabytes::pngHeader;

TEST_F(AssetsFakeDecoders, PictureSizeComesFromThePngHeader) {
    // Width and height are read from the PNG header alone.
    auto image = decoders.decodeImage(MediaFile::unconfined(write("wide.png", pngHeader(1920, 1080))));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 1920);
    EXPECT_EQ(image->height(), 1080);
    // The same header reader as the real decoders, with the same limit.
    image = decoders.decodeImage(MediaFile::unconfined(write("big.png", pngHeader(4096, 3))));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 4096);
    // 4096 pixels wide is accepted while 70000 is rejected, so the size limit lies between them.
    EXPECT_EQ(decoders.decodeImage(MediaFile::unconfined(write("huge.png", pngHeader(70000, 3)))), nullptr);
}

TEST_F(AssetsFakeDecoders, WhatIsNoPngGivesNull) {
    auto truncated = pngHeader(10, 10);
    // 20 bytes cut off the header before the width and height, which in the PNG layout sit at
    // bytes 16 to 23.
    truncated.resize(20);
    auto wrongChunk = pngHeader(10, 10);
    // Byte 12 is the first letter of the first chunk's type in the PNG layout, so the header no
    // longer starts with the expected chunk.
    wrongChunk[12] = 'X';
    EXPECT_EQ(decoders.decodeImage(MediaFile::unconfined(write("short.png", truncated))), nullptr);
    EXPECT_EQ(decoders.decodeImage(MediaFile::unconfined(write("chunk.png", wrongChunk))), nullptr);
    EXPECT_EQ(decoders.decodeImage(MediaFile::unconfined(write("text.png", {'h', 'e', 'l', 'l', 'o'}))), nullptr);
    EXPECT_EQ(decoders.decodeImage(MediaFile::unconfined((dir / "missing.png").string())), nullptr);
    // A zero width is rejected like a damaged file.
    EXPECT_EQ(decoders.decodeImage(MediaFile::unconfined(write("zero.png", pngHeader(0, 10)))), nullptr);
}

TEST_F(AssetsFakeDecoders, SoundsAndFontsNeedAFileOrATableEntry) {
    // A table entry gives a duration without any file on disk.
    decoders.audioDurations["music/Prowl.ogg"] = 90000;
    EXPECT_EQ(decoders.decodeAudio(MediaFile::unconfined("music/Prowl.ogg"))->durationMs, 90000);
    // A file with no table entry gets 1000 ms whatever its bytes.
    EXPECT_EQ(decoders.decodeAudio(MediaFile::unconfined(write("cat.ogg", {1, 2, 3})))->durationMs, 1000);
    EXPECT_EQ(decoders.decodeAudio(MediaFile::unconfined((dir / "missing.ogg").string())), nullptr);
    EXPECT_TRUE(decoders.loadFont(MediaFile::unconfined(write("font.ttf", {0})), "text"));
    EXPECT_EQ(decoders.loadFont(MediaFile::unconfined((dir / "missing.ttf").string()), "text"), nullptr);
    // Every decode call is recorded, failures included: three audio requests and two font
    // requests.
    EXPECT_EQ(decoders.requests.size(), 5u);
}

}  // namespace
