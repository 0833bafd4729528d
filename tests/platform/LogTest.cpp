// The log on standard output: lines written at once from two threads come out whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/Log.h"

using platform::Log;

namespace {

// Points standard output at a scratch file for as long as it lives; the lines are read back
// after it is restored.
class CapturedStdout {
public:
    CapturedStdout() : file_(std::tmpfile()), saved_(::dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        ::dup2(::fileno(file_), STDOUT_FILENO);
    }
    ~CapturedStdout() {
        restore();
        std::fclose(file_);
    }
    std::string restoreAndRead() {
        restore();
        std::string text;
        std::rewind(file_);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text.append(buffer, n);
        return text;
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

TEST(Log, LinesFromTwoThreadsOnStandardOutputStayWhole) {
    // The default sink, whatever an earlier test left in place.
    const Log::Sink previous = Log::setSink({});
    constexpr int kLines = 20000;
    const std::vector<std::pair<std::string, std::string>> writers = {
        {"SdlDecoders", "sound/meow.ogg is not an Ogg Vorbis sound"},
        {"AssetLibrary", "art/cat.png is not a PNG picture"},
    };
    std::string text;
    {
        CapturedStdout captured;
        std::atomic<int> ready = 0;
        std::vector<std::thread> threads;
        for (const auto& [className, message] : writers) {
            threads.emplace_back([&, className, message] {
                ++ready;
                while (ready < static_cast<int>(writers.size())) std::this_thread::yield();
                for (int i = 0; i < kLines; ++i) Log::info(message, {className, "load"});
            });
        }
        for (std::thread& thread : threads) thread.join();
        text = captured.restoreAndRead();
    }
    Log::setSink(previous);

    std::map<std::string, int> counts;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) ++counts[line];
    std::map<std::string, int> expected;
    for (const auto& [className, message] : writers) expected["[" + className + "] INFO: " + message] = kLines;
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace
