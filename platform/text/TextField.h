#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/InteractiveObject.h"
#include "platform/text/TextFormat.h"

namespace platform {

class FontFace;

enum class TextFieldAutoSize { NONE, LEFT, CENTER, RIGHT };

// One line of text in a box. With auto-size LEFT the box keeps its x and grows to the right
// to fit the text, measured at once, so width() is right straight after setText().
class TextField : public InteractiveObject {
public:
    // Gutter around the text inside an auto-sized box, each side.
    static constexpr double GUTTER = 2;
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 100;
    // The size of text whose format sets none.
    static constexpr double DEFAULT_SIZE = 12;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    // The format of text set later. The field copies the attributes the format sets into its
    // own; the format object itself is never changed by the field.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    // Lays the attributes the format sets over the current text (the whole of it; the range is
    // not needed). No effect while there is no text; text set later takes the default format.
    void setTextFormat(const TextFormat& format, int beginIndex = -1, int endIndex = -1);

    // The colour of the current text and of text set later (black when never set).
    std::uint32_t textColor() const;
    void setTextColor(std::uint32_t color);

    // Fonts come from the font registry by name either way (there are no system fonts here).
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool v) { embedFonts_ = v; }
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize a);

    // The format the text is drawn with: the default format when the text was set, then the
    // formats applied to it, then the colour.
    TextFormat effectiveFormat() const;
    // The face of the format's font from the font registry; null means the built-in face (no
    // font named, or a name nobody registered, which is logged once).
    std::shared_ptr<FontFace> fontFace() const;
    // The box in own coordinates.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    double textWidth() const { return textWidth_; }
    double textHeight() const { return textHeight_; }

    Rectangle localBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }

private:
    void layout();

    std::string text_;
    TextFormat defaultFormat_;
    // The format of the current text.
    TextFormat appliedFormat_;
    bool embedFonts_ = false;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::NONE;
    double boxWidth_ = DEFAULT_WIDTH;
    double boxHeight_ = DEFAULT_HEIGHT;
    double textWidth_ = 0;
    double textHeight_ = 0;
};

}  // namespace platform
