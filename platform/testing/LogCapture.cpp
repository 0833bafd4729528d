#include <algorithm>

#include "platform/testing/Fakes.h"

namespace platform::testing {

// The sink captures this, so captures must end in reverse order of creation. The destructor puts
// back the sink it replaced, and count matches any line containing the text.
LogCapture::LogCapture() {
    previous_ = Log::setSink([this](Log::Level, const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::setSink(previous_); }

bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

int LogCapture::count(const std::string& text) const {
    return static_cast<int>(std::count_if(
        lines_.begin(), lines_.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace platform::testing
