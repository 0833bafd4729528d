#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/DefaultAssetLibrary.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/sys/Sys.h"
#include "platform/testing/Fakes.h"
#include "tests/game/FolderTest.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoManifest = "[DefaultAssetLibrary] WARNING: Could not load asset manifest (bytes was null)";

// A working directory and a program directory of their own, for one test.
class AssetLibraryTest : public gametest::FolderTest {
protected:
    void SetUp() override {
        makeFolder("mewsterra-assets-", "work", "program");
        platform::Sys::setArgs({});
    }
    void writeManifest(const std::string& text) { std::ofstream(base_ / "work" / "manifest") << text; }

    platform::testing::TestRuntime rt;
    platform::testing::LogCapture log;
};

TEST_F(AssetLibraryTest, WithoutAManifestItWarnsOnceAndKnowsOnlyTheFont) {
    DefaultAssetLibrary library;
    EXPECT_EQ(log.count(kNoManifest), 1);
    EXPECT_TRUE(library.exists("fonts/ARIBLK.TTF", std::string("FONT")));
    EXPECT_EQ(library.list(std::nullopt), std::vector<std::string>{"fonts/ARIBLK.TTF"});
}

TEST_F(AssetLibraryTest, RootPathIsTheProgramsDirectory) {
    DefaultAssetLibrary library;
    EXPECT_EQ(library.rootPath, (base_ / "program").string() + "/");
}

TEST_F(AssetLibraryTest, AnEmptyManifestIsNoFailure) {
    writeManifest("");
    DefaultAssetLibrary library;
    EXPECT_EQ(log.count("WARNING"), 0);
    EXPECT_EQ(library.path.size(), 0u);
}

TEST_F(AssetLibraryTest, RecordsAreMergedAndTheFontRecordIsIgnored) {
    writeManifest(R"([{"id":"a.png","path":"a.png","type":"IMAGE","size":3},
                      {"id":"fonts/ARIBLK.TTF","path":"other.ttf","type":"BINARY"},
                      {"id":"s.ogg","path":"effects/s.ogg","type":"MUSIC"}])");
    DefaultAssetLibrary library;
    EXPECT_EQ(log.count("WARNING"), 0);
    EXPECT_EQ(library.path.at("a.png"), "a.png");
    EXPECT_EQ(library.type.at("s.ogg"), "MUSIC");
    EXPECT_EQ(library.type.at("fonts/ARIBLK.TTF"), "FONT");
    EXPECT_EQ(library.path.count("fonts/ARIBLK.TTF"), 0u);
}

TEST_F(AssetLibraryTest, AFailureWarnsWithItsTextAndKeepsTheRecordsBeforeIt) {
    struct Case {
        const char* manifest;
        const char* textInWarning;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {R"([{"id":"a","path":"a","type":"IMAGE"}, )", "parse", {}},  // syntax error: nothing stored
        {R"({"id":"a"})", "not a list", {}},
        {R"([{"id":"a","path":"a","type":"IMAGE"}, 7, {"id":"b","path":"b","type":"IMAGE"}])", "not a record", {"a"}},
        {R"([{"id":"a","path":"a","type":"IMAGE"}, {"id":"b","path":"b","type":5}])", "'type' is not a String", {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manifest);
        platform::testing::LogCapture capture;
        writeManifest(c.manifest);
        DefaultAssetLibrary library;
        std::vector<std::string> warnings;
        for (const auto& line : capture.lines()) {
            if (line.find("WARNING") != std::string::npos) warnings.push_back(line);
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].rfind("[DefaultAssetLibrary] WARNING: Could not load asset manifest (", 0), 0u);
        EXPECT_NE(warnings[0].find(c.textInWarning), std::string::npos) << warnings[0];
        std::vector<std::string> kept;
        for (const auto& [id, p] : library.path) kept.push_back(id);
        EXPECT_EQ(kept, c.kept);
    }
}

TEST_F(AssetLibraryTest, PathsThatLeaveTheProgramFolderAreRefused) {
    writeManifest(R"([{"id":"up","path":"../secret","type":"IMAGE"},
                      {"id":"abs","path":"/etc/passwd","type":"TEXT"},
                      {"id":"mid","path":"a/../../b","type":"IMAGE"},
                      {"id":"back","path":"a\\b","type":"IMAGE"},
                      {"id":"empty","path":"","type":"IMAGE"},
                      {"id":"drive","path":"high_menus/C:Help.png","type":"IMAGE"},
                      {"id":"nul","path":"high_menus/a\u0000.png","type":"IMAGE"},
                      {"id":"ok","path":"high_cats/Cat1.png","type":"IMAGE"}])");
    DefaultAssetLibrary library;
    EXPECT_EQ(log.count("WARNING"), 0);
    EXPECT_EQ(library.path.size(), 1u);
    EXPECT_TRUE(library.exists("ok", std::string("IMAGE")));
    EXPECT_FALSE(library.exists("up", std::nullopt));
}

TEST_F(AssetLibraryTest, AManifestTooLargeOrTooDeepWarnsAndLeavesWhatWasReadBefore) {
    const std::string record = R"({"id":"new","path":"new","type":"IMAGE","more":)";
    auto nested = [&](int levels) {  // the whole text then opens 2 + levels lists and records
        return "[" + record + std::string(levels, '[') + std::string(levels, ']') + "}]";
    };
    std::string large = "[" + record + "0}";
    while (large.size() <= 4 * 1024 * 1024) large += R"(,{"id":"x","path":"x","type":"IMAGE"})";
    large += "]";
    struct Case {
        const char* name;
        std::string manifest;
        const char* textInWarning;  // nullptr: read as usual
    };
    const Case cases[] = {
        {"larger than the limit", large, "is larger than"},
        {"one level too deep", nested(31), "nests deeper than"},
        {"far too deep, unclosed", std::string(1000000, '['), "nests deeper than"},
        {"as deep as allowed", nested(30), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeManifest(R"([{"id":"old","path":"old","type":"IMAGE"}])");
        DefaultAssetLibrary library;
        platform::testing::LogCapture capture;
        writeManifest(c.manifest);
        library.loadManifest();
        EXPECT_TRUE(library.exists("old", std::string("IMAGE")));
        if (c.textInWarning) {
            ASSERT_EQ(capture.count("WARNING"), 1);
            EXPECT_EQ(capture.count(std::string("[DefaultAssetLibrary] WARNING: Could not load asset manifest (it ") +
                                    c.textInWarning),
                      1)
                << capture.lines().front();
            EXPECT_FALSE(library.exists("new", std::nullopt));
        } else {
            EXPECT_EQ(capture.count("WARNING"), 0);
            EXPECT_TRUE(library.exists("new", std::string("IMAGE")));
        }
    }
}

TEST_F(AssetLibraryTest, OnlyARegularFileIsReadAsTheManifest) {
    // A FIFO would block the read until a writer came; a device never ends.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::LogCapture capture;
        const fs::path manifest = base_ / "work" / "manifest";
        fs::remove_all(manifest);
        c.make(manifest);
        DefaultAssetLibrary library;
        EXPECT_EQ(capture.count(kNoManifest), 1);
        EXPECT_EQ(library.list(std::nullopt), std::vector<std::string>{"fonts/ARIBLK.TTF"});
        fs::remove_all(manifest);
    }
    // A link to a regular file is read as that file.
    std::ofstream(base_ / "work" / "real") << R"([{"id":"a","path":"a","type":"IMAGE"}])";
    fs::create_symlink(base_ / "work" / "real", base_ / "work" / "manifest");
    DefaultAssetLibrary library;
    EXPECT_TRUE(library.exists("a", std::string("IMAGE")));
}

TEST_F(AssetLibraryTest, ExistsFollowsTheKindRules) {
    DefaultAssetLibrary library;
    library.type = {{"img", "IMAGE"}, {"snd", "SOUND"}, {"mus", "MUSIC"}, {"bin", "BINARY"}, {"txt", "TEXT"}};
    struct Case {
        const char* id;
        platform::AssetKind kind;
        bool expected;
    };
    const Case cases[] = {
        {"img", "IMAGE", true},  {"img", "SOUND", false},       {"snd", "MUSIC", true},  {"mus", "SOUND", true},
        {"bin", "TEXT", true},   {"txt", "BINARY", true},       {"img", "BINARY", true}, {"img", std::nullopt, true},
        {"txt", "IMAGE", false}, {"none", std::nullopt, false}, {"snd", "TEXT", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(library.exists(c.id, c.kind), c.expected) << c.id << " as " << c.kind.value_or("null");
    }
}

TEST_F(AssetLibraryTest, GetPathIsStoredPathWhileGetsOpenRootPathPlusPath) {
    writeManifest(R"([{"id":"data","path":"data.bin","type":"BINARY"}])");
    std::ofstream(base_ / "program" / "data.bin") << "xyz";
    DefaultAssetLibrary library;
    EXPECT_EQ(library.getPath("data"), "data.bin");
    auto bytes = library.getBytes("data");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "xyz");
    EXPECT_EQ(library.getText("data"), "xyz");
    EXPECT_FALSE(library.getPath("nothing").has_value());
}

TEST_F(AssetLibraryTest, StartedFromAnotherDirectoryTheManifestIsMissingThoughTheAssetsAreThere) {
    // The manifest lies beside the program, not in the working directory.
    std::ofstream(base_ / "program" / "manifest") << R"([{"id":"a","path":"a","type":"IMAGE"}])";
    DefaultAssetLibrary library;
    EXPECT_EQ(log.count(kNoManifest), 1);
    EXPECT_FALSE(library.exists("a", std::string("IMAGE")));
}

TEST_F(AssetLibraryTest, LiveReloadReadsAGrownManifestAndNotifiesOnce) {
    writeManifest(R"([{"id":"a","path":"a1","type":"IMAGE"},{"id":"b","path":"b","type":"IMAGE"}])");
    platform::Sys::setArgs({"-livereload"});
    DefaultAssetLibrary library;
    int notices = 0;
    library.onChange.add([&] { ++notices; });

    rt.advance(2000);
    EXPECT_EQ(notices, 0) << "an unchanged time does nothing";

    writeManifest(R"([{"id":"a","path":"a2","type":"IMAGE"},{"id":"c","path":"c","type":"SOUND"}])");
    auto later = fs::last_write_time(base_ / "work" / "manifest") + std::chrono::seconds(5);
    fs::last_write_time(base_ / "work" / "manifest", later);
    rt.advance(1999);
    EXPECT_EQ(notices, 0);
    rt.advance(1);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(library.path.at("a"), "a2");           // overwritten
    EXPECT_TRUE(library.exists("b", std::nullopt));  // kept although no longer listed
    EXPECT_TRUE(library.exists("c", std::string("MUSIC")));

    fs::last_write_time(base_ / "work" / "manifest", later - std::chrono::seconds(60));
    rt.advance(2000);
    EXPECT_EQ(notices, 1) << "an older time does nothing";
}

TEST_F(AssetLibraryTest, LiveReloadReadsAManifestThatAppearsAfterStartUp) {
    platform::Sys::setArgs({"-livereload"});
    DefaultAssetLibrary library;
    EXPECT_EQ(library.lastModified, 0) << "a missing manifest counts as time 0";
    int notices = 0;
    library.onChange.add([&] { ++notices; });

    writeManifest(R"([{"id":"a","path":"a","type":"IMAGE"}])");
    rt.advance(2000);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(library.exists("a", std::string("IMAGE")));
    EXPECT_EQ(log.count(kNoManifest), 1) << "only the read at start-up missed it";
}

TEST_F(AssetLibraryTest, LiveReloadIsOnlyForTheExactArgument) {
    platform::Sys::setArgs({"-livereload2", "livereload"});
    DefaultAssetLibrary library;
    EXPECT_EQ(library.timer, nullptr);
}

TEST_F(AssetLibraryTest, TheRegistryClearsItsCacheOnTheChangeNotice) {
    writeManifest(R"([{"id":"p.png","path":"p.png","type":"IMAGE"}])");
    rt.decoders.imageSizes[(base_ / "program" / "p.png").string()] = {4, 3};
    auto library = std::make_shared<DefaultAssetLibrary>();
    platform::Assets::registerLibrary("default", library);
    auto first = platform::Assets::getBitmapData("p.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(platform::Assets::getBitmapData("p.png"), first);
    library->onChange.dispatch();
    auto second = platform::Assets::getBitmapData("p.png");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->width(), 4);
}

}  // namespace
