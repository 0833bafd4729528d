#include "platform/sys/FileDoor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/assets/Limits.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Closes the descriptor when it goes.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

std::string megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

// Where the open file really is: the kernel's own name for it, so nothing that happened to
// the path since the open can change the answer. Empty when it cannot be told.
std::string realPathOf(int fd) {
    std::error_code error;
    const fs::path real = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    return error ? std::string() : real.string();
}

// Whether `real` lies below `folder`, by whole path components: a sibling folder whose name
// merely begins with the folder's name is outside.
bool liesBelow(const fs::path& real, const fs::path& folder) {
    auto r = real.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++r) {
        if (f->empty()) continue;  // a trailing separator
        if (r == real.end() || *r != *f) return false;
    }
    return r != real.end();
}

// Reads the open file whole: refused by its size first, then read into a buffer of that size.
FileRead readOpen(const OpenFile& file, FileKind kind) {
    FileRead result;
    struct stat status {};
    if (::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) return result;  // nothing to read
    const std::size_t limit = maxFileBytes(kind);
    if (std::uintmax_t(status.st_size) > limit) {
        result.refusal = "is larger than " + megabytes(limit);
        result.tooLarge = true;
        return result;
    }
    auto bytes = std::make_shared<Bytes>(std::size_t(status.st_size));
    std::size_t got = 0;
    while (got < bytes->size()) {
        const ssize_t n = ::read(file.fd(), bytes->data() + got, bytes->size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.refusal = "cannot be read";
            return result;
        }
        if (n == 0) break;  // cut short since it was measured: judged as it is
        got += std::size_t(n);
    }
    bytes->resize(got);
    result.bytes = std::move(bytes);
    return result;
}

int openForReading(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

}  // namespace

std::size_t maxFileBytes(FileKind kind) {
    switch (kind) {
        case FileKind::Manifest:
            return media::MAX_MANIFEST_BYTES;
        case FileKind::Data:
            return media::MAX_DATA_BYTES;
        case FileKind::Font:
            return media::MAX_FONT_BYTES;
        case FileKind::Picture:
            return media::MAX_PICTURE_FILE_BYTES;
        case FileKind::Sound:
            return media::MAX_SOUND_FILE_BYTES;
    }
    return 0;
}

FileRead FileDoor::read(const std::string& path, FileKind kind) {
    const OpenFile file(openForReading(path));
    if (file.fd() < 0) return {};
    return readOpen(file, kind);
}

FileRead FileDoor::readInside(const std::string& folder, const std::string& relative, FileKind kind) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return {};  // no folder: nothing in it to read
    const OpenFile file(openForReading((fs::path(folder) / relative).string()));
    if (file.fd() < 0) return {};
    const std::string real = realPathOf(file.fd());
    if (real.empty() || !liesBelow(fs::path(real), root)) {
        FileRead refused;
        refused.refusal = "leads outside the game's folder";
        return refused;
    }
    return readOpen(file, kind);
}

MediaFile::MediaFile(std::string path)
    : MediaFile(path, [path](FileKind kind) { return FileDoor::read(path, kind); }) {}

MediaFile MediaFile::inside(const std::string& folder, const std::string& relative) {
    return MediaFile((fs::path(folder) / relative).string(),
                     [folder, relative](FileKind kind) { return FileDoor::readInside(folder, relative, kind); });
}

}  // namespace platform
