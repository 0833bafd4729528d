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
// "[Class] INFO: message". Control characters in messages are replaced before printing.
class Log {
public:
    enum class Level { Info, Warn };
    using Sink = std::function<void(Level, const std::string& line)>;

    static void warn(std::string_view message, const LogPosition& position);
    static void info(std::string_view message, const LogPosition& position);
    // Where lines go (standard output by default; an empty sink restores it); tests capture
    // them. Returns the previous sink.
    static Sink setSink(Sink sink);
};

}  // namespace platform
