#include "platform/testing/Fakes.h"

namespace platform::testing {

TextMetrics::Size FakeTextMetrics::measure(const FontFace*, double size, bool, std::string_view text) {
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    double chars = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    return {0.6 * size * chars, 1.2 * size};
}

}  // namespace platform::testing
