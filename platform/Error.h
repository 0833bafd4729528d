#pragma once

#include <exception>
#include <string>

namespace platform {

// The error object game code throws: it carries a message.
class Error : public std::exception {
public:
    explicit Error(std::string message = {}) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }
    // The string form: the message, or "Error" when there is none.
    const char* what() const noexcept override { return message_.empty() ? "Error" : message_.c_str(); }

private:
    std::string message_;
};

// The string form of any exception, as the failure report shows it: one printable line
// (Log::printable), since the text may carry anything from outside.
std::string describe(std::exception_ptr error);

}  // namespace platform
