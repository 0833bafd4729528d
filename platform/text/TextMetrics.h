#pragma once

#include <string_view>

#include "platform/assets/Media.h"

namespace platform {

// Measures one line of text: the backend knows the glyphs. A null face means the built-in one.
class TextMetrics {
public:
    struct Size {
        double width = 0;
        double height = 0;
    };
    virtual ~TextMetrics() = default;
    virtual Size measure(const FontFace* face, double size, bool bold, std::string_view text) = 0;
};

}  // namespace platform
