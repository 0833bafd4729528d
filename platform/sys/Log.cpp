#include "platform/sys/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {

void printToStdout(Log::Level, const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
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

// A message is one line: control characters (line breaks included) would break it up or
// drive the terminal, so tabs become spaces and the rest '?'.
void appendClean(std::string& out, std::string_view text) {
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (c == '\t')
            out += ' ';
        else if (u < 0x20 || u == 0x7F)
            out += '?';
        else
            out += c;
    }
}

void write(Log::Level level, std::string_view message, const LogPosition& position) {
    std::string line = "[";
    appendClean(line, position.className);
    line += level == Log::Level::Warn ? "] WARNING: " : "] INFO: ";
    appendClean(line, message);
    Log::Sink s;
    {
        std::lock_guard lock(sinkMutex());
        s = sink();
    }
    if (s) s(level, line);
}

}  // namespace

void Log::warn(std::string_view message, const LogPosition& position) { write(Level::Warn, message, position); }

void Log::info(std::string_view message, const LogPosition& position) { write(Level::Info, message, position); }

Log::Sink Log::setSink(Sink s) {
    std::lock_guard lock(sinkMutex());
    Sink previous = std::move(sink());
    sink() = s ? std::move(s) : Sink(printToStdout);
    return previous;
}

}  // namespace platform
