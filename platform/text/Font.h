#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Media.h"
#include "platform/sys/FileDoor.h"

namespace platform {

// A font: the name text formats use, the file it comes from and, once loaded, its face.
// The name is the one given here, not the family name inside the file. `sample` is text the
// game writes in it: a face that does not draw it is no use to the game.
class Font {
public:
    Font(std::string name, MediaFile file, std::string sample)
        : name_(std::move(name)), file_(std::move(file)), sample_(std::move(sample)) {}
    virtual ~Font() = default;

    const std::string& fontName() const { return name_; }
    const std::string& fontPath() const { return file_.name; }
    // Loads the face from its file, read once through the door. A missing or broken file
    // leaves the font without a face; text in it falls back to a built-in face.
    void load();
    const std::shared_ptr<FontFace>& face() const { return face_; }

    // The display list's font registry: text fields with embedded fonts find fonts here by name.
    static void registerFont(std::shared_ptr<Font> font);
    static std::shared_ptr<Font> find(const std::string& name);
    static std::vector<std::shared_ptr<Font>> enumerateFonts();

private:
    std::string name_;
    MediaFile file_;
    std::string sample_;
    std::shared_ptr<FontFace> face_;
};

}  // namespace platform
