#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The window record, keys in the order the game sets them.
struct WindowConfig {
    bool allowHighDPI = false;
    int antialiasing = 0;
    std::uint32_t background = 0xFFFFFF;
    bool borderless = false;
    bool depthBuffer = false;
    int display = 0;
    bool fullscreen = false;
    bool hardware = true;
    int height = 0;
    std::optional<bool> hidden;
    std::optional<bool> maximized;
    std::optional<bool> minimized;
    std::string parameters = "{}";
    bool resizable = true;
    bool stencilBuffer = false;
    std::string title;
    bool vsync = false;
    int width = 0;
    std::optional<int> x;
    std::optional<int> y;
};

// The application record, keys in order; only fps and windows have an effect.
struct AppConfig {
    std::string build;
    std::string company;
    std::string file;
    int fps = 60;
    std::string name;
    std::string orientation;
    std::string packageName;
    std::string version;
    std::vector<WindowConfig> windows;
};

}  // namespace platform
