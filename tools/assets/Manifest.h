#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assets {

// One asset record: its id (also its path beside the game) and its kind.
struct ManifestEntry {
    std::string id;
    std::string type;  // "IMAGE", "SOUND" or "MUSIC"
};

// Writes the asset list "manifest" as a JSON array of {"id", "path", "type"}, in the given order.
void writeManifest(const std::vector<ManifestEntry>& entries, const std::filesystem::path& file);

}  // namespace assets
