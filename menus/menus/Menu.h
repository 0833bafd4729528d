#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

namespace menus {

// One menu of the game: its index and the display objects it puts on screen above its picture
// (hit areas, pictures and the marks that handlers show and hide by name). Not a display object.
class Menu {
public:
    using ButtonList = std::vector<std::shared_ptr<platform::Sprite>>;
    using DisplayList = std::vector<std::shared_ptr<platform::DisplayObject>>;

    explicit Menu(int index);
    virtual ~Menu() = default;

    // Each list given replaces the menu's own; std::nullopt keeps the list the menu has.
    virtual void setUpButtonsPlusPictures(std::optional<ButtonList> buttons, std::optional<DisplayList> pictures,
                                          std::optional<DisplayList> activated);
    // Shows the menu: alone on a cleared screen, or over a dimmed picture of what was showing.
    virtual void setActive(bool overlay = false);
    virtual void actavateButtons(std::optional<DisplayList> list);
    // These act on the child of Main::Instance with that name (not on the menu's lists);
    // an empty name, or one no child bears, is ignored.
    virtual void hideActavatedButton(const std::string& name);
    virtual void showActavatedButton(const std::string& name);
    virtual void toggleActavatedButton(const std::string& name);
    // Appends to the picture list (created when the menu has none yet).
    virtual void addPicturesToList(const DisplayList& list);
    template <class T>
    void addPicturesToList(const std::vector<std::shared_ptr<T>>& list) {
        addPicturesToList(DisplayList(list.begin(), list.end()));
    }

    // The operations of the hint menu (3) and the found menu (4). Asked of any other menu they
    // are a programming error and throw platform::Error.
    virtual void setCostText(const std::string& text);
    virtual void setHint(int index, const std::string& text);
    virtual void setFoundDiscription(int index, const std::string& text);
    virtual void setText(const std::string& text);

    int getMenuIndex() const { return _menuIndex; }
    const std::optional<ButtonList>& getButtonList() const { return _buttonList; }
    const std::optional<DisplayList>& getPictureList() const { return _pictureList; }
    const std::optional<DisplayList>& getActavatedButtonList() const { return _actavatedButtonList; }

protected:
    // Adds every entry of the list to Main::Instance, in order (null entries skipped).
    template <class List>
    static void addAllToScreen(const std::optional<List>& list) {
        if (!list) return;
        for (const auto& object : *list) addToScreen(object);
    }
    // Puts the object on top of Main::Instance (nothing without a root or an object).
    static void addToScreen(const std::shared_ptr<platform::DisplayObject>& object);
    // The picture layer: the menu's picture alone, or as an overlay.
    void showMenuPicture(bool overlay) const;

    int _menuIndex;
    std::optional<ButtonList> _buttonList;
    std::optional<DisplayList> _pictureList;
    std::optional<DisplayList> _actavatedButtonList;
    int _i = 0;
    int _listCount = 0;
};

}  // namespace menus
