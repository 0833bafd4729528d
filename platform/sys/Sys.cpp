#include "platform/sys/Sys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/app/Runtime.h"
#include "platform/sys/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::vector<std::string>& argsStore() {
    static std::vector<std::string> args;
    return args;
}

std::string& programPathStore() {
    static std::string path;
    return path;
}

}  // namespace

const std::vector<std::string>& Sys::args() { return argsStore(); }

void Sys::setArgs(std::vector<std::string> args) { argsStore() = std::move(args); }

const std::string& Sys::programPath() { return programPathStore(); }

void Sys::setProgramPath(std::string path) { programPathStore() = std::move(path); }

std::string Sys::absolutePath(const std::string& path) {
    std::error_code ec;
    fs::path p = path.empty() ? fs::current_path(ec) : fs::absolute(path, ec);
    if (ec) return path;
    p = p.lexically_normal();
    std::string s = p.string();
    // "/a/b/" and "/a/b" name the same folder; callers add their own "/".
    if (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string Sys::directory(const std::string& path) { return fs::path(path).parent_path().string(); }

double Sys::modifiedTimeMs(const std::string& path) {
    std::error_code ec;
    auto written = fs::last_write_time(path, ec);
    if (ec) return 0;
    auto sinceEpoch = std::chrono::file_clock::to_sys(written).time_since_epoch();
    return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

void Sys::openURL(const std::string& url) {
    if (Runtime::exists()) Runtime::current().system().openURL(url);
}

void Sys::exit(int code) {
    if (Runtime::exists()) {
        Runtime::current().system().exit(code);  // the system's exit ends the process (tests: unwinds)
        return;
    }
    std::fflush(nullptr);
    std::exit(code);
}

void Sys::showMessageBox(const std::string& caption, const std::string& text) {
    // The same printable line in the box as on the terminal.
    const std::string shownCaption = Log::printable(caption);
    const std::string shownText = Log::printable(text);
    // Written first, so the text is there even where no box can be shown.
    std::fprintf(stderr, "%s: %s\n", shownCaption.c_str(), shownText.c_str());
    std::fflush(stderr);
    if (Runtime::exists()) Runtime::current().system().showMessageBox(shownCaption, shownText);
}

}  // namespace platform
