#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct LogPosition {
    std::string className;
    std::string methodName;
};

// The log. Warnings print on standard output as "[Class] WARNING: message"; info lines as
// "[Class] INFO: message". Messages are made printable() before printing.
class Log {
public:
    enum class Level { Info, Warn };
    using Sink = std::function<void(Level, const std::string& line)>;

    static void warn(std::string_view message, const LogPosition& position);
    static void info(std::string_view message, const LogPosition& position);
    // The text as one printable line: tabs become spaces; control characters (below 0x20,
    // 0x7F, and U+0080 to U+009F) and bytes that are no UTF-8 become '?'. Text from outside
    // (file names, failure texts) can hold anything; a terminal must not act on it.
    static std::string printable(std::string_view text);
    // Where lines go (standard output by default; an empty sink restores it); tests capture
    // them. Returns the previous sink.
    static Sink setSink(Sink sink);
};

}  // namespace platform
