#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/assets/AssetLibrary.h"

namespace platform {

// What a file is read as: each kind has its size limit (platform/assets/Limits.h).
enum class FileKind { Manifest, Data, Font, Picture, Sound };

std::size_t maxFileBytes(FileKind kind);

// The outcome of one read.
struct FileRead {
    // The whole file, read once; null when it was not read.
    std::shared_ptr<const Bytes> bytes;
    // Why it was refused, as the end of a log line about the file ("is larger than 4 MB");
    // empty when it was read, or when there is simply no regular file there (nothing to say).
    std::string refusal;
    // Refused by its size alone.
    bool tooLarge = false;
};

// The one way the game reads a file from outside. Every read checks the same things, in
// order: where the path really leads (links followed), for a file named by the manifest that
// this lies inside the program's folder (compared by whole path components, as the open file
// really is, so a link swapped in between cannot lead elsewhere); that it is a regular file
// (opened without waiting, so a FIFO in its place cannot block); and its size against its
// kind's limit before any of it is read. Then it is read once, into a buffer of its size.
// Safe on any thread.
class FileDoor {
public:
    // A file named by the player's working directory (the manifest, the font).
    static FileRead read(const std::string& path, FileKind kind);
    // A file named by the manifest: `relative` below `folder`, which it must not leave.
    static FileRead readInside(const std::string& folder, const std::string& relative, FileKind kind);
};

// A file for a decoder: its name for log lines, and the way to its bytes. Each read goes
// through the door again, so a decoder that needs the bytes once more (pictures dropped from
// memory are decoded again) gets them with every check made anew. Decoders never open a path.
struct MediaFile {
    std::string name;
    std::function<FileRead(FileKind)> read;

    // A file named by a path as it stands.
    MediaFile(std::string path);  // NOLINT(google-explicit-constructor): a path is a file
    MediaFile(const char* path) : MediaFile(std::string(path)) {}
    // A file named by the manifest, below the program's folder.
    static MediaFile inside(const std::string& folder, const std::string& relative);

private:
    MediaFile(std::string fileName, std::function<FileRead(FileKind)> reader)
        : name(std::move(fileName)), read(std::move(reader)) {}
};

}  // namespace platform
