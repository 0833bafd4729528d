/*
 * Turns a captured exception into one printable line: its what() text, or "Error" for a null
 * pointer, empty text or a non-standard exception.
 */
#include "platform/Error.h"

#include "platform/sys/Log.h"

namespace platform {

namespace {

std::string textOf(std::exception_ptr error) {
    if (!error) return "Error";
    // Rethrowing is how the stored exception's type is recovered.
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        return e.what();
    } catch (const std::exception& e) {
        const char* text = e.what();
        return text && *text ? text : "Error";
    } catch (...) {
        return "Error";
    }
}

}  // namespace

std::string describe(std::exception_ptr error) { return Log::printable(textOf(error)); }

}  // namespace platform
