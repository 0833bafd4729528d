#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/assets/Synth.h"

namespace assets {

// One sound file of the game: its id (= path), whether it is a song, and how it is made.
struct SoundJob {
    std::string id;
    bool music = false;
    std::function<Samples()> make;
};

// Every sound the game's sound tables name, effects first, then voices, then songs.
std::vector<SoundJob> soundJobs();

// Synthesises and encodes one sound into the output folder. Each sound gets its own fixed
// stream serial number (its position in the list), so the files are the same every run.
void writeSound(const SoundJob& job, std::uint32_t serial, const std::filesystem::path& outDir);

}  // namespace assets
