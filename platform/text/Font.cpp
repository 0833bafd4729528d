/*
 * Loads a font's face through the current runtime's decoders and keeps the runtime's fonts in a
 * registry keyed by fontName(). Lookups made while no runtime exists return nothing.
 */
#include "platform/text/Font.h"

#include "platform/app/Runtime.h"
#include "platform/sys/Log.h"

namespace platform {

void Font::load() {
    // With no runtime the decoders are never touched and the face stays null, so this goes down
    // the same logging path as a failed load.
    face_ = Runtime::exists() ? Runtime::current().decoders().loadFont(file_, sample_) : nullptr;
    if (!face_) Log::info("Could not load the font \"" + name_ + "\" from \"" + file_.name + "\"", {"Font", "load"});
}

void Font::registerFont(std::shared_ptr<Font> font) {
    if (!font) return;
    // A font registered under a name already in the registry replaces the earlier one.
    Runtime::current().fonts()[font->fontName()] = std::move(font);
}

std::shared_ptr<Font> Font::find(const std::string& name) {
    if (!Runtime::exists()) return nullptr;
    auto& fonts = Runtime::current().fonts();
    auto it = fonts.find(name);
    return it == fonts.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Font>> Font::enumerateFonts() {
    std::vector<std::shared_ptr<Font>> all;
    if (!Runtime::exists()) return all;
    for (const auto& [name, font] : Runtime::current().fonts()) all.push_back(font);
    return all;
}

}  // namespace platform
