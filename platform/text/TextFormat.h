#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class TextFormatAlign { Left, Center, Right };

// Text attributes; every one may be left unset.
struct TextFormat {
    std::optional<std::string> font;  // a registered font name, e.g. "Arial Black"
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<TextFormatAlign> align;

    // This format with every attribute that other sets laid over it.
    TextFormat mergedWith(const TextFormat& other) const {
        TextFormat r = *this;
        if (other.font) r.font = other.font;
        if (other.size) r.size = other.size;
        if (other.color) r.color = other.color;
        if (other.bold) r.bold = other.bold;
        if (other.italic) r.italic = other.italic;
        if (other.align) r.align = other.align;
        return r;
    }
};

}  // namespace platform
