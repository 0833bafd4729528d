/*
 * Writes the entries as an ordered JSON array of {id, path, type}, using the id as the path. The
 * file is truncated first, and a failed stream throws after writing.
 */
#include "tools/assets/Manifest.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace assets {

void writeManifest(const std::vector<ManifestEntry>& entries, const std::filesystem::path& file) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& e : entries) {
        list.push_back({{"id", e.id}, {"path", e.id}, {"type", e.type}});
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << list.dump(1) << '\n';
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assets
