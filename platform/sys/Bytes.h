#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A file's or a buffer's bytes, as read.
using Bytes = std::vector<std::uint8_t>;

}  // namespace platform
