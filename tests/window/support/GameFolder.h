#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/support/Process.h"

namespace proof {

// The built game copied, with its generated assets, into a fresh temporary folder that a test
// may damage; removed again at the end. The copy holds the program itself too, because the
// game finds its assets beside its own file. The game's folder lies inside a scratch folder of
// the test's own (outside()), where a test can put files the game must not reach.
class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::string& path() const { return path_; }
    const std::string& outside() const { return scratch_; }
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }
    std::string program() const { return file("Mewsterra"); }

    void remove(const std::string& relative) const;
    // Keeps the first half of the file.
    void truncate(const std::string& relative) const;
    // Replaces the file with bytes that are no PNG or Ogg (the header kept, when asked, so the
    // decoder gets past its first check).
    void corrupt(const std::string& relative, bool keepHeader) const;
    void write(const std::string& relative, const std::string& text) const;

    nlohmann::json manifest() const;
    void setManifest(const nlohmann::json& records) const;

    // A picture of every art resolution: "menus/MainMenu.png" -> low_, med_ and high_menus/...
    static std::vector<std::string> everySet(const std::string& picture);

    // Starts the game in its folder (the working directory holds the manifest and the font).
    std::unique_ptr<Process> start(const EnvChanges& env, const std::vector<std::string>& args = {}) const;

private:
    std::string scratch_;
    std::string path_;
    mutable int started_ = 0;
};

// What every run of the game on a test's own X server sees: that display (or none), no Wayland,
// SDL's own choice of video driver and its dummy audio driver; then the run's own changes.
EnvChanges gameEnv(std::optional<std::string> display, const EnvChanges& extra = {});

// Where the build put the game and its assets, and the generated pictures to compare with.
std::string builtGameFolder();

}  // namespace proof
