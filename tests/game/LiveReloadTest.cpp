// "-livereload": the manifest poll when the file goes away or stops being readable. The poll
// runs on the runtime's timers, so the fake clock drives it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

}  // namespace
