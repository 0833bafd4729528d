#include "platform/sys/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {

// One write of the whole line, newline included: the stream holds its lock for the call, so a
// line from another thread cannot land in the middle of this one.
void printToStdout(Log::Level, const std::string& line) {
    std::string whole;
    whole.reserve(line.size() + 1);
    whole += line;
    whole += '\n';
    std::fwrite(whole.data(), 1, whole.size(), stdout);
    std::fflush(stdout);
}

// Decoding may log from another thread; the sink is copied under the lock and called outside
// it, so a sink that logs again does not dead-lock.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

Log::Sink& sink() {
    static Log::Sink s = printToStdout;
    return s;
}

void write(Log::Level level, std::string_view message, const LogPosition& position) {
    std::string line = "[";
    line += Log::printable(position.className);
    line += level == Log::Level::Warn ? "] WARNING: " : "] INFO: ";
    line += Log::printable(message);
    Log::Sink s;
    {
        std::lock_guard lock(sinkMutex());
        s = sink();
    }
    if (s) s(level, line);
}

// The length of the UTF-8 sequence at text[i] when it is well formed (no overlong form, no
// surrogate, nothing past U+10FFFF), else 0; its code point in *code.
std::size_t utf8Sequence(std::string_view text, std::size_t i, char32_t* code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    if ((length == 3 && value < 0x800) || (length == 4 && (value < 0x10000 || value > 0x10FFFF))) return 0;
    if (value >= 0xD800 && value <= 0xDFFF) return 0;
    *code = value;
    return length;
}

}  // namespace

std::string Log::printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (u < 0x80) {
            out += text[i] == '\t' ? ' ' : (u < 0x20 || u == 0x7F) ? '?' : text[i];
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = utf8Sequence(text, i, &code);
        if (length == 0 || code <= 0x9F) {
            // A byte that is no character, or a C1 control (0x9B alone or as U+009B is a
            // terminal's CSI): replaced like the others.
            out += '?';
            i += length == 0 ? 1 : length;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

void Log::warn(std::string_view message, const LogPosition& position) { write(Level::Warn, message, position); }

void Log::info(std::string_view message, const LogPosition& position) { write(Level::Info, message, position); }

Log::Sink Log::setSink(Sink s) {
    std::lock_guard lock(sinkMutex());
    Sink previous = std::move(sink());
    sink() = s ? std::move(s) : Sink(printToStdout);
    return previous;
}

}  // namespace platform
