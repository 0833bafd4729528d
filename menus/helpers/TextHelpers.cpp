#include "menus/helpers/TextHelpers.h"

#include <cstdint>

#include "menus/managers/MenuManager.h"

namespace helpers {

namespace {
constexpr std::uint32_t textColour = 0x0000FF;
}

void TextHelpers::textFieldListInitalizer(const std::vector<std::shared_ptr<platform::TextField>>& fields) {
    const auto& format = managers::MenuManager::getDefaultTextFormat();
    for (const auto& field : fields) {
        if (!field) continue;
        // Never takes the mouse, so a hit area under the text still does.
        field->setMouseEnabled(false);
        field->setEmbedFonts(true);
        field->setDefaultTextFormat(format);
        field->setTextFormat(format);
        field->setTextColor(textColour);
        // Keeps its x and grows to the right; the centring reads this width.
        field->setAutoSize(platform::TextFieldAutoSize::LEFT);
    }
}

}  // namespace helpers
