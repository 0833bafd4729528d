// Fuzzes the asset library's manifest loading: parse, merge into what an earlier read left,
// the limits on size and nesting, and the check that keeps every stored path inside the
// game's folder. The expected result comes from the rules written out here, never from the
// library's own checks.
//
// An input is one or two manifests, split at the first 0xFF byte (a byte no JSON text holds):
// the first is read when the library is made, the second by a later loadManifest, as a reload
// does. An empty second part means the file is gone by then. After each read the library must
// hold exactly what a plain model of the rules predicts, and nothing unsafe.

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

// What the catalogue should hold, by the rules the game documents.
struct Model {
    std::map<std::string, std::string> path;
    std::map<std::string, std::string> type;
};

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

    for (const auto& [id, assetPath] : library.path) {
        if (!safeByTheRules(assetPath)) fail("an unsafe path was stored: " + assetPath);
        checkInsideFolder(library.rootPath, assetPath);
        if (!library.type.count(id)) fail("a path without a kind: " + id);
    }
    auto withoutFont = library.type;
    withoutFont.erase(kFontId);
    if (library.path != model.path) fail("the stored paths differ from the rules");
    if (withoutFont != model.type) fail("the stored kinds differ from the rules");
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t split = input.find('\xff');
    std::string first(input.substr(0, split));
    bool reload = split != std::string_view::npos;
    std::string second = reload ? std::string(input.substr(split + 1)) : std::string();

    platform::testing::LogCapture log;
    Model model;
    gRuntime->decoders.requests.clear();  // the fake remembers every request; keep memory flat

    writeManifest(first);
    bool warningDue = predictLoad(model, &first);
    DefaultAssetLibrary library;
    if (library.rootPath != gFolder + "/") fail("rootPath is not the program's folder: " + library.rootPath);
    checkLibrary(library, model, warningDue, log, 0);

    if (reload) {
        // Entries are only added or overwritten: everything from the first read stays.
        Model before = model;
        bool gone = second.empty();
        if (gone)
            std::remove("manifest");
        else
            writeManifest(second);
        int warningsBefore = log.count(kWarning);
        warningDue = predictLoad(model, gone ? nullptr : &second);
        library.loadManifest();
        checkLibrary(library, model, warningDue, log, warningsBefore);
        for (const auto& [id, kind] : before.type) {
            if (!library.type.count(id)) fail("a reload lost the id " + id);
        }
    }
    std::remove("manifest");
    return 0;
}
