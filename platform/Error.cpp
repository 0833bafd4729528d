#include "platform/Error.h"

namespace platform {

std::string describe(std::exception_ptr error) {
    if (!error) return "Error";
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

}  // namespace platform
