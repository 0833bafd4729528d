#pragma once

#include <memory>
#include <string>

#include "menus/menus/Menu.h"
#include "platform/text/TextField.h"

namespace menus {

// The found menu (4): the box over the dimmed room that names the cat just found.
class FoundMenu : public Menu {
public:
    explicit FoundMenu(int index);

    void setActive(bool overlay = false) override;
    virtual void setUpTextField(std::shared_ptr<platform::TextField> box);
    // The text is centred in the found box's column.
    void setText(const std::string& text) override;

    const std::shared_ptr<platform::TextField>& getFoundBox() const { return _foundBox; }

protected:
    std::shared_ptr<platform::TextField> _foundBox;
};

}  // namespace menus
