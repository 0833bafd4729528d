#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetLibrary.h"

namespace platform {

// Runtime services: program arguments and path, files, the web-address opener, exit.
class Sys {
public:
    // The arguments without the program name.
    static const std::vector<std::string>& args();
    static void setArgs(std::vector<std::string> args);
    // The absolute path of the program file.
    static const std::string& programPath();
    static void setProgramPath(std::string path);

    static std::string absolutePath(const std::string& path);
    // The directory part of a path ("" when it has none).
    static std::string directory(const std::string& path);
    // Milliseconds since the epoch, sub-second where the file system has it; 0 when missing.
    static double modifiedTimeMs(const std::string& path);
    // Opens the address in the system's browser; returns at once; failures are silent.
    static void openURL(const std::string& url);
    // Ends the process with the code (in tests, records it and unwinds).
    static void exit(int code);
    // A modal box with one OK button; its text goes to standard error too.
    static void showMessageBox(const std::string& caption, const std::string& text);
};

}  // namespace platform
