#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assets {

// Encodes mono samples (-1..1) as an Ogg Vorbis file. The stream serial number is given,
// so the same samples always give the same bytes.
void writeOggVorbis(const std::vector<float>& samples, int sampleRate, float quality, std::uint32_t serial,
                    const std::filesystem::path& file);

}  // namespace assets
