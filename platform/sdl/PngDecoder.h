#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::sdl {

// RGBA rows (8 bits each, top to bottom, no padding) of a PNG held in memory; empty when it is not a PNG of
// exactly width x height, is damaged, or breaks a limit; `why` (when given) then says why in a few words.
// Ancillary chunks other than tRNS are skipped unread, so text or profiles cannot cost time or memory, and
// the pixels are the file's samples as they are: 16-bit ones truncated, no gamma or colour correction.
std::vector<std::uint8_t> decodePng(const std::uint8_t* data, std::size_t size, int width, int height,
                                    std::string* why = nullptr);

}  // namespace platform::sdl
