#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/DefaultAssetLibrary.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/sys/Sys.h"
#include "platform/testing/Fakes.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoManifest = "[DefaultAssetLibrary] WARNING: Could not load asset manifest (bytes was null)";

// A working directory and a program directory of their own, for one test.
class AssetLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        base_ = fs::temp_directory_path() / ("mewsterra-assets-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base_);
        fs::create_directories(base_ / "work");
        fs::create_directories(base_ / "program");
        fs::current_path(base_ / "work");
        platform::Sys::setProgramPath((base_ / "program" / "Mewsterra").string());
        platform::Sys::setArgs({});
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(base_);
    }
    void writeManifest(const std::string& text) { std::ofstream(base_ / "work" / "manifest") << text; }

    platform::testing::TestRuntime rt;
    platform::testing::LogCapture log;
    fs::path previous_;
    fs::path base_;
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
                      {"id":"ok","path":"high_cats/Cat1.png","type":"IMAGE"}])");
    DefaultAssetLibrary library;
    EXPECT_EQ(log.count("WARNING"), 0);
    EXPECT_EQ(library.path.size(), 1u);
    EXPECT_TRUE(library.exists("ok", std::string("IMAGE")));
    EXPECT_FALSE(library.exists("up", std::nullopt));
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
        {"img", "IMAGE", true},   {"img", "SOUND", false}, {"snd", "MUSIC", true}, {"mus", "SOUND", true},
        {"bin", "TEXT", true},    {"txt", "BINARY", true}, {"img", "BINARY", true}, {"img", std::nullopt, true},
        {"txt", "IMAGE", false},  {"none", std::nullopt, false}, {"snd", "TEXT", false},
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
    EXPECT_EQ(library.path.at("a"), "a2");          // overwritten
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
