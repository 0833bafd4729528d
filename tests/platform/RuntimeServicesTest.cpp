// Runtime services: the log's exact lines, files, paths, the random source, the system
// services, error texts and the runtime object itself.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "platform/Error.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/sys/FileDoor.h"
#include "platform/sys/Log.h"
#include "platform/sys/Random.h"
#include "platform/sys/Sys.h"
#include "platform/testing/Fakes.h"
#include "tests/platform/MediaBytes.h"

namespace fs = std::filesystem;
using platform::FileDoor;
using platform::FileKind;
using platform::FileRead;
using platform::Log;
using platform::maxFileBytes;
using platform::Sys;
using platform::testing::LogCapture;
using platform::testing::TestRuntime;

namespace {

// --- log ---

TEST(RuntimeServices, WarningIsPrintedExactlyOnStandardOutput) {
    ::testing::internal::CaptureStdout();
    // The second name in the context is not printed: the line carries only the class in brackets,
    // the level and the message, on standard output.
    Log::warn("Could not load asset manifest (bytes was null)", {"DefaultAssetLibrary", "loadManifest"});
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "[DefaultAssetLibrary] WARNING: Could not load asset manifest (bytes was null)\n");
}

TEST(RuntimeServices, LogLinesHaveTheirLevelAndNoControlCharacters) {
    struct Case {
        bool warn;
        std::string className, message, line;
    };
    // Each control byte becomes '?', but a tab becomes a space. Valid multi-byte UTF-8 is kept,
    // including a no-break space. A C1 control becomes one '?', whether it is a raw byte or
    // encoded in two bytes. Each byte of a sequence that is not valid UTF-8 (overlong, surrogate
    // or cut short) becomes its own '?'. The class name is cleaned the same way.
    const Case cases[] = {
        {false, "Assets", "There is no IMAGE asset", "[Assets] INFO: There is no IMAGE asset"},
        {true, "DefaultAssetLibrary", "Could not load asset manifest (bad\nline)",
         "[DefaultAssetLibrary] WARNING: Could not load asset manifest (bad?line)"},
        {true, "A", "tab\there, bell\a, escape\x1b[31m, delete\x7f",
         "[A] WARNING: tab here, bell?, escape?[31m, delete?"},
        {false, "Bad\r\nClass", "", "[Bad??Class] INFO: "},
        {false, "Utf8", "Caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x90\x88",
         "[Utf8] INFO: Caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x90\x88"},
        // C1 controls, raw or as UTF-8 (0x9B is a terminal's CSI), and bytes that are no UTF-8.
        {true, "C1",
         "csi\x9b"
         "31m, u009b\xc2\x9b"
         "31m, nel\xc2\x85, raw\x80\x9f, cut\xe2\x80",
         "[C1] WARNING: csi?31m, u009b?31m, nel?, raw??, cut??"},
        {false, "Forms", "overlong\xc0\xaf, surrogate\xed\xa0\x80, nbsp\xc2\xa0",
         "[Forms] INFO: overlong??, surrogate???, nbsp\xc2\xa0"},
    };
    LogCapture log;
    for (const Case& c : cases) {
        if (c.warn)
            Log::warn(c.message, {c.className, "m"});
        else
            Log::info(c.message, {c.className, "m"});
        // The capture holds lines without their newline; back() is the line just written.
        EXPECT_EQ(log.lines().back(), c.line);
    }
}

TEST(RuntimeServices, LogCaptureRestoresThePreviousSink) {
    std::vector<std::string> outer;
    // setSink returns the sink it replaces, so it can be put back afterwards.
    auto original = Log::setSink([&](Log::Level, const std::string& line) { outer.push_back(line); });
    {
        // While the capture lives, lines go to it and not to outer; when it is destroyed, outer is
        // the sink again, so outer receives only "after".
        LogCapture capture;
        Log::info("inside", {"T", "m"});
        EXPECT_EQ(capture.count("inside"), 1);
    }
    Log::info("after", {"T", "m"});
    // The installed lambda refers to outer, a local, so the original sink must be back before the
    // test ends.
    Log::setSink(original);
    EXPECT_EQ(outer, (std::vector<std::string>{"[T] INFO: after"}));
}

// --- files ---

class RuntimeServicesFiles : public ::testing::Test {
protected:
    // The process id and test name keep concurrent runs and tests apart; SetUp creates the folder
    // and TearDown removes it with everything written.
    fs::path dir = fs::temp_directory_path() / ("mewsterra-sys-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& bytes) {
        auto path = dir / name;
        fs::create_directories(path.parent_path());
        // Binary mode keeps the bytes exactly, including NUL and '\n'.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
};

TEST_F(RuntimeServicesFiles, TheDoorGivesAWholeRegularFileWithinItsLimitOrNothing) {
    // A refusal shows as a null bytes pointer, whether the path is missing, a folder or a device.
    EXPECT_EQ(FileDoor::readUnconfined((dir / "missing").string(), FileKind::Data).bytes, nullptr);
    EXPECT_EQ(FileDoor::readUnconfined(dir.string(), FileKind::Data).bytes, nullptr);  // a folder has nothing to read
    EXPECT_EQ(FileDoor::readUnconfined("/dev/zero", FileKind::Data).bytes, nullptr);   // nor a device that never ends
    // A FIFO with no writer would block whoever opens it to read, so the call returning null shows
    // it was refused without being opened.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    EXPECT_EQ(FileDoor::readUnconfined((dir / "fifo").string(), FileKind::Data).bytes, nullptr);  // not waited for

    // An empty regular file gives an empty buffer, not null, so it stays distinct from a refusal.
    auto empty = FileDoor::readUnconfined(write("empty", ""), FileKind::Data).bytes;
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());

    // The length argument keeps the embedded NUL, which a plain C string would cut.
    std::string content("a\0b\xff\n", 5);
    auto bytes = FileDoor::readUnconfined(write("data", content), FileKind::Data).bytes;
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), content);

    // Each kind is held to its own limit, by the size alone.
    const std::string atLimit = write("at", std::string(maxFileBytes(FileKind::Manifest), 'x'));
    // Exactly the limit is read; one byte more is refused as TooLarge with its text, yet the same
    // file is read as a Font, whose limit is larger.
    EXPECT_EQ(FileDoor::readUnconfined(atLimit, FileKind::Manifest).bytes->size(), maxFileBytes(FileKind::Manifest));
    const std::string past = write("past", std::string(maxFileBytes(FileKind::Manifest) + 1, 'x'));
    const FileRead refused = FileDoor::readUnconfined(past, FileKind::Manifest);
    EXPECT_EQ(refused.bytes, nullptr);
    EXPECT_EQ(refused.refusal, platform::FileRefusal::TooLarge);
    EXPECT_EQ(refused.refusalText(), "is larger than 4 MB");
    EXPECT_NE(FileDoor::readUnconfined(past, FileKind::Font).bytes, nullptr);
}

TEST_F(RuntimeServicesFiles, EachKindIsReadUpToTheFigureTheGameAllowsIt) {
    // The figures themselves, not the table's: a font of 64 MiB (a large CJK face with room to
    // spare) is read, whatever the table says. Sparse files: nothing is written.
    const struct {
        FileKind kind;
        std::uintmax_t limit;
    } cases[] = {
        {FileKind::Manifest, 4u << 20}, {FileKind::Data, 4u << 20},   {FileKind::Font, 64u << 20},
        {FileKind::Picture, 64u << 20}, {FileKind::Sound, 32u << 20},
    };
    const std::string file = write("sparse", "");
    for (const auto& c : cases) {
        // Growing the file by resize_file sets its size with no data written; the read must still
        // hand back that many bytes.
        fs::resize_file(file, c.limit);
        const FileRead atLimit = FileDoor::readUnconfined(file, c.kind);
        // ASSERT stops the loop at the first kind refused at its own limit.
        ASSERT_NE(atLimit.bytes, nullptr) << c.limit << " bytes refused as kind " << int(c.kind);
        EXPECT_EQ(atLimit.bytes->size(), c.limit);
        fs::resize_file(file, c.limit + 1);
        EXPECT_EQ(FileDoor::readUnconfined(file, c.kind).refusal, platform::FileRefusal::TooLarge)
            << c.limit + 1 << " bytes read as kind " << int(c.kind);
    }
}

TEST_F(RuntimeServicesFiles, AFileThatGivesLessThanItsSizeIsReadAsItIs) {
    // sysfs tells a size of a page for every file, and gives what it holds: as a file cut short
    // between its measure and its read. Its bytes are what was read, no padding after them.
    const std::string path = "/sys/devices/system/cpu/online";
    // The stat size is the size sysfs reports, which must exceed what the file really gives, or
    // the case does not apply.
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0) << "no sysfs";
    std::ifstream in(path, std::ios::binary);
    const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_LT(held.size(), std::size_t(status.st_size)) << "sysfs told the size it holds";
    const auto bytes = FileDoor::readUnconfined(path, FileKind::Data).bytes;
    ASSERT_NE(bytes, nullptr);
    // Reading stops at the end of the file, and the buffer is cut to what was read, not left at
    // the stat size.
    ASSERT_EQ(bytes->size(), held.size()) << "the buffer was not cut to what was read";
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), held);
}

TEST_F(RuntimeServicesFiles, AFifoIsNeverOpenedForReadingInsideTheFolderOrOut) {
    // Each FIFO has a writer waiting in its open: any reader, even one that gives up at once,
    // would wake it.
    const std::string folder = (dir / "game").string() + "/";
    fs::create_directories(dir / "game");
    // A WaitingWriter's open blocks until a reader opens the FIFO, so stillWaiting turns false
    // only if some call opened it for reading.
    const mediabytes::WaitingWriter inside((dir / "game" / "fifo.png").string());
    const mediabytes::WaitingWriter outside((dir / "outside.png").string());
    // A link inside the folder that leads to the outside FIFO must be refused as OutsideFolder
    // before the FIFO is opened.
    fs::create_symlink(outside.fifo(), dir / "game" / "link.png");
    EXPECT_EQ(FileDoor::readInside(folder, "fifo.png", FileKind::Picture).bytes, nullptr);
    EXPECT_EQ(FileDoor::readInside(folder, "link.png", FileKind::Picture).refusal,
              platform::FileRefusal::OutsideFolder);
    EXPECT_EQ(FileDoor::identifyInside(folder, "fifo.png"), std::nullopt);
    EXPECT_TRUE(inside.stillWaiting()) << "the FIFO inside the folder was opened";
    EXPECT_TRUE(outside.stillWaiting()) << "the FIFO outside, through a link, was opened";
    // Reading by a plain path refuses the FIFO without opening it too.
    EXPECT_EQ(FileDoor::readUnconfined(outside.fifo(), FileKind::Manifest).bytes, nullptr);
    EXPECT_TRUE(outside.stillWaiting()) << "the FIFO named by its path was opened";
}

TEST_F(RuntimeServicesFiles, AFileNamedInsideTheFolderMustLeadInsideItByWholeNames) {
    // The program's folder "game", and beside it a folder whose name begins the same way.
    const std::string folder = (dir / "game").string() + "/";
    // "game-other" and "gamesecret.png" begin with the same letters as "game", so only a
    // comparison of whole path names refuses them.
    write("game/real.png", "in");
    write("game-other/secret.png", "out");
    write("gamesecret.png", "out");
    fs::create_symlink("../game-other/secret.png", dir / "game" / "sibling.png");
    fs::create_symlink("../gamesecret.png", dir / "game" / "prefix.png");
    fs::create_symlink("real.png", dir / "game" / "inside.png");
    // A folder link leads the relative path "sub/secret.png" out of the folder, though the text
    // names a place inside.
    fs::create_directory_symlink(dir / "game-other", dir / "game" / "sub");

    const struct {
        const char* relative;
        bool read;
    } cases[] = {
        {"real.png", true},    {"inside.png", true},      {"sibling.png", false},
        {"prefix.png", false}, {"sub/secret.png", false}, {"missing.png", false},
    };
    for (const auto& c : cases) {
        const FileRead read = FileDoor::readInside(folder, c.relative, FileKind::Picture);
        EXPECT_EQ(read.bytes != nullptr, c.read) << c.relative;
        if (read.bytes) {
            EXPECT_EQ(std::string(read.bytes->begin(), read.bytes->end()), "in") << c.relative;
        }
    }
    // The refusal names its reason, OutsideFolder, and that reason's text.
    const FileRead sibling = FileDoor::readInside(folder, "sibling.png", FileKind::Picture);
    EXPECT_EQ(sibling.refusal, platform::FileRefusal::OutsideFolder);
    EXPECT_EQ(sibling.refusalText(), "leads outside the game's folder");
    // A link that is later pointed elsewhere is judged by where it leads when read.
    fs::remove(dir / "game" / "inside.png");
    // The check follows the link as it is at the time of the read, so the relinked name is now
    // refused.
    fs::create_symlink("../game-other/secret.png", dir / "game" / "inside.png");
    EXPECT_EQ(FileDoor::readInside(folder, "inside.png", FileKind::Picture).bytes, nullptr);
}

TEST_F(RuntimeServicesFiles, ModificationTimeIsMillisecondsSinceTheEpochOrZero) {
    // A missing file gives 0, not an error.
    EXPECT_EQ(Sys::modifiedTimeMs((dir / "missing").string()), 0);

    auto path = write("manifest", "[]");
    double nowMs =
        std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Within a minute of now, allowing slow file systems and clocks.
    EXPECT_NEAR(Sys::modifiedTimeMs(path), nowMs, 60000);

    // Touched later, with a fraction of a second: the time grows and keeps the fraction.
    double before = Sys::modifiedTimeMs(path);
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::milliseconds(1250));
    double after = Sys::modifiedTimeMs(path);
    EXPECT_GT(after, before);
    // A 1250 ms step comes back within 1 ms, so the fraction of a second is kept and not rounded
    // to whole seconds.
    EXPECT_NEAR(after - before, 1250, 1);
}

TEST_F(RuntimeServicesFiles, ProgramFolderFindsTheAssetsFromAnotherWorkingDirectory) {
    write("bin/Mewsterra", "program");
    write("bin/fonts/ARIBLK.TTF", "font");
    write("bin/manifest", "[]");
    fs::create_directories(dir / "elsewhere");

    const fs::path previous = fs::current_path();
    // The program is named relative to "elsewhere", and setProgramPath receives the absolute path.
    fs::current_path(dir / "elsewhere");
    Sys::setProgramPath(Sys::absolutePath("../bin/Mewsterra"));
    const std::string rootPath = Sys::absolutePath(Sys::directory(Sys::programPath())) + "/";
    const bool assetFound = FileDoor::readInside(rootPath, "fonts/ARIBLK.TTF", FileKind::Font).bytes != nullptr;
    const bool manifestFound = FileDoor::readUnconfined("manifest", FileKind::Manifest).bytes != nullptr;
    // The old directory is restored before the checks, so the rest of the run and TearDown's
    // removal do not start inside dir.
    fs::current_path(previous);

    EXPECT_TRUE(fs::path(Sys::programPath()).is_absolute());
    EXPECT_EQ(rootPath, (dir / "bin").string() + "/");
    EXPECT_TRUE(assetFound);
    // The manifest is read by a relative name, which resolves against "elsewhere", not the
    // program's folder.
    EXPECT_FALSE(manifestFound);  // the manifest is read from the working directory
}

TEST(RuntimeServices, DirectoryIsThePartBeforeTheLastSeparator) {
    const std::pair<std::string, std::string> cases[] = {
        {"/usr/games/Mewsterra", "/usr/games"}, {"bin/Mewsterra", "bin"}, {"Mewsterra", ""}, {"/Mewsterra", "/"}};
    for (const auto& [path, dir] : cases) EXPECT_EQ(Sys::directory(path), dir) << path;
}

TEST(RuntimeServices, AbsolutePathIsNormalisedAndHasNoTrailingSeparator) {
    const std::string cwd = fs::current_path().string();
    // An empty path and "." both give the working directory; a trailing separator is dropped
    // except for the root itself.
    const std::pair<std::string, std::string> cases[] = {{"/a/./b/../c", "/a/c"}, {"/a/b/", "/a/b"}, {"/", "/"},
                                                         {"x/y", cwd + "/x/y"},   {"", cwd},         {".", cwd}};
    for (const auto& [path, absolute] : cases) EXPECT_EQ(Sys::absolutePath(path), absolute) << path;
}

TEST(RuntimeServices, ArgumentsAreKeptAsGiven) {
    // Case and order are kept and nothing is parsed. The arguments are set through Sys's static
    // calls, so the list is emptied again for later tests.
    Sys::setArgs({"-livereload", "-LiveReload"});
    EXPECT_EQ(Sys::args(), (std::vector<std::string>{"-livereload", "-LiveReload"}));
    Sys::setArgs({});
    EXPECT_TRUE(Sys::args().empty());
}

// --- random ---

TEST(RuntimeServices, RandomStaysBelowOneAndCoversEveryCatPosition) {
    // A fixed seed makes the 20,000 draws the same on every run.
    platform::Random::seed(12345);
    std::set<int> drawn;
    for (int i = 0; i < 20000; ++i) {
        double r = platform::Random::random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // floor(r * 36) gives 36 positions, 0 to 35; about 555 draws fall on each, so every one
        // should appear.
        drawn.insert(0 + static_cast<int>(std::floor(r * (35 - 0 + 1))));
    }
    EXPECT_EQ(drawn.size(), 36u);
    EXPECT_EQ(*drawn.begin(), 0);
    EXPECT_EQ(*drawn.rbegin(), 35);
}

TEST(RuntimeServices, SameSeedRepeatsTheSequenceAndAnotherSeedDoesNot) {
    // Each call seeds again before drawing, so equal seeds must give the same eight values and
    // different seeds different ones.
    auto draw = [](std::uint64_t seed) {
        platform::Random::seed(seed);
        std::vector<double> v;
        for (int i = 0; i < 8; ++i) v.push_back(platform::Random::random());
        return v;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    EXPECT_NE(draw(0), draw(1));
}

// --- system services ---

TEST(RuntimeServices, OpenUrlGoesToTheSystemAndReturns) {
    // TestRuntime's fake system records the URL, and the call returns.
    TestRuntime t;
    Sys::openURL("https://www.example.com/quorvel");
    EXPECT_EQ(t.system.urls, (std::vector<std::string>{"https://www.example.com/quorvel"}));
}

TEST(RuntimeServices, MessageBoxIsShownAndWrittenToStandardError) {
    TestRuntime t;
    ::testing::internal::CaptureStderr();
    Sys::showMessageBox("Error", "Error: Instantiation failed");
    // Standard error gets "title: message" and a newline; the box gets title and message as a
    // pair.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Error: Instantiation failed\n");
    ASSERT_EQ(t.system.messageBoxes.size(), 1u);
    EXPECT_EQ(t.system.messageBoxes[0],
              std::make_pair(std::string("Error"), std::string("Error: Instantiation failed")));

    // Text from outside is shown as one printable line, in the box as on the terminal.
    ::testing::internal::CaptureStderr();
    Sys::showMessageBox("Error", "bad\x1b[2J\nline\x9b");
    // The escape, the newline and the raw C1 byte each become '?', the same in the box and on the
    // terminal.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: bad?[2J?line?\n");
    EXPECT_EQ(t.system.messageBoxes.back().second, "bad?[2J?line?");
}

TEST(RuntimeServices, ExitHandsTheCodeToTheSystem) {
    TestRuntime t;
    for (int code : {0, -1}) {
        try {
            // Under TestRuntime the exit throws ExitCalled carrying the code, so the loop goes on
            // and tests both 0 and a negative code.
            Sys::exit(code);
            ADD_FAILURE() << "exit returned";
        } catch (const platform::testing::ExitCalled& e) {
            EXPECT_EQ(e.code, code);
        }
        EXPECT_EQ(t.system.exitCode, code);
    }
}

TEST(RuntimeServices, ErrorTextIsTheMessageOrError) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        std::string text;
    };
    const Case cases[] = {
        {"platform error",
         std::make_exception_ptr(
             platform::Error("Error: Instantiation failed: Use GameManager.getInstance() instead of new.")),
         "Error: Instantiation failed: Use GameManager.getInstance() instead of new."},
        {"empty platform error", std::make_exception_ptr(platform::Error("")), "Error"},
        {"standard exception", std::make_exception_ptr(std::runtime_error("disk on fire")), "disk on fire"},
        {"empty standard exception", std::make_exception_ptr(std::runtime_error("")), "Error"},
        {"not an exception", std::make_exception_ptr(42), "Error"},
        {"nothing", nullptr, "Error"},
        {"control bytes",
         std::make_exception_ptr(std::runtime_error("no \"a\x1b]0;b\x07\" here\r\n\xc2\x9b"
                                                    "1m")),
         "no \"a?]0;b?\" here???1m"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::describe(c.error), c.text) << c.name;
}

// --- the runtime ---

TEST(RuntimeServices, NewestLiveRuntimeIsCurrent) {
    // No runtime may be alive at the start, and current() then throws.
    EXPECT_FALSE(platform::Runtime::exists());
    EXPECT_THROW(platform::Runtime::current(), platform::Error);
    auto outer = std::make_unique<TestRuntime>();
    // The newest live runtime is current; when inner is destroyed, outer is current again.
    EXPECT_EQ(&platform::Runtime::current(), &outer->runtime);
    {
        TestRuntime inner;
        EXPECT_EQ(&platform::Runtime::current(), &inner.runtime);
    }
    EXPECT_EQ(&platform::Runtime::current(), &outer->runtime);

    // Destroyed out of order: the newest one left stays current.
    auto second = std::make_unique<TestRuntime>();
    // Destroying an older runtime first leaves the newest remaining one current.
    outer.reset();
    EXPECT_EQ(&platform::Runtime::current(), &second->runtime);
    second.reset();
    EXPECT_FALSE(platform::Runtime::exists());
}

TEST(RuntimeServices, RootContainerIsOnTheStageFromTheStart) {
    // The stage takes its size from the constructor and holds the root container as its only
    // child, and the root points back to that stage.
    TestRuntime t(800, 600);
    auto& stage = t.runtime.stage();
    EXPECT_EQ(stage.stageWidth(), 800);
    EXPECT_EQ(stage.stageHeight(), 600);
    ASSERT_EQ(stage.numChildren(), 1);
    EXPECT_EQ(stage.getChildAt(0), t.runtime.rootPtr());
    EXPECT_EQ(t.runtime.root().stage(), &stage);
}

TEST(RuntimeServices, RuntimeWithoutBackendsStillWorks) {
    // With no backends, the clock still runs, decoding gives null, there is no video, and the
    // mixer's start gives -1.
    platform::Runtime runtime(platform::Backends{}, 640, 480);
    EXPECT_GT(runtime.clock().nowMs(), 0);
    EXPECT_EQ(runtime.decoders().decodeImage(platform::MediaFile::unconfined("anything.png")), nullptr);
    EXPECT_EQ(runtime.video(), nullptr);
    auto buffer = std::make_shared<platform::AudioBuffer>();
    EXPECT_EQ(runtime.mixer().start(*buffer, 1, 0), -1);  // silent: every sound is inert
}

TEST(RuntimeServices, CursorChangesReachTheWindow) {
    TestRuntime t;
    auto button = std::make_shared<platform::Sprite>();
    // The filled rectangle from (100,100) to (150,150) is the sprite's only drawn area.
    button->graphics().beginFill(0x0000FF);
    button->graphics().drawRect(100, 100, 50, 50);
    button->graphics().endFill();
    button->setButtonMode(true);
    t.runtime.root().addChild(button);

    // (120,120) lies inside the rectangle and gives the hand cursor; (10,10) lies outside it and
    // gives the arrow back.
    t.moveTo(120, 120);
    EXPECT_EQ(t.video.cursor(), platform::Cursor::Hand);
    t.moveTo(10, 10);
    EXPECT_EQ(t.video.cursor(), platform::Cursor::Arrow);
}

}  // namespace
