/*
 * Tests for DefaultAssetLibrary: how it reads the manifest from the working directory into its
 * path and type maps, which records and paths it refuses, how size and nesting limits keep earlier
 * records, where links may lead when a file is opened, and how live reload and the registry's
 * cache follow the change notice. Each test gets its own base folder with a work and a program
 * folder, plus a fake runtime whose clock, decoders and worker queue the tests drive. Log lines
 * are captured from the start of each test, so warnings given while a library is constructed are
 * counted as well.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/DefaultAssetLibrary.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/sys/Sys.h"
#include "platform/testing/Fakes.h"
#include "tests/game/FolderTest.h"
#include "tests/platform/MediaBytes.h"

namespace fs = std::filesystem;

namespace {

// The exact warning a library logs when no manifest could be read; several tests count it to show
// the read missed exactly once.
constexpr const char* kNoManifest = "[DefaultAssetLibrary] WARNING: Could not load asset manifest (bytes was null)";

// A working directory and a program directory of their own, for one test.
class AssetLibraryTest : public gametest::FolderTest {
protected:
    void SetUp() override {
        // Fresh folders for every test: the manifest is written into work, and the library takes
        // the program folder as its root (see RootPathIsTheProgramsDirectory).
        makeFolder("mewsterra-assets-", "work", "program");
        // Program arguments are shared by all tests, so they are emptied here; otherwise a
        // leftover "-livereload" would start a reload timer in a test that does not expect one.
        platform::Sys::setArgs({});
    }
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before the next library reads it; each call replaces the previous manifest.
    void writeManifest(const std::string& text) { std::ofstream(base_ / "work" / "manifest") << text; }

    // The fake runtime: its clock drives the reload timer, it records decoder requests and sizes,
    // and it can hold worker jobs until runAll.
    platform::testing::TestRuntime rt;
    // Declared as a member so it already records while the test body constructs its library.
    platform::testing::LogCapture log;
};

// With no manifest the library still knows the one built-in font, typed FONT, and list returns
// only that id.
TEST_F(AssetLibraryTest, WithoutAManifestItWarnsOnceAndKnowsOnlyTheFont) {
    DefaultAssetLibrary library;
    EXPECT_EQ(log.count(kNoManifest), 1);
    EXPECT_TRUE(library.exists("fonts/ARIBLK.TTF", std::string("FONT")));
    EXPECT_EQ(library.list(std::nullopt), std::vector<std::string>{"fonts/ARIBLK.TTF"});
}

TEST_F(AssetLibraryTest, RootPathIsTheProgramsDirectory) {
    DefaultAssetLibrary library;
    // The root ends in a slash, so a stored relative path is joined to it by plain concatenation.
    EXPECT_EQ(library.rootPath, (base_ / "program").string() + "/");
}

// Empty text counts as no records at all, not as a parse error: no warning and an empty path map.
TEST_F(AssetLibraryTest, AnEmptyManifestIsNoFailure) {
    writeManifest("");
    DefaultAssetLibrary library;
    EXPECT_EQ(log.count("WARNING"), 0);
    EXPECT_EQ(library.path.size(), 0u);
}

// The extra "size" field is ignored. The record naming the built-in font is skipped, so its type
// stays FONT and its path never enters the map.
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

// Every case must give exactly one warning containing its text. Records before the failing one
// stay stored, and the failing one and all after it are dropped. Record numbers count from 0, so
// "record 1" is the second.
TEST_F(AssetLibraryTest, AFailureWarnsWithItsTextAndKeepsTheRecordsBeforeIt) {
    struct Case {
        const char* manifest;
        const char* textInWarning;
        std::vector<std::string> kept;
    };
    // Worked case: in the third manifest, 7 sits at index 1, so "a" is kept and "b" is never read.
    // The syntax errors keep nothing because the whole text is parsed before any record is stored.
    const Case cases[] = {
        {R"([{"id":"a","path":"a","type":"IMAGE"}, )", "parse", {}},  // syntax error: nothing stored
        {R"({"id":"a"})", "not a list", {}},
        {R"([{"id":"a","path":"a","type":"IMAGE"}, 7, {"id":"b","path":"b","type":"IMAGE"}])", "not a record", {"a"}},
        {R"([{"id":"a","path":"a","type":"IMAGE"}, {"id":"b","path":"b","type":5}])", "'type' is not a String", {"a"}},
        // A field that holds a list or record is no string; what nests inside a field is not read.
        {R"([{"id":"a","path":"a","type":"IMAGE","more":{"id":5}}, {"id":["b"],"path":"b","type":"IMAGE"}])",
         "record 1: 'id' is not a String",
         {"a"}},
        // The font's record is skipped before its other fields are looked at.
        {R"([{"id":"fonts/ARIBLK.TTF"}, {"id":"a","path":"a","type":"IMAGE"}, {"path":"p"}])",
         "record 2: 'id' is not a String",
         {"a"}},
        // Of two fields with one name the later counts.
        {R"([{"id":5,"id":"a","path":"a","type":"IMAGE"}, {"id":"b","path":"b","type":"IMAGE","type":null}])",
         "record 1: 'type' is not a String",
         {"a"}},
        {R"([{"id":"a","path":"a","type":"IMAGE"}, [{"id":"b","path":"b","type":"IMAGE"}]])",
         "record 1 is not a record",
         {"a"}},
        {R"([{"id":"a","path":"a","type":"IMAGE"}] [)", "parse", {}},  // text after the list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manifest);
        // A capture of its own for each case, so only this load's warnings are counted.
        platform::testing::LogCapture capture;
        writeManifest(c.manifest);
        DefaultAssetLibrary library;
        std::vector<std::string> warnings;
        for (const auto& line : capture.lines()) {
            if (line.find("WARNING") != std::string::npos) warnings.push_back(line);
        }
        ASSERT_EQ(warnings.size(), 1u);
        // rfind at position 0 is a prefix test: the warning must start with this exact text.
        EXPECT_EQ(warnings[0].rfind("[DefaultAssetLibrary] WARNING: Could not load asset manifest (", 0), 0u);
        EXPECT_NE(warnings[0].find(c.textInWarning), std::string::npos) << warnings[0];
        std::vector<std::string> kept;
        // path is an ordered map, so kept lists ids sorted, matching the expected lists.
        for (const auto& [id, p] : library.path) kept.push_back(id);
        EXPECT_EQ(kept, c.kept);
    }
}

// Each unsafe path drops only its own record, with no warning: parent steps, absolute paths, a
// backslash, an empty path, a drive-like colon and an embedded NUL. Only "ok" survives.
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
    // A refused record leaves no type entry either, so exists fails even with no kind given.
    EXPECT_FALSE(library.exists("up", std::nullopt));
}

// The constructor first reads a one-record "old" manifest; a second loadManifest on the bad text
// must warn once and leave "old" in place, adding nothing from the new text.
TEST_F(AssetLibraryTest, AManifestTooLargeOrTooDeepWarnsAndLeavesWhatWasReadBefore) {
    const std::string record = R"({"id":"new","path":"new","type":"IMAGE","more":)";
    auto nested = [&](int levels) {  // the whole text then opens 2 + levels lists and records
        // Worked nesting: nested(30) opens 32 lists and records and is read as usual, while
        // nested(31) opens 33 and is refused.
        return "[" + record + std::string(levels, '[') + std::string(levels, ']') + "}]";
    };
    // Records are appended until the text passes 4 MiB, so it ends just over the limit, by less
    // than one record.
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
        // Started after construction, so only the warning from the second load is counted.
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

// CPU time of this thread: what a load costs, however busy the machine is with other work.
double threadSeconds() {
    // Zero-initialised, so a failing clock_gettime yields 0 rather than garbage.
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

TEST_F(AssetLibraryTest, ALoadTakesTimeInProportionToTheRecords) {
    // Measured against a load of a sixteenth of the records in the same run: time that grew
    // with the square of the count would take 256 times as long, time in proportion 16 times;
    // 64 leaves room for a noisy machine and its caches.
    constexpr int kGrowth = 16;
    // The ceiling of 64 times the smaller load's time, from the reasoning above.
    constexpr double kMostRatio = kGrowth * 4;
    struct Case {
        const char* name;
        const char* record;
        int records;          // in the smaller load; enough to take more than a moment
        const char* warning;  // nullptr: none
    };
    // Empty records fail at record 0, yet the full text is still parsed first, so parsing must
    // stay linear; the second case repeats one id in every record, so merging duplicates must stay
    // linear too. The unknown type "I" draws no warning.
    const Case cases[] = {
        {"empty records", "{}", 20000, "Could not load asset manifest (record 0: 'id' is not a String)"},
        {"records of one id", R"({"id":"a","path":"a","type":"I"})", 5000, nullptr},
    };
    // One library for all loads: each loadManifest reads the current file again.
    DefaultAssetLibrary library;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The best of a few loads: the cost of the load itself, not of a pause around it.
        auto bestLoad = [&](int records) {
            std::string text = "[";
            for (int i = 0; i < records; ++i) {
                if (i) text += ',';
                text += c.record;
            }
            writeManifest(text + "]");
            // Starts far above any real time, so the first load always replaces it.
            double best = 1e9;
            for (int i = 0; i < 3; ++i) {
                platform::testing::LogCapture capture;
                const double start = threadSeconds();
                library.loadManifest();
                best = std::min(best, threadSeconds() - start);
                // Every single load, fast or slow, must warn exactly as the case says.
                EXPECT_EQ(capture.count("WARNING"), c.warning ? 1 : 0);
                if (c.warning) {
                    EXPECT_EQ(capture.count(c.warning), 1);
                }
            }
            return best;
        };
        const double few = bestLoad(c.records);
        const double many = bestLoad(kGrowth * c.records);
        EXPECT_LT(many, kMostRatio * few)
            << c.records << " records: " << few << " s, " << kGrowth * c.records << " records: " << many << " s";
        if (!c.warning) {
            // However many duplicates, the id still maps to its one path.
            EXPECT_EQ(library.path.at("a"), "a");
        }
    }
}

// The stored path is never refused; refusal happens only when a file is opened, by where it really
// leads. Links inside the folder, relative, absolute or through a linked folder, are followed, and
// every way out is refused.
TEST_F(AssetLibraryTest, APathThatALinkLeadsOutOfTheProgramFolderGivesNothing) {
    const fs::path program = base_ / "program";
    fs::create_directory(program / "inside");
    std::ofstream(program / "inside" / "real.ogg") << "in";
    std::ofstream(base_ / "work" / "secret.ogg") << "out";  // beside the program folder, not in it
    fs::create_symlink("inside/real.ogg", program / "in.ogg");
    fs::create_symlink(program / "inside" / "real.ogg", program / "inAbsolute.ogg");
    fs::create_directory_symlink("inside", program / "inFolder");
    fs::create_symlink("../work/secret.ogg", program / "out.ogg");
    fs::create_symlink(base_ / "work" / "secret.ogg", program / "outAbsolute.ogg");
    fs::create_directory_symlink(base_ / "work", program / "outFolder");
    // Dangling while the manifest is read; its target appears only after the library is loaded.
    fs::create_symlink("../work/later.ogg", program / "later.ogg");  // leads nowhere yet
    fs::create_symlink("inside/../../work/secret.ogg", program / "outThroughInside.ogg");
    struct Case {
        const char* path;
        const char* content;  // nullptr: refused
    };
    const Case cases[] = {
        {"inside/real.ogg", "in"},         {"in.ogg", "in"},       {"inAbsolute.ogg", "in"},
        {"inFolder/real.ogg", "in"},       {"out.ogg", nullptr},   {"outAbsolute.ogg", nullptr},
        {"outFolder/secret.ogg", nullptr}, {"later.ogg", nullptr}, {"outThroughInside.ogg", nullptr},
    };
    std::string manifest = "[";
    for (const auto& c : cases) {
        if (manifest.size() > 1) manifest += ",";
        manifest += std::string(R"({"id":")") + c.path + R"(","path":")" + c.path + R"(","type":"SOUND"})";
    }
    writeManifest(manifest + "]");
    auto library = std::make_shared<DefaultAssetLibrary>();
    platform::Assets::registerLibrary("default", library);
    // The font was opened during construction; clearing leaves only requests made by the loop
    // below.
    rt.decoders.requests.clear();                          // the font, read by its own rule
    // Made after loading, so a refusal of later.ogg cannot come from anything checked at load
    // time.
    std::ofstream(base_ / "work" / "later.ogg") << "out";  // the link now leads somewhere: outside

    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        platform::testing::LogCapture capture;
        EXPECT_EQ(library->getPath(c.path), c.path) << "stored as written";
        auto bytes = library->getBytes(c.path);
        EXPECT_EQ(bytes ? std::string(bytes->begin(), bytes->end()) : "refused", c.content ? c.content : "refused");
        // The registry's sound lookup goes through the same opening, and each refusal logs one
        // INFO line for that id.
        EXPECT_EQ(platform::Assets::getSound(c.path) != nullptr, c.content != nullptr);
        // Fonts are opened by the same rule: a refused path gives no font.
        EXPECT_EQ(library->getFont(c.path) != nullptr, c.content != nullptr);
        EXPECT_EQ(capture.count(std::string("[Assets] INFO: Could not load the SOUND asset \"") + c.path + "\""),
                  c.content ? 0 : 1);
    }
    // The decoders were asked, and the door gave them nothing from outside the folder.
    EXPECT_FALSE(rt.decoders.requests.empty());
}

// The check must happen when the file is opened, not when the manifest is read or when work is
// queued. Widths 4, 5 and 6 tell apart the plain file, the inside target and the outside target.
TEST_F(AssetLibraryTest, WhereAPathLeadsIsAskedWhenTheFileIsOpened) {
    // The manifest is read while the file is a plain one; it turns into a link afterwards.
    const fs::path program = base_ / "program";
    const fs::path file = program / "swap.png";
    const fs::path outside = base_ / "work" / "secret.png";
    // Told apart by their widths, as the decoders read them through the door.
    auto writePng = [](const fs::path& path, std::uint32_t width) {
        const auto bytes = mediabytes::pngHeader(width, 3);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    };
    writePng(program / "real.png", 5);
    writePng(outside, 6);
    writePng(file, 4);
    writeManifest(R"([{"id":"swap","path":"swap.png","type":"IMAGE"}])");
    DefaultAssetLibrary library;
    auto plain = library.getImage("swap");
    ASSERT_TRUE(plain);
    // Width 4 shows the plain swap.png was decoded before any link exists.
    EXPECT_EQ(rt.decode(plain)->width(), 4);

    auto linkTo = [&](const fs::path& target) {
        // Removes the current file or link so a new link can take its name.
        fs::remove(file);
        fs::create_symlink(target, file);
    };
    struct Case {
        const char* name;
        fs::path target;
        fs::path before;  // where the link led when the work was handed to the worker
        int width;        // 0: refused
    };
    // Worked case: the first is queued while the link leads to real.png, then switched outside
    // before the worker runs, and must be refused (0). The second is queued while it leads
    // outside, switched inside, and gives width 5.
    const Case cases[] = {
        {"a link out of the folder", "../work/secret.png", "real.png", 0},
        {"a link inside it", "real.png", outside, 5},
        {"an absolute link out", outside, program / "real.png", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        linkTo(c.target);
        auto image = rt.decode(library.getImage("swap"));
        EXPECT_EQ(image ? image->width() : 0, c.width);
        EXPECT_EQ(library.getBytes("swap") != nullptr, c.width != 0);
        EXPECT_EQ(library.getAudioBuffer("swap") != nullptr, c.width != 0);

        // Decoded ahead on the worker: asked there, just before the decoder opens the file.
        linkTo(c.before);
        // Worker jobs are now held, so the prefetch and audio load are only queued.
        rt.work.runAtOnce = false;
        auto ahead = library.prefetchImage("swap");
        // Keeps the prefetched picture wanted while its job waits.
        rt.runtime.pictures().need({ahead});
        auto audio = library.loadAudioBuffer("swap");
        linkTo(c.target);
        // The queued jobs run only now, after the link was switched, so each open sees the final
        // target.
        rt.work.runAll();
        rt.work.runAtOnce = true;
        rt.runtime.pictures().advance({});
        auto prefetched = library.getImage("swap");
        // getImage returns the very picture decoded ahead, so its width shows what the worker
        // opened.
        EXPECT_EQ(prefetched, ahead) << "the set-up takes the picture decoded ahead";
        EXPECT_EQ(prefetched ? prefetched->width() : 0, c.width);
        EXPECT_EQ(audio.get() != nullptr, c.width != 0);
    }
}

// Only a regular file, or a link to one, is read as the manifest; anything else is treated as
// missing, with the same warning as no file at all.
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
        // Clears whatever an earlier case left at the manifest's place before making this kind.
        fs::remove_all(manifest);
        c.make(manifest);
        DefaultAssetLibrary library;
        EXPECT_EQ(capture.count(kNoManifest), 1);
        EXPECT_EQ(library.list(std::nullopt), std::vector<std::string>{"fonts/ARIBLK.TTF"});
        fs::remove_all(manifest);
    }
    // A link to a regular file is read as that file.
    std::ofstream(base_ / "work" / "real") << R"([{"id":"a","path":"a","type":"IMAGE"}])";
    // The manifest itself may be a link, as long as it leads to a regular file.
    fs::create_symlink(base_ / "work" / "real", base_ / "work" / "manifest");
    DefaultAssetLibrary library;
    EXPECT_TRUE(library.exists("a", std::string("IMAGE")));
}

TEST_F(AssetLibraryTest, ExistsFollowsTheKindRules) {
    DefaultAssetLibrary library;
    // Types are set directly, bypassing the manifest.
    library.type = {{"img", "IMAGE"}, {"snd", "SOUND"}, {"mus", "MUSIC"}, {"bin", "BINARY"}, {"txt", "TEXT"}};
    struct Case {
        const char* id;
        platform::AssetKind kind;
        bool expected;
    };
    // The rules shown: IMAGE matches only IMAGE, SOUND and MUSIC accept each other, BINARY and
    // TEXT accept each other, BINARY also accepts an IMAGE record, no kind accepts any known id,
    // and an unknown id is never found.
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
    // getPath gives the stored relative path, while getBytes and getText read root plus path.
    EXPECT_EQ(library.getPath("data"), "data.bin");
    auto bytes = library.getBytes("data");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "xyz");
    EXPECT_EQ(library.getText("data"), "xyz");
    // An id not in the manifest has no path.
    EXPECT_FALSE(library.getPath("nothing").has_value());
}

// Only the working directory is searched: a manifest beside the program is never read.
TEST_F(AssetLibraryTest, StartedFromAnotherDirectoryTheManifestIsMissingThoughTheAssetsAreThere) {
    // The manifest lies beside the program, not in the working directory.
    std::ofstream(base_ / "program" / "manifest") << R"([{"id":"a","path":"a","type":"IMAGE"}])";
    DefaultAssetLibrary library;
    EXPECT_EQ(log.count(kNoManifest), 1);
    EXPECT_FALSE(library.exists("a", std::string("IMAGE")));
}

TEST_F(AssetLibraryTest, LiveReloadReadsAGrownManifestAndNotifiesOnce) {
    writeManifest(R"([{"id":"a","path":"a1","type":"IMAGE"},{"id":"b","path":"b","type":"IMAGE"}])");
    // Exactly "-livereload" turns on the reload timer.
    platform::Sys::setArgs({"-livereload"});
    DefaultAssetLibrary library;
    int notices = 0;
    library.onChange.add([&] { ++notices; });

    // The first tick, at 2000 ms, sees the same file time and neither reloads nor notifies.
    rt.advance(2000);
    EXPECT_EQ(notices, 0) << "an unchanged time does nothing";

    writeManifest(R"([{"id":"a","path":"a2","type":"IMAGE"},{"id":"c","path":"c","type":"SOUND"}])");
    // Five seconds ahead, so the rewrite reads as newer even when both writes fall in one tick of
    // the file clock.
    auto later = fs::last_write_time(base_ / "work" / "manifest") + std::chrono::seconds(5);
    fs::last_write_time(base_ / "work" / "manifest", later);
    rt.advance(1999);
    EXPECT_EQ(notices, 0);
    // Ticks come every 2000 ms: 1999 more reaches 3999, and the last 1 reaches the second tick at
    // 4000, which reloads and notifies once.
    rt.advance(1);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(library.path.at("a"), "a2");           // overwritten
    // A reload merges into the maps: ids no longer listed keep their records, and new ids are
    // added.
    EXPECT_TRUE(library.exists("b", std::nullopt));  // kept although no longer listed
    EXPECT_TRUE(library.exists("c", std::string("MUSIC")));

    // Only a time later than the last one seen triggers a reload; an older one is ignored.
    fs::last_write_time(base_ / "work" / "manifest", later - std::chrono::seconds(60));
    rt.advance(2000);
    EXPECT_EQ(notices, 1) << "an older time does nothing";
}

TEST_F(AssetLibraryTest, LiveReloadReadsAManifestThatAppearsAfterStartUp) {
    platform::Sys::setArgs({"-livereload"});
    DefaultAssetLibrary library;
    // A missing manifest counts as time 0, so any file written later reads as newer at the first
    // tick.
    EXPECT_EQ(library.lastModified, 0) << "a missing manifest counts as time 0";
    int notices = 0;
    library.onChange.add([&] { ++notices; });

    writeManifest(R"([{"id":"a","path":"a","type":"IMAGE"}])");
    rt.advance(2000);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(library.exists("a", std::string("IMAGE")));
    // The reload found the file, so no second missing-manifest warning appears.
    EXPECT_EQ(log.count(kNoManifest), 1) << "only the read at start-up missed it";
}

TEST_F(AssetLibraryTest, LiveReloadIsOnlyForTheExactArgument) {
    // Neither a longer argument nor one without the dash starts the timer.
    platform::Sys::setArgs({"-livereload2", "livereload"});
    DefaultAssetLibrary library;
    EXPECT_EQ(library.timer, nullptr);
}

TEST_F(AssetLibraryTest, TheRegistryClearsItsCacheOnTheChangeNotice) {
    writeManifest(R"([{"id":"p.png","path":"p.png","type":"IMAGE"}])");
    // The fake decoder gives this size to the full path, root plus stored path.
    rt.decoders.imageSizes[(base_ / "program" / "p.png").string()] = {4, 3};
    auto library = std::make_shared<DefaultAssetLibrary>();
    platform::Assets::registerLibrary("default", library);
    auto first = platform::Assets::getBitmapData("p.png");
    ASSERT_TRUE(first);
    // The registry caches bitmap data per id, so a second lookup returns the same object.
    EXPECT_EQ(platform::Assets::getBitmapData("p.png"), first);
    library->onChange.dispatch();
    auto second = platform::Assets::getBitmapData("p.png");
    ASSERT_TRUE(second);
    // The change notice empties the cache, so the next lookup loads a new object.
    EXPECT_NE(second, first);
    // The object from before the notice still decodes at its old size.
    EXPECT_EQ(rt.decode(first->image())->width(), 4);
}

}  // namespace
