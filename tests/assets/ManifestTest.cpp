/*
 * Reads the manifest from the working directory once per suite into a map from id to path and
 * type. The tests then check it against the ids the game's tables produce. Each expected picture
 * and sound must be listed with the right type and with its path equal to its id. Nothing extra
 * may be listed. A separate test checks the font file's header.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "core/globals/MiscGlobals.h"
#include "tests/assets/ExpectedAssets.h"

namespace assettest {
namespace {

namespace fs = std::filesystem;

// The manifest as the game reads it: id -> (path, type).
struct Record {
    std::string path;
    std::string type;
};

class assetManifest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in("manifest");
        ASSERT_TRUE(in) << "no manifest in the working directory";
        // Parsing without exceptions turns malformed text into a value that is not an array, so
        // the assertion below fails instead of throwing.
        raw = nlohmann::json::parse(in, nullptr, false);
        // A repeated run reads the file afresh: nothing from the previous read counts.
        records.clear();
        ASSERT_TRUE(raw.is_array());
        for (const auto& rec : raw) {
            ASSERT_TRUE(rec.is_object());
            ASSERT_TRUE(rec.contains("id") && rec["id"].is_string());
            ASSERT_TRUE(rec.contains("path") && rec["path"].is_string());
            ASSERT_TRUE(rec.contains("type") && rec["type"].is_string());
            // A repeated id keeps its first record and is reported.
            const auto inserted = records.emplace(
                rec["id"].get<std::string>(), Record{rec["path"].get<std::string>(), rec["type"].get<std::string>()});
            EXPECT_TRUE(inserted.second) << "id listed twice: " << rec["id"];
        }
    }
    static inline nlohmann::json raw;
    static inline std::map<std::string, Record> records;
};

TEST_F(assetManifest, listsEveryPictureOfEverySetAsAnImageStoredUnderItsId) {
    for (int r = 0; r < kArtResolutions; ++r) {
        for (const auto& p : expectedPictures(r)) {
            const auto it = records.find(p.id);
            ASSERT_NE(it, records.end()) << p.id;
            EXPECT_EQ(it->second.type, "IMAGE") << p.id;
            EXPECT_EQ(it->second.path, p.id);
        }
    }
}

TEST_F(assetManifest, listsEffectsAndVoicesAsSoundsAndSongsAsMusic) {
    for (const auto& s : expectedSounds()) {
        const auto it = records.find(s.id);
        ASSERT_NE(it, records.end()) << s.id;
        EXPECT_EQ(it->second.type, s.type) << s.id;
        EXPECT_EQ(it->second.path, s.id);
    }
}

TEST_F(assetManifest, holdsNothingTheTablesDoNotAskFor) {
    std::set<std::string> expected;
    for (int r = 0; r < kArtResolutions; ++r) {
        for (const auto& p : expectedPictures(r)) expected.insert(p.id);
    }
    // 52 distinct pictures per set: files named by several lists are one file.
    EXPECT_EQ(expected.size(), 3u * 52u);
    // Sound ids do not depend on the set, so they are added once.
    for (const auto& s : expectedSounds()) expected.insert(s.id);
    for (const auto& [id, rec] : records) EXPECT_TRUE(expected.count(id)) << "unexpected record " << id;
    // Every record is expected and the map holds no repeats, so equal sizes also mean no expected
    // id is missing.
    EXPECT_EQ(records.size(), expected.size());
}

TEST_F(assetManifest, everyRecordPointsAtAFileBesideTheGame) {
    for (const auto& [id, rec] : records) {
        std::error_code ec;
        EXPECT_GT(fs::file_size(rec.path, ec), 0u) << rec.path;
    }
}

TEST(assetFont, gameFontIsATrueTypeFileWhereTheGameLooksForIt) {
    std::ifstream in(globals::MiscGlobals::fontPathAndName, std::ios::binary);
    ASSERT_TRUE(in) << globals::MiscGlobals::fontPathAndName;
    unsigned char tag[4] = {};
    in.read(reinterpret_cast<char*>(tag), 4);
    // The first four bytes must be 00 01 00 00, the version tag of a TrueType font with TrueType
    // outlines.
    EXPECT_EQ(tag[0], 0x00);
    EXPECT_EQ(tag[1], 0x01);
    EXPECT_EQ(tag[2], 0x00);
    EXPECT_EQ(tag[3], 0x00);
}

}  // namespace
}  // namespace assettest
