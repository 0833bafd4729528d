#include "tests/window/support/GameFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace proof {

namespace fs = std::filesystem;

std::string builtGameFolder() { return MEWSTERRA_BIN_DIR; }

EnvChanges gameEnv(std::optional<std::string> display, const EnvChanges& extra) {
    EnvChanges env{{"DISPLAY", std::move(display)},
                   {"WAYLAND_DISPLAY", std::nullopt},
                   {"SDL_VIDEODRIVER", std::nullopt},
                   {"SDL_AUDIODRIVER", "dummy"}};
#if defined(__SANITIZE_ADDRESS__)
    // Freed blocks that the sanitizer holds back count in the game's memory: a game that decodes
    // and drops large pictures would seem to hold them all. A small quarantine keeps its peaks
    // its own, and still catches a use soon after a free.
    const char* options = std::getenv("ASAN_OPTIONS");
    env["ASAN_OPTIONS"] = (options && *options ? std::string(options) + ":" : std::string()) + "quarantine_size_mb=16";
#endif
    for (const auto& [name, value] : extra) env[name] = value;
    return env;
}

GameFolder::GameFolder() {
    char pattern[] = "/tmp/mewsterra-game-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
    scratch_ = pattern;
    path_ = scratch_ + "/game";
    fs::create_directory(path_);
    const fs::path built = builtGameFolder();
    if (!fs::exists(built / "manifest")) throw std::runtime_error("no generated assets in " + built.string());
    for (const auto& entry : fs::directory_iterator(built)) {
        const auto name = entry.path().filename().string();
        if (entry.is_directory()) {
            fs::copy(entry.path(), fs::path(path_) / name, fs::copy_options::recursive);
        } else if (name == "manifest") {
            fs::copy_file(entry.path(), fs::path(path_) / name);
        }
        // The test programs lying beside the game are not part of it.
    }
    fs::copy_file(MEWSTERRA_GAME, program());
}

GameFolder::~GameFolder() {
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
}

void GameFolder::remove(const std::string& relative) const {
    if (!fs::remove(file(relative))) throw std::runtime_error("nothing to remove at " + relative);
}

void GameFolder::truncate(const std::string& relative) const {
    auto size = fs::file_size(file(relative));
    fs::resize_file(file(relative), size / 2);
}

void GameFolder::corrupt(const std::string& relative, bool keepHeader) const {
    std::string bytes;
    if (keepHeader) {
        std::ifstream in(file(relative), std::ios::binary);
        bytes.resize(16);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (in.gcount() != 16) throw std::runtime_error("too short to corrupt: " + relative);
    }
    std::mt19937 random(1234);
    for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>(random() & 0xFF));
    write(relative, bytes);
}

void GameFolder::write(const std::string& relative, const std::string& text) const {
    fs::create_directories(fs::path(file(relative)).parent_path());
    std::ofstream out(file(relative), std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + relative);
}

nlohmann::json GameFolder::manifest() const {
    std::ifstream in(file("manifest"));
    return nlohmann::json::parse(in);
}

void GameFolder::setManifest(const nlohmann::json& records) const { write("manifest", records.dump(1)); }

std::vector<std::string> GameFolder::everySet(const std::string& picture) {
    return {"low_" + picture, "med_" + picture, "high_" + picture};
}

std::unique_ptr<Process> GameFolder::start(const EnvChanges& env, const std::vector<std::string>& args) const {
    std::vector<std::string> argv{program()};
    argv.insert(argv.end(), args.begin(), args.end());
    // The output files lie beside the game folder, not in it: the game must not see them.
    return std::make_unique<Process>(argv, path_, env, scratch_ + "/run-" + std::to_string(++started_));
}

}  // namespace proof
