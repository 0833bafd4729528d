#include "platform/sys/FileDoor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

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
    OpenFile(OpenFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile& operator=(OpenFile&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

std::string megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

std::string handleName(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Where the handle really leads: the kernel's own name for it, so nothing that happened to
// the path since it was resolved can change the answer. Empty when it cannot be told.
std::string realPathOf(int fd) {
    std::error_code error;
    const fs::path real = fs::read_symlink(handleName(fd), error);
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

// What a path names, resolved (links followed) but not opened: O_PATH reads nothing and
// opens nothing, so a FIFO, a device or a terminal there does not notice.
struct Found {
    OpenFile handle{-1};  // no descriptor when there is no regular file to read
    FileRefusal refusal = FileRefusal::None;
    struct stat status {};
};

// `folder`: the folder the path must lead into, or null for none.
Found find(const std::string& path, const std::string* folder) {
    Found found;
    fs::path root;
    if (folder) {
        std::error_code error;
        root = fs::canonical(*folder, error);
        if (error) return found;  // no folder: nothing in it to read
    }
    OpenFile handle(::open(path.c_str(), O_PATH | O_CLOEXEC));
    if (handle.fd() < 0) return found;
    if (folder) {
        const std::string real = realPathOf(handle.fd());
        if (real.empty() || !liesBelow(fs::path(real), root)) {
            found.refusal = FileRefusal::OutsideFolder;
            return found;
        }
    }
    // Regular files only: anything else has nothing the game could read, and may wait or act.
    if (::fstat(handle.fd(), &found.status) != 0 || !S_ISREG(found.status.st_mode)) return found;
    found.handle = std::move(handle);
    return found;
}

// Opens the very file the handle names for reading, and reads it whole: refused by its size
// first, then read into a buffer of that size.
FileRead readFound(const Found& found, FileKind kind) {
    FileRead result;
    result.kind = kind;
    result.refusal = found.refusal;
    if (found.handle.fd() < 0) return result;
    const std::size_t limit = maxFileBytes(kind);
    if (std::uintmax_t(found.status.st_size) > limit) {
        result.refusal = FileRefusal::TooLarge;
        return result;
    }
    // Through the handle's own name, so the file opened is the one checked; O_NOCTTY and
    // O_NONBLOCK in case it is not after all, which its identity then shows.
    const OpenFile file(::open(handleName(found.handle.fd()).c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (file.fd() < 0 || ::fstat(file.fd(), &opened) != 0 || opened.st_dev != found.status.st_dev ||
        opened.st_ino != found.status.st_ino)
        return result;
    auto bytes = std::make_shared<Bytes>(std::size_t(found.status.st_size));
    std::size_t got = 0;
    while (got < bytes->size()) {
        const ssize_t n = ::read(file.fd(), bytes->data() + got, bytes->size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.refusal = FileRefusal::Unreadable;
            return result;
        }
        if (n == 0) break;  // shorter since it was measured: judged as it is
        got += std::size_t(n);
    }
    bytes->resize(got);
    result.bytes = std::move(bytes);
    return result;
}

std::optional<FileIdentity> identityOf(const Found& found) {
    if (found.handle.fd() < 0) return std::nullopt;
    return FileIdentity{found.status.st_dev, found.status.st_ino, found.status.st_size, found.status.st_mtim};
}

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

std::string FileRead::refusalText() const {
    switch (refusal) {
        case FileRefusal::None:
            return {};
        case FileRefusal::TooLarge:
            return "is larger than " + megabytes(maxFileBytes(kind));
        case FileRefusal::Unreadable:
            return "cannot be read";
        case FileRefusal::OutsideFolder:
            return "leads outside the game's folder";
    }
    return {};
}

bool FileIdentity::operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

FileRead FileDoor::readUnconfined(const std::string& path, FileKind kind) {
    return readFound(find(path, nullptr), kind);
}

FileRead FileDoor::readInside(const std::string& folder, const std::string& relative, FileKind kind) {
    return readFound(find((fs::path(folder) / relative).string(), &folder), kind);
}

std::optional<FileIdentity> FileDoor::identifyUnconfined(const std::string& path) {
    return identityOf(find(path, nullptr));
}

std::optional<FileIdentity> FileDoor::identifyInside(const std::string& folder, const std::string& relative) {
    return identityOf(find((fs::path(folder) / relative).string(), &folder));
}

MediaFile::MediaFile(std::string fileName, std::optional<std::string> folder, std::string relative)
    : name(std::move(fileName)), folder_(std::move(folder)), relative_(std::move(relative)) {}

MediaFile MediaFile::inside(const std::string& folder, const std::string& relative) {
    return MediaFile((fs::path(folder) / relative).string(), folder, relative);
}

MediaFile MediaFile::unconfined(const std::string& path) { return MediaFile(path, std::nullopt, path); }

FileRead MediaFile::read(FileKind kind) const {
    return folder_ ? FileDoor::readInside(*folder_, relative_, kind) : FileDoor::readUnconfined(relative_, kind);
}

std::optional<FileIdentity> MediaFile::identity() const {
    return folder_ ? FileDoor::identifyInside(*folder_, relative_) : FileDoor::identifyUnconfined(relative_);
}

}  // namespace platform
