#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menus/menus/Menu.h"
#include "platform/geom/Rectangle.h"
#include "platform/text/TextField.h"

namespace menus {

// The hint menu (3): hint buttons per cat, the hint price, the hinted rooms and the found spots,
// and the guesses-left text brought along to its own place.
class HintMenu : public Menu {
public:
    using TextFieldList = std::vector<std::shared_ptr<platform::TextField>>;

    explicit HintMenu(int index);

    void setActive(bool overlay = false) override;
    // Eleven boxes: 0 the price, 1-5 the hints of cats 0-4, 6-10 the found spots of cats 0-4.
    virtual void setUpTextFields(TextFieldList list);
    void setCostText(const std::string& text) override;
    // index 1-5 (cat + 1): the text is centred in its column and the cat's hint button goes dead.
    void setHint(int index, const std::string& text) override;
    // index 6-10 (cat + 6).
    void setFoundDiscription(int index, const std::string& text) override;

    const TextFieldList& getTextBoxList() const { return _textBoxList; }

protected:
    // Kept as the game defines it; nothing reads it.
    std::vector<std::shared_ptr<platform::DisplayObject>> _hintBoxList;
    TextFieldList _textBoxList;
    int _hintSpotWidth = 0;
    std::optional<platform::Rectangle> _tempSpot;
    double _scale = 0;
};

}  // namespace menus
