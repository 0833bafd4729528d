// Fuzzes the asset library's manifest loading: parse, merge into what an earlier read left,
// the limits on size and nesting, and the check that keeps every stored path inside the
// game's folder. The expected result comes from the rules written out here, never from the
// library's own checks.
//
// An input is one or two manifests, split at the first 0xFF byte (a byte no JSON text holds):
// the first is read when the library is made, the second by a later loadManifest, as a reload
// does. An empty second part means the file is gone by then. An input that starts with 0xFE
// (no JSON text holds it either) finds the library already holding a manifest of its own, a
// little short of the cap on records, and reads its manifests after that one. After each read
// the library must hold exactly what a plain model of the rules predicts, and nothing unsafe;
// and no read may take far longer than a plain parse of the same text.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/DefaultAssetLibrary.h"
#include "platform/sys/Sys.h"
#include "platform/testing/Fakes.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFontId = "fonts/ARIBLK.TTF";
constexpr const char* kWarning = "Could not load asset manifest (";
// The library's limits: a larger manifest is refused unread, a deeper one unstored.
constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
constexpr int kMaxLevels = 32;
// The most records the library holds; a record that would add one more stops the read.
constexpr std::size_t kMaxRecords = 4096;
// Records held before an input that starts with 0xFE: close enough to the cap for a short
// input to reach it.
constexpr std::size_t kPrefilledRecords = kMaxRecords - 64;
// A read may cost this many plain parses of its text, plus a fixed allowance for making the
// library and reading the file: the library parses twice and stores what it reads, while
// time that grows with the square of the text passes any such bound on a large input.
constexpr double kMostParses = 100;
constexpr double kFixedSeconds = 0.25;

std::string gFolder;  // the scratch folder: working directory and program folder at once
platform::testing::TestRuntime* gRuntime = nullptr;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "manifest fuzz: %s\n", what.c_str());
    std::abort();
}

void writeManifest(std::string_view text) {
    std::FILE* file = std::fopen("manifest", "wb");
    if (!file) fail("cannot write the manifest");
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file) != text.size()) fail("short write");
    std::fclose(file);
}

// CPU time of this thread, so that other work on the machine does not count.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// A read of text took `seconds`: it must stay within a bound set by a plain parse of the same
// text, timed here and now. A read past it is timed twice more, by a library of its own, before
// it counts: a pause of the machine passes, a cost of the text stays.
void checkReadTime(double seconds, const std::string& text) {
    const double start = threadSeconds();
    const bool accepted = nlohmann::json::accept(text);
    const double parse = threadSeconds() - start;
    const double most = kFixedSeconds + kMostParses * parse;
    for (int again = 0; seconds > most && again < 2; ++again) {
        platform::testing::LogCapture quiet;  // its warnings are not the input's
        const double restart = threadSeconds();
        DefaultAssetLibrary library;  // reads the same manifest
        seconds = std::min(seconds, threadSeconds() - restart);
    }
    if (seconds > most) {
        fail("a read of " + std::to_string(text.size()) + " bytes took " + std::to_string(seconds) +
             " s, a plain parse " + std::to_string(parse) + " s" + (accepted ? "" : " (to its error)"));
    }
}

// What the catalogue should hold, by the rules the game documents.
struct Model {
    std::map<std::string, std::string> path;
    std::map<std::string, std::string> type;
};

// The library that inputs starting with 0xFE read into, with its model: it reads the records
// it starts with once, and after each input it is put back to them (reading or copying them
// for each input would make those inputs slow).
struct Held {
    DefaultAssetLibrary* library;
    Model model;
    std::map<std::string, std::string> path;  // what both held at the start
    std::map<std::string, std::string> type;  // the same, with the font's kind
};
Held* gHeld = nullptr;

// Puts back the entries that reads changed or added since `map` was `held` (the font's kind
// aside, which the model lacks). Both are walked side by side in their order: lookups in
// thousands of entries for each input would slow the fuzzing down.
void restore(std::map<std::string, std::string>& map, const std::map<std::string, std::string>& held) {
    auto was = held.begin();
    for (auto it = map.begin(); it != map.end();) {
        while (was != held.end() && was->first < it->first) {
            if (was->first != kFontId) fail("an entry held at the start went missing: " + was->first);
            ++was;
        }
        if (was == held.end() || was->first != it->first) {
            it = map.erase(it);
            continue;
        }
        if (it->second != was->second) it->second = was->second;
        ++it;
        ++was;
    }
    if (was != held.end() && (was->first != kFontId || ++was != held.end()))
        fail("an entry held at the start went missing");
}

// How many lists and records the text opens inside one another at most, counted on the text
// (so on any text, well formed or not); brackets inside strings do not count.
int nestingLevels(const std::string& text) {
    int level = 0, most = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            most = std::max(most, ++level);
        } else if (c == ']' || c == '}') {
            --level;
        }
    }
    return most;
}

// Whether a manifest path may be stored: it names a file below the game's folder by plain
// names only. Each part between slashes is a name: not empty, not "." or "..", and no
// character that means something else somewhere (NUL, backslash, a drive's ':'); nor may
// the path start at the root.
bool safeByTheRules(std::string_view path) {
    if (path.empty() || path[0] == '/') return false;
    for (std::string_view rest = path;;) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        if (name.empty() || name == "." || name == "..") return false;
        for (char c : name) {
            if (c == '\0' || c == '\\' || c == ':') return false;
        }
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

// One read of the manifest into the model; returns whether a warning is due.
bool predictLoad(Model& model, const std::string* text) {
    if (!text) return true;  // no file
    if (text->size() > kMaxBytes) return true;
    if (text->empty()) return false;
    // Too deep: refused whether or not the text is well formed, before anything is stored.
    if (nestingLevels(*text) > kMaxLevels) return true;
    nlohmann::json list;
    try {
        list = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception&) {
        return true;  // a syntax error stores nothing
    }
    if (!list.is_array()) return true;
    for (const auto& record : list) {
        if (!record.is_object()) return true;
        auto id = record.find("id");
        if (id == record.end() || !id->is_string()) return true;
        if (id->get<std::string>() == kFontId) continue;
        auto path = record.find("path");
        auto type = record.find("type");
        if (path == record.end() || !path->is_string()) return true;
        if (type == record.end() || !type->is_string()) return true;
        std::string assetPath = path->get<std::string>();
        if (!safeByTheRules(assetPath)) continue;
        // One more would pass the cap: this record and all after it are left out.
        if (!model.path.count(id->get<std::string>()) && model.path.size() >= kMaxRecords) return true;
        model.path[id->get<std::string>()] = assetPath;
        model.type[id->get<std::string>()] = type->get<std::string>();
    }
    return false;
}

// The file the library would open stays inside the folder.
void checkInsideFolder(const std::string& rootPath, const std::string& assetPath) {
    if (assetPath.find('\0') != std::string::npos) fail("a stored path holds a NUL");
    if (assetPath.find('\\') != std::string::npos) fail("a stored path holds a backslash");
    if (assetPath.find(':') != std::string::npos) fail("a stored path holds a colon");
    if (fs::path(assetPath).is_absolute()) fail("a stored path is absolute: " + assetPath);
    std::string opened = fs::path(rootPath + assetPath).lexically_normal().string();
    if (opened.size() <= rootPath.size() || opened.compare(0, rootPath.size(), rootPath) != 0) {
        fail("a stored path leaves the folder: " + assetPath + " -> " + opened);
    }
}

void checkLibrary(const DefaultAssetLibrary& library, const Model& model, bool warningDue,
                  const platform::testing::LogCapture& log, int warningsBefore) {
    int warnings = log.count(kWarning) - warningsBefore;
    if (warnings != (warningDue ? 1 : 0)) {
        fail("expected " + std::to_string(warningDue ? 1 : 0) + " warning(s), got " + std::to_string(warnings));
    }
    if (library.className.size() != 1 || !library.className.count(kFontId)) fail("className holds more than the font");
    if (library.path.count(kFontId)) fail("the font got a path from the manifest");
    auto font = library.type.find(kFontId);
    if (font == library.type.end() || font->second != "FONT") fail("the font's kind changed");

    auto held = gHeld ? gHeld->path.begin() : std::map<std::string, std::string>::const_iterator();
    for (const auto& [id, assetPath] : library.path) {
        if (gHeld) {  // what was held before is known to be safe (walked in step: see restore)
            while (held != gHeld->path.end() && held->first < id) ++held;
            if (held != gHeld->path.end() && held->first == id && held->second == assetPath) continue;
        }
        if (!safeByTheRules(assetPath)) fail("an unsafe path was stored: " + assetPath);
        checkInsideFolder(library.rootPath, assetPath);
        if (!library.type.count(id)) fail("a path without a kind: " + id);
    }
    if (library.path != model.path) fail("the stored paths differ from the rules");
    // The kinds, but for the font's, which the model does not hold.
    bool sameKinds = library.type.size() == model.type.size() + 1;
    for (auto held = library.type.begin(), expected = model.type.begin(); sameKinds && held != library.type.end();
         ++held) {
        if (held->first == kFontId) continue;
        sameKinds = expected != model.type.end() && *held == *expected++;
    }
    if (!sameKinds) fail("the stored kinds differ from the rules");
}

// The library reads the manifest again (written, or gone when text is null), as a reload does.
void readAgain(DefaultAssetLibrary& library, Model& model, const platform::testing::LogCapture& log,
               const std::string* text) {
    // Entries are only added or overwritten: everything read before stays. The ids are noted
    // unless the library holds the thousands it starts with for 0xFE (copying them for each
    // read would slow the fuzzing down); restore checks that those stay.
    std::vector<std::string> before;
    if (!gHeld || &library != gHeld->library) {
        for (const auto& entry : library.type) before.push_back(entry.first);
    }
    const std::size_t sizeBefore = library.type.size();
    if (text)
        writeManifest(*text);
    else
        std::remove("manifest");
    int warningsBefore = log.count(kWarning);
    bool warningDue = predictLoad(model, text);
    const double start = threadSeconds();
    library.loadManifest();
    const double seconds = threadSeconds() - start;
    checkLibrary(library, model, warningDue, log, warningsBefore);
    if (library.type.size() < sizeBefore) fail("a read lost ids");
    auto now = library.type.begin();
    for (const auto& id : before) {  // both in order: walked in step
        while (now != library.type.end() && now->first < id) ++now;
        if (now == library.type.end() || now->first != id) fail("a read lost the id " + id);
    }
    if (text) checkReadTime(seconds, *text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/mewsterra-manifest-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) fail("no scratch folder");
    gFolder = pattern;
    if (chdir(gFolder.c_str()) != 0) fail("cannot enter the scratch folder");
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(gFolder, ignored);
    });
    platform::Sys::setProgramPath(gFolder + "/Mewsterra");
    platform::Sys::setArgs({});
    gRuntime = new platform::testing::TestRuntime(1920, 1080);  // lives as long as the process
    // The records held before an input that starts with 0xFE, read by a library as any
    // manifest is, and checked against the model.
    std::string manifest = "[";
    for (std::size_t i = 0; i < kPrefilledRecords; ++i) {
        const std::string id = "held" + std::to_string(i);
        if (i) manifest += ',';
        manifest += R"({"id":")" + id + R"(","path":")" + id + R"(.png","type":"IMAGE"})";
    }
    manifest += "]";
    writeManifest(manifest);
    platform::testing::LogCapture log;
    Model model;
    bool warningDue = predictLoad(model, &manifest);
    auto* library = new DefaultAssetLibrary;  // lives as long as the process
    checkLibrary(*library, model, warningDue, log, 0);
    if (library->path.size() != kPrefilledRecords) fail("the library did not take the records to start with");
    gHeld = new Held{library, model, library->path, library->type};
    std::remove("manifest");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool prefilled = !input.empty() && input.front() == '\xfe';
    if (prefilled) input.remove_prefix(1);
    std::size_t split = input.find('\xff');
    std::string first(input.substr(0, split));
    bool reload = split != std::string_view::npos;
    std::string second = reload ? std::string(input.substr(split + 1)) : std::string();

    platform::testing::LogCapture log;
    gRuntime->decoders.requests.clear();  // the fake remembers every request; keep memory flat

    if (prefilled) {
        DefaultAssetLibrary& library = *gHeld->library;
        readAgain(library, gHeld->model, log, &first);
        if (reload) readAgain(library, gHeld->model, log, second.empty() ? nullptr : &second);
        restore(library.path, gHeld->path);
        restore(library.type, gHeld->type);
        restore(gHeld->model.path, gHeld->path);
        restore(gHeld->model.type, gHeld->type);
        std::remove("manifest");
        return 0;
    }

    Model model;
    writeManifest(first);
    bool warningDue = predictLoad(model, &first);
    const double start = threadSeconds();
    DefaultAssetLibrary library;
    const double seconds = threadSeconds() - start;
    if (library.rootPath != gFolder + "/") fail("rootPath is not the program's folder: " + library.rootPath);
    checkLibrary(library, model, warningDue, log, 0);
    checkReadTime(seconds, first);
    if (reload) readAgain(library, model, log, second.empty() ? nullptr : &second);
    std::remove("manifest");
    return 0;
}
