#include "platform/text/TextField.h"

#include "platform/app/Runtime.h"
#include "platform/sys/Log.h"
#include "platform/text/Font.h"

namespace platform {

void TextField::setText(std::string text) {
    text_ = std::move(text);
    appliedFormat_ = defaultFormat_;
    layout();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    defaultFormat_ = defaultFormat_.mergedWith(format);
    // Empty text is measured in the default format (its line height counts when auto-sized).
    if (text_.empty()) {
        appliedFormat_ = defaultFormat_;
        layout();
    }
}

void TextField::setTextFormat(const TextFormat& format, int /*beginIndex*/, int /*endIndex*/) {
    if (text_.empty()) return;
    appliedFormat_ = appliedFormat_.mergedWith(format);
    layout();
}

std::uint32_t TextField::textColor() const { return appliedFormat_.color.value_or(0x000000); }

void TextField::setTextColor(std::uint32_t color) {
    defaultFormat_.color = color;
    appliedFormat_.color = color;
    invalidate();
}

void TextField::setAutoSize(TextFieldAutoSize a) {
    if (autoSize_ == a) return;
    autoSize_ = a;
    layout();
}

TextFormat TextField::effectiveFormat() const { return appliedFormat_; }

std::shared_ptr<FontFace> TextField::fontFace() const {
    if (!appliedFormat_.font) return nullptr;
    const std::string& name = *appliedFormat_.font;
    if (auto font = Font::find(name)) return font->face();
    // A missing font costs one line per run, not one per text.
    if (Runtime::current().reportedMissingFonts().insert(name).second)
        Log::info("Font \"" + name + "\" is not registered; text in it uses the built-in face",
                  {"TextField", "fontFace"});
    return nullptr;
}

void TextField::layout() {
    const auto face = fontFace();
    const TextMetrics::Size measured = Runtime::current().textMetrics().measure(
        face.get(), appliedFormat_.size.value_or(DEFAULT_SIZE), appliedFormat_.bold.value_or(false), text_);
    textWidth_ = measured.width;
    textHeight_ = measured.height;

    if (autoSize_ != TextFieldAutoSize::NONE) {
        // The box fits the text plus the gutter; which edge stays put depends on the mode.
        const double oldWidth = boxWidth_;
        boxWidth_ = textWidth_ + 2 * GUTTER;
        boxHeight_ = textHeight_ + 2 * GUTTER;
        const double grown = (boxWidth_ - oldWidth) * scaleX();
        if (autoSize_ == TextFieldAutoSize::CENTER) setX(x() - grown / 2);
        if (autoSize_ == TextFieldAutoSize::RIGHT) setX(x() - grown);
    }
    invalidate();
}

}  // namespace platform
