// The program entry: starts the runtime on SDL and runs the application inside the game's
// catch-all, which reports an uncaught failure in a box captioned "Error" and ends with -1.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/ApplicationMain.h"
#include "core/ProgramEntry.h"
#include "platform/app/Runtime.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sys/ProcessEnd.h"
#include "platform/sys/Random.h"
#include "platform/sys/Sys.h"

namespace {

// The program file itself, whatever the working directory and however it was started.
std::string programFile(const char* argv0) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.string();
    return std::filesystem::absolute(argv0 ? argv0 : "Mewsterra", error).string();
}

}  // namespace

int main(int argc, char** argv) {
    // First: SIGTERM and SIGINT end the game at any moment from here on.
    platform::ProcessEnd::catchEndRequests();
    platform::Sys::setArgs(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    platform::Sys::setProgramPath(programFile(argc > 0 ? argv[0] : nullptr));
    platform::Random::seedFromClockAndPid();

    int code = runProgram(
        [] {
            platform::sdl::SdlPlatform sdl;
            platform::Runtime runtime(sdl.backends());
            registerClasses();
            ApplicationMain::main();
        },
        [](const std::string& caption, const std::string& text) {
            // Ended by a request while the box is up, the game still ends as failed.
            platform::ProcessEnd::setEndCode(platform::ProcessEnd::exitStatus(-1));
            platform::sdl::SdlPlatform::reportError(caption, text);
        });
    // The game's single instances live until the process ends; nothing to tear down.
    std::fflush(nullptr);
    std::_Exit(platform::ProcessEnd::exitStatus(code));
}
