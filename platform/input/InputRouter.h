#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/app/Backend.h"

namespace platform {

class DisplayObject;
class InteractiveObject;
class Stage;

// Turns window input into display-list events:
// - the target of a mouse event is the topmost object hit (alpha ignored; invisible and
//   mouse-disabled objects and bitmaps let the hit through; a sprite is hit where it filled);
// - "click" when the button went down and up on the same object;
// - "rollOut" to every object that left the pointer's chain, then "rollOver" to every object
//   that entered it, on each mouse event (not when the display list changes under a still
//   pointer);
// - a press gives the focus to an object that may take it and clears it otherwise;
// - keys go to the focused object and bubble to the stage, or to the stage alone.
class InputRouter : public InputSink {
public:
    explicit InputRouter(Stage& stage);

    void mouseMove(double x, double y) override;
    void mouseDown(double x, double y) override;
    void mouseUp(double x, double y) override;
    void mouseLeave() override;
    void keyDown(unsigned keyCode, bool alt, bool ctrl, bool shift) override;
    void keyUp(unsigned keyCode, bool alt, bool ctrl, bool shift) override;
    void windowResized(int width, int height) override;
    void windowExposed() override;
    void quitRequested() override;

    // The topmost interactive object at a stage point (the stage itself when nothing else).
    std::shared_ptr<InteractiveObject> hitTarget(double x, double y) const;
    Cursor cursor() const { return cursor_; }
    bool quitWasRequested() const { return quit_; }
    // Called when the cursor changes (the window sets it).
    void setCursorListener(std::function<void(Cursor)> fn) { cursorListener_ = std::move(fn); }

private:
    using Chain = std::vector<std::shared_ptr<DisplayObject>>;
    // Hit-tests once and fills chain with the target and its ancestors up to the stage.
    InteractiveObject* route(double x, double y, Chain& chain) const;
    Chain takeScratch();
    void giveBack(Chain& chain);
    void updateHover(const Chain& chain, double x, double y);
    void showCursor(Cursor cursor);

    Stage& stage_;
    std::weak_ptr<InteractiveObject> pressTarget_;
    // The pointer's chain, target first.
    std::vector<std::weak_ptr<DisplayObject>> hoverChain_;
    // Reused between mouse events, so moving the mouse allocates nothing.
    Chain scratch_;
    Cursor cursor_ = Cursor::Arrow;
    std::function<void(Cursor)> cursorListener_;
    // The last window size seen; the stage's size until the window reports one.
    int lastWidth_ = -1;
    int lastHeight_ = -1;
    bool quit_ = false;
};

}  // namespace platform
