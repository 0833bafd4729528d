// "-livereload": the manifest poll when the file goes away or stops being readable. The poll
// runs on the runtime's timers, so the fake clock drives it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "core/DefaultAssetLibrary.h"
#include "platform/sys/Sys.h"
#include "platform/testing/Fakes.h"
#include "tests/game/FolderTest.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPollMs = 2000;

// A library started with "-livereload" in a working directory of its own, holding a manifest
// with two records; the test then changes the file under it.
class LiveReload : public gametest::FolderTest {
protected:
    void SetUp() override {
        makeFolder("mewsterra-livereload-", {}, {});
        platform::Sys::setArgs({"-livereload"});
        write(R"([{"id":"a","path":"a1","type":"IMAGE"},{"id":"b","path":"b","type":"SOUND"}])");
        library_ = std::make_unique<DefaultAssetLibrary>();
        library_->onChange.add([this] { ++notices_; });
        ASSERT_NE(library_->timer, nullptr);
        ASSERT_EQ(library_->path.at("a"), "a1");
    }
    void TearDown() override {
        library_.reset();
        FolderTest::TearDown();
    }
    // Writes the manifest with a time later than any before, as an editor saving it would.
    void write(const std::string& text) {
        std::ofstream(base_ / "manifest") << text;
        fs::last_write_time(base_ / "manifest", fs::file_time_type::clock::now() + std::chrono::seconds(++saves_));
    }
    void keptTheFirstRecords() {
        EXPECT_EQ(library_->path.at("a"), "a1");
        EXPECT_EQ(library_->type.at("b"), "SOUND");
        EXPECT_TRUE(library_->exists("b", std::string("MUSIC")));
    }

    platform::testing::TestRuntime rt;
    platform::testing::LogCapture log;
    std::unique_ptr<DefaultAssetLibrary> library_;
    int notices_ = 0;
    int saves_ = 0;
};

TEST_F(LiveReload, AManifestThatVanishesChangesNothingAndSaysNothing) {
    const double before = library_->lastModified;
    fs::remove(base_ / "manifest");
    rt.advance(3 * kPollMs);
    EXPECT_EQ(notices_, 0);
    EXPECT_EQ(log.count("WARNING"), 0) << "the poll read the missing manifest";
    EXPECT_EQ(library_->lastModified, before);
    keptTheFirstRecords();
}

TEST_F(LiveReload, AManifestTurnedInvalidWarnsOnceAndKeepsTheRecordsReadBefore) {
    write("[{\"id\":");
    rt.advance(kPollMs);
    EXPECT_EQ(notices_, 1) << "the new time is a change, read or not";
    EXPECT_EQ(log.count("[DefaultAssetLibrary] WARNING: Could not load asset manifest ("), 1);
    keptTheFirstRecords();

    // The same broken file on later ticks: no further reads, no further warnings.
    rt.advance(3 * kPollMs);
    EXPECT_EQ(notices_, 1);
    EXPECT_EQ(log.count("WARNING"), 1);

    // Mended, it is read again at the next tick.
    write(R"([{"id":"a","path":"a2","type":"IMAGE"}])");
    rt.advance(kPollMs);
    EXPECT_EQ(notices_, 2);
    EXPECT_EQ(library_->path.at("a"), "a2");
    EXPECT_EQ(log.count("WARNING"), 1);
}

// Records "<prefix>0", "<prefix>1", ... with paths of their own, as a list's text without its brackets.
std::string records(const std::string& prefix, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string id = prefix + std::to_string(i);
        if (i) text += ',';
        text += R"({"id":")";
        text += id;
        text += R"(","path":")";
        text += id;
        text += R"(.png","type":"IMAGE"})";
    }
    return text;
}

// A manifest of the parts, each one or more records.
std::string listOf(std::initializer_list<std::string> parts) {
    std::string text = "[";
    for (const auto& part : parts) {
        if (text.size() > 1) text += ',';
        text += part;
    }
    text += ']';
    return text;
}

TEST_F(LiveReload, RewritesThatKeepAddingIdsStopAtTheCapKeepingWhatCameBefore) {
    constexpr std::size_t kCap = 4096;
    const std::string capWarning =
        "[DefaultAssetLibrary] WARNING: Could not load asset manifest (it holds more than 4096 records)";
    // Two rewrites of 2000 new ids each: 4002 held with the fixture's two, no warning.
    for (const char* prefix : {"x", "y"}) {
        write(listOf({records(prefix, 2000)}));
        rt.advance(kPollMs);
    }
    EXPECT_EQ(library_->path.size(), 4002u);
    EXPECT_EQ(log.count("WARNING"), 0);

    // The third reaches the cap at its 95th record: that one and all after it are not stored.
    write(listOf({records("z", 2000)}));
    rt.advance(kPollMs);
    EXPECT_EQ(log.count(capWarning), 1);
    EXPECT_EQ(log.count("WARNING"), 1);
    EXPECT_EQ(library_->path.size(), kCap);
    EXPECT_EQ(library_->path.at("z93"), "z93.png");
    EXPECT_FALSE(library_->exists("z94", std::nullopt));
    EXPECT_EQ(library_->path.at("x0"), "x0.png");
    EXPECT_EQ(library_->path.at("y1999"), "y1999.png");
    keptTheFirstRecords();

    // At the cap a new id stops the load, and a change of a held id after it is not made.
    write(listOf({records("w", 1), R"({"id":"a","path":"a3","type":"IMAGE"})"}));
    rt.advance(kPollMs);
    EXPECT_EQ(log.count(capWarning), 2);
    EXPECT_EQ(library_->path.size(), kCap);
    EXPECT_FALSE(library_->exists("w0", std::nullopt));
    keptTheFirstRecords();

    // Held ids still change: the cap counts what is held, not what a file lists.
    write(listOf({R"({"id":"a","path":"a2","type":"IMAGE"})", records("x", 2000)}));
    rt.advance(kPollMs);
    EXPECT_EQ(log.count("WARNING"), 2);
    EXPECT_EQ(library_->path.at("a"), "a2");
    EXPECT_EQ(library_->path.size(), kCap);
    EXPECT_EQ(notices_, 5);
}

}  // namespace
