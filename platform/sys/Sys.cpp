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

int Sys::openRegularFile(const std::string& path, struct stat* status) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat own {};
    struct stat& seen = status ? *status : own;
    if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::shared_ptr<const Bytes> Sys::readFile(const std::string& path) {
    return readFile(path, std::numeric_limits<std::size_t>::max(), nullptr);
}

std::shared_ptr<const Bytes> Sys::readFile(const std::string& path, std::size_t maxBytes, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    struct stat status {};
    const int fd = openRegularFile(path, &status);
    if (fd < 0) return nullptr;
    // A file already past the limit is refused before any of it is read; one within it is read
    // into a buffer of its size, so its bytes are never held twice while the buffer grows.
    if (std::uintmax_t(status.st_size) > maxBytes) {
        if (tooLarge) *tooLarge = true;
        ::close(fd);
        return nullptr;
    }
    auto bytes = std::make_shared<Bytes>();
    bytes->reserve(std::size_t(status.st_size));
    unsigned char buffer[64 * 1024];
    bool failed = false;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        if (std::size_t(n) > maxBytes - bytes->size()) {
            // Past the limit: what was read is dropped, nothing more is read.
            if (tooLarge) *tooLarge = true;
            ::close(fd);
            return nullptr;
        }
        bytes->insert(bytes->end(), buffer, buffer + n);
    }
    ::close(fd);
    if (failed) return nullptr;
    return bytes;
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
