#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Media.h"

namespace platform {

// A font: the name text formats use, the file it comes from and, once loaded, its face.
// The name is the one given here, not the family name inside the file.
class Font {
public:
    Font(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}
    virtual ~Font() = default;

    const std::string& fontName() const { return name_; }
    const std::string& fontPath() const { return path_; }
    // Loads the face from fontPath (relative paths from the working directory). A missing or
    // broken file leaves the font without a face; text in it falls back to a built-in face.
    void load();
    const std::shared_ptr<FontFace>& face() const { return face_; }

    // The display list's font registry: text fields with embedded fonts find fonts here by name.
    static void registerFont(std::shared_ptr<Font> font);
    static std::shared_ptr<Font> find(const std::string& name);
    static std::vector<std::shared_ptr<Font>> enumerateFonts();

protected:
    void setFont(std::string name, std::string path) {
        name_ = std::move(name);
        path_ = std::move(path);
    }

private:
    std::string name_;
    std::string path_;
    std::shared_ptr<FontFace> face_;
};

}  // namespace platform
