#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "platform/sys/Bytes.h"

namespace platform {

// What a file is read as: each kind has its size limit (platform/assets/Limits.h).
enum class FileKind { Manifest, Data, Font, Picture, Sound };

std::size_t maxFileBytes(FileKind kind);

// Why the door gave no bytes for a file that is there.
enum class FileRefusal {
    None,           // read, or simply no regular file there (nothing to say)
    TooLarge,       // past its kind's limit, by its size alone
    Unreadable,     // the read itself failed
    OutsideFolder,  // named inside the program's folder, it really lies elsewhere
};

// The outcome of one read.
struct FileRead {
    // The whole file, read once; null when it was not read.
    std::shared_ptr<const Bytes> bytes;
    FileRefusal refusal = FileRefusal::None;
    // What the file was read as (the limit a TooLarge refusal names).
    FileKind kind = FileKind::Data;

    // The refusal as the end of a log line about the file ("is larger than 4 MB"); empty for none.
    std::string refusalText() const;
};

// What the door learned of a file without reading it: the same identity, the same bytes.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileIdentity& other) const;
};

// The one way the game reads a file from outside. Every read checks the same things, in
// order, on a handle that names the file without opening it (so a FIFO's writer is never
// woken and a device is never opened): where the path really leads (links followed), for a
// file named by the manifest that this lies inside the program's folder (compared by whole
// path components, as the kernel names the handle, so a link swapped in between cannot lead
// elsewhere); that it is a regular file; and its size against its kind's limit. Only then is
// that very file opened for reading (never as a controlling terminal, without waiting) and
// read once, into a buffer of its size, cut to what was read should it shrink meanwhile.
// Safe on any thread.
class FileDoor {
public:
    // A file named by the manifest: `relative` below `folder`, which it must not leave.
    static FileRead readInside(const std::string& folder, const std::string& relative, FileKind kind);
    // A file named by a path as it stands (the manifest in the working directory), held to no
    // folder: every other check is made.
    static FileRead readUnconfined(const std::string& path, FileKind kind);

    // The same checks but the size, without opening the file for reading: its identity, or
    // nothing when the door would give nothing.
    static std::optional<FileIdentity> identifyInside(const std::string& folder, const std::string& relative);
    static std::optional<FileIdentity> identifyUnconfined(const std::string& path);
};

// A file for a decoder: its name for log lines, and the way to its bytes. Each read goes
// through the door again, so a decoder that needs the bytes once more (pictures dropped from
// memory are decoded again) gets them with every check made anew. Decoders never open a path.
class MediaFile {
public:
    // A file named by the manifest, below the program's folder.
    static MediaFile inside(const std::string& folder, const std::string& relative);
    // A file named by a path as it stands, held to no folder (FileDoor::readUnconfined).
    static MediaFile unconfined(const std::string& path);

    FileRead read(FileKind kind) const;
    std::optional<FileIdentity> identity() const;

    std::string name;

private:
    MediaFile(std::string fileName, std::optional<std::string> folder, std::string relative);
    std::optional<std::string> folder_;  // none: held to no folder
    std::string relative_;               // to the folder, or the whole path
};

}  // namespace platform
