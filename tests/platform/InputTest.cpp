// Mouse and keyboard through the input router, driven as a player would: hit testing, clicks,
// roll-over and roll-out, the cursor, focus and key routing, window size changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/input/InputRouter.h"
#include "platform/testing/Fakes.h"
#include "platform/text/TextField.h"

using namespace platform;
using platform::testing::TestRuntime;

namespace {

// Builds a Bitmap of the given size with an empty pixel vector and places it at (x, y). The cases
// expect a hit on such a picture to report its containing sprite, not the picture itself.
std::shared_ptr<Bitmap> picture(double x, double y, int width, int height, const std::string& name = "") {
    auto b = std::make_shared<Bitmap>(
        std::make_shared<BitmapData>(std::make_shared<Image>(width, height, std::vector<std::uint8_t>{})));
    b->setName(name);
    b->setX(x);
    b->setY(y);
    return b;
}

// The runtime's stage with Main.Instance on its root container; hit areas are made the way the
// game makes them and report their mouse events to the log.
class InputTest : public ::testing::Test {
protected:
    // The runtime and its stage are 800 by 600; every coordinate below is in that space.
    TestRuntime rt{800, 600};
    Stage& stage = rt.runtime.stage();
    std::shared_ptr<Sprite> main = std::make_shared<Sprite>();
    std::vector<std::string> log;

    void SetUp() override {
        main->setName("Main");
        rt.runtime.root().setName("root");
        rt.runtime.root().addChild(main);
    }

    // A hit area is a fully transparent filled rectangle with button mode and the hand cursor. Its
    // listeners log lines such as "click A" or "rollOver A", naming the event's target.
    std::shared_ptr<Sprite> hitArea(const std::string& name, double x, double y, double w, double h) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        s->setMouseChildren(true);
        s->setButtonMode(true);
        s->setUseHandCursor(true);
        s->graphics().beginFill(0x0000FF);
        s->graphics().drawRect(x, y, w, h);
        // Alpha 0 is set between drawRect and endFill; the cases expect such a fill to be hit even
        // though nothing shows.
        s->setAlpha(0);
        s->graphics().endFill();
        // type is captured by value for each iteration, so each listener logs its own event type.
        for (const char* type : {MouseEvent::CLICK, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
            s->addListener(type, [this, type](Event& e) {
                log.push_back(std::string(type) + " " + static_cast<DisplayObject*>(e.target())->name());
            });
        // Each new area goes on top of main's earlier children, so later areas cover earlier ones
        // where they overlap.
        main->addChild(s);
        return s;
    }

    std::shared_ptr<TextField> text(double x, double y, bool mouseEnabled) {
        auto t = std::make_shared<TextField>();
        t->setX(x);
        t->setY(y);
        // With mouseEnabled false, the text lets hits fall through to whatever lies below it.
        t->setMouseEnabled(mouseEnabled);
        main->addChild(t);
        return t;
    }

    // Turns hitTarget into a comparable string: null becomes "(none)", the stage "<stage>", and
    // anything else its name.
    std::string targetName(double x, double y) {
        auto t = rt.runtime.input().hitTarget(x, y);
        if (!t) return "(none)";
        if (t.get() == &stage) return "<stage>";
        return t->name();
    }

    // Returns the log and empties it in one step.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
};

// --- hit testing ----------------------------------------------------------------------------

class InputHitTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        main->addChild(picture(0, 0, 400, 600, "background"));
        hitArea("Dryer", 50, 50, 100, 100);
        main->addChild(picture(60, 60, 20, 20, "highlight"));
        // Suitcase covers 100..200 on both axes and overlaps Dryer's 50..150 in the square
        // 100..150.
        hitArea("Suitcase", 100, 100, 100, 100);  // added later: wins where they overlap

        hitArea("Hint", 50, 300, 100, 50);
        text(50, 300, false)->setName("hint text");

        hitArea("Under", 200, 300, 100, 30);
        // Dead covers 200..300 by 300..350 with the mouse disabled. Under lies beneath it only for
        // y 300..330, so y 340 falls through to the background.
        hitArea("Dead", 200, 300, 100, 50)->setMouseEnabled(false);

        hitArea("Hidden", 50, 400, 50, 50)->setVisible(false);
        // Width 0: a rectangle with no area.
        hitArea("Empty", 300, 400, 0, 50);
        text(300, 480, true)->setName("Label");

        auto notHiding = std::make_shared<Sprite>();
        notHiding->setName("NotHiding");
        notHiding->setX(500);
        notHiding->setY(100);
        notHiding->addChild(picture(0, 0, 50, 50));
        // Scale 2 stretches the 50-pixel picture to cover x 500..600 and y 100..200.
        notHiding->setScaleX(2);
        notHiding->setScaleY(2);
        main->addChild(notHiding);

        auto flat = hitArea("Flat", 500, 300, 50, 50);
        // A vertical scale of 0 flattens the area to nothing.
        flat->setScaleY(0);

        auto box = std::make_shared<Sprite>();
        box->setName("Box");
        box->setX(600);
        box->setY(300);
        // Without mouse children, a hit on Inner reports Box as the target.
        box->setMouseChildren(false);
        auto inner = hitArea("Inner", 0, 0, 50, 50);
        box->addChild(inner);
        main->addChild(box);

        // The 20-pixel rectangle scaled by 2 at (500, 450) covers x 500..540 and y 450..490.
        auto scaled = hitArea("Scaled", 0, 0, 20, 20);
        scaled->setX(500);
        scaled->setY(450);
        scaled->setScaleX(2);
        scaled->setScaleY(2);
    }
};

TEST_F(InputHitTest, TheTargetIsTheTopmostObjectThatTakesTheMouse) {
    struct Case {
        const char* name;
        double x, y;
        const char* target;
    };
    // Rectangles include their left and top edges and exclude their right and bottom ones:
    // Suitcase at 100 with width 100 is hit at 199 but not at 200, and Scaled is hit at 539 but
    // not at 540.
    const Case cases[] = {
        {"alpha-0 hit area, inside its top-left corner", 50, 50, "Dryer"},
        {"one pixel left of it: the room picture, so Main", 49, 60, "Main"},
        {"one pixel above it", 60, 49, "Main"},
        {"the later-added area wins where two overlap", 120, 120, "Suitcase"},
        {"last pixel inside, bottom right", 199, 199, "Suitcase"},
        {"right edge is outside", 200, 150, "Main"},
        {"bottom edge is outside", 150, 200, "Main"},
        {"a picture over a hit area does not take the mouse", 65, 65, "Dryer"},
        {"a mouse-disabled text over a hit area does not either", 60, 310, "Hint"},
        {"a mouse-disabled area passes the hit to the one below", 210, 310, "Under"},
        {"a mouse-disabled area with nothing below: the room picture", 210, 340, "Main"},
        {"an invisible area is not hit", 60, 410, "Main"},
        {"a rectangle of size 0 is never hit", 300, 410, "Main"},
        {"a text that takes the mouse is a target", 310, 490, "Label"},
        {"a sprite without button mode holding a picture", 550, 150, "NotHiding"},
        {"its scaled picture reaches twice as far", 599, 199, "NotHiding"},
        {"and no further", 600, 199, "<stage>"},
        {"a sprite scaled to 0 is not hit", 510, 300, "<stage>"},
        {"without mouse children the container is the target", 610, 310, "Box"},
        {"a scaled fill: last pixel inside", 539, 489, "Scaled"},
        {"a scaled fill: just outside", 540, 470, "<stage>"},
        {"nothing there: the stage", 750, 20, "<stage>"},
        {"outside the stage: the stage", -10, 900, "<stage>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(targetName(c.x, c.y), c.target);
    }
}

TEST_F(InputHitTest, TheCursorIsAHandOnlyOverButtonSpritesThatWantIt) {
    // NoHand covers 700..750 by 500..550, with button mode but no hand cursor.
    hitArea("NoHand", 700, 500, 50, 50)->setUseHandCursor(false);
    struct Case {
        const char* name;
        double x, y;
        Cursor cursor;
    };
    const Case cases[] = {
        {"hit area", 60, 100, Cursor::Hand},
        {"room picture", 10, 10, Cursor::Arrow},
        {"picture over a hit area", 65, 65, Cursor::Hand},
        {"mouse-disabled text over a hit area", 60, 310, Cursor::Hand},
        {"the NotHiding sprite", 550, 150, Cursor::Arrow},
        {"back onto a hit area", 120, 120, Cursor::Hand},
        {"a text that takes the mouse", 310, 490, Cursor::Arrow},
        {"button mode without the hand cursor", 710, 510, Cursor::Arrow},
        {"empty stage", 750, 20, Cursor::Arrow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each move must update both the router's cursor and the one shown by the window.
        rt.moveTo(c.x, c.y);
        EXPECT_EQ(rt.runtime.input().cursor(), c.cursor);
        EXPECT_EQ(rt.video.cursor(), c.cursor) << "the window is told";
    }
    rt.moveTo(60, 100);
    // Leaving the window sets the cursor back to the arrow, even though the pointer was last over
    // a hit area.
    rt.runtime.input().mouseLeave();
    EXPECT_EQ(rt.video.cursor(), Cursor::Arrow) << "leaving the window";
}

// --- click ------------------------------------------------------------------------------------

TEST_F(InputTest, AClickNeedsPressAndReleaseOnTheSameObject) {
    hitArea("A", 0, 0, 100, 100);
    hitArea("B", 100, 0, 100, 100);
    struct Case {
        const char* name;
        // The case names are in the code's own comment; each step is a char and an x coordinate.
        std::vector<std::pair<char, double>> steps;  // 'p'ress / 'm'ove / 'r'elease at x (y = 50)
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"down and up on A", {{'p', 10}, {'r', 20}}, {"click A"}},
        {"down on A, up on B", {{'p', 10}, {'r', 150}}, {}},
        {"down on B, up on A", {{'p', 150}, {'r', 10}}, {}},
        {"down on the background, up on A", {{'p', 500}, {'r', 10}}, {}},
        {"down on A, over to B and back, up on A", {{'p', 10}, {'m', 150}, {'m', 20}, {'r', 30}}, {"click A"}},
        {"an up without a down", {{'r', 10}}, {}},
        {"two clicks", {{'p', 10}, {'r', 10}, {'p', 150}, {'r', 150}}, {"click A", "click B"}},
        {"a second up after a click", {{'p', 10}, {'r', 10}, {'r', 10}}, {"click A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [what, x] : c.steps) {
            if (what == 'p') rt.press(x, 50);
            if (what == 'm') rt.moveTo(x, 50);
            if (what == 'r') rt.release(x, 50);
        }
        std::vector<std::string> clicks;
        for (const auto& line : takeLog())
            if (line.starts_with("click")) clicks.push_back(line);
        EXPECT_EQ(clicks, c.clicks);
        // Moving onto the bare stage and emptying the log means the next case starts with no area
        // under the pointer and nothing logged.
        rt.moveTo(700, 500);
        takeLog();
    }
}

TEST_F(InputTest, AClickGoesToTheHitAreaAndBubblesUp) {
    auto a = hitArea("A", 0, 0, 100, 100);
    // A mouse-disabled text over A lets the hit through to A.
    text(0, 0, false);
    std::vector<std::pair<EventDispatcher*, EventDispatcher*>> atMain;
    main->addListener(MouseEvent::CLICK, [&](Event& e) { atMain.emplace_back(e.target(), e.currentTarget()); });
    rt.click(10, 10);
    // The roll-over is logged before the click, since the pointer comes onto A with it.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"rollOver A", "click A"}));
    ASSERT_EQ(atMain.size(), 1u);
    // At main, target is the area that was hit and currentTarget is main itself.
    EXPECT_EQ(atMain[0].first, a.get());
    EXPECT_EQ(atMain[0].second, main.get());
}

TEST_F(InputTest, AClickNeedsTheSameObjectNotTheSameName) {
    auto first = hitArea("Door", 0, 0, 100, 100);
    rt.press(10, 10);
    // The pressed Door leaves between press and release; a new object with the same name and place
    // takes the release, and no click is logged.
    main->removeChild(first);
    hitArea("Door", 0, 0, 100, 100);
    rt.release(10, 10);
    for (const auto& line : takeLog()) EXPECT_FALSE(line.starts_with("click")) << line;
}

// --- roll-over and roll-out -------------------------------------------------------------------

TEST_F(InputTest, MovingStraightFromOneAreaToAnotherSendsRollOutBeforeRollOver) {
    hitArea("A", 0, 0, 100, 100);
    hitArea("B", 100, 0, 100, 100);
    rt.moveTo(10, 10);
    rt.moveTo(20, 20);
    // Moving within one area sends only the first roll-over.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"rollOver A"})) << "moving within A sends nothing";
    rt.moveTo(150, 10);
    // Roll-out of the old area comes before roll-over of the new one.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"rollOut A", "rollOver B"}));
    rt.moveTo(500, 500);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"rollOut B"}));
}

TEST_F(InputTest, TheNewHighlightStaysWhenMovingStraightOntoAnotherArea) {
    // As the menus do it: every roll-over puts the one highlight picture over its area, every
    // roll-out removes the highlight picture, whichever area it is on.
    auto highlight = picture(0, 0, 100, 100, "selected");
    for (auto& area : {hitArea("A", 0, 0, 100, 100), hitArea("B", 100, 0, 100, 100)}) {
        // x comes from the area's own fill bounds: 0 for A, 100 for B.
        area->addListener(MouseEvent::ROLL_OVER, [&, x = area->graphics().bounds().x](Event&) {
            highlight->setX(x);
            main->addChild(highlight);
        });
        area->addListener(MouseEvent::ROLL_OUT, [&](Event&) {
            // A roll-out removes whichever highlight is showing. Because A's roll-out runs before
            // B's roll-over, the highlight ends up placed over B and stays there.
            if (auto shown = main->getChildByName("selected")) main->removeChild(shown);
        });
    }
    rt.moveTo(10, 10);
    rt.moveTo(150, 10);
    ASSERT_EQ(main->getChildByName("selected"), highlight);
    EXPECT_EQ(highlight->x(), 100);
    // The highlight is a picture and takes no hit of its own, so a move within it over B sends
    // nothing more.
    rt.moveTo(160, 20);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"rollOver A", "rollOut A", "rollOver B"}))
        << "the highlight over B does not take the mouse from it";
}

TEST_F(InputTest, AnAreaThatLeftThePointerGetsItsRollOutOnTheNextMouseEvent) {
    struct Case {
        const char* name;
        void (*change)(Sprite& main, Sprite& area);
    };
    const Case cases[] = {
        {"removed", [](Sprite& root, Sprite& area) { root.removeChild(&area); }},
        {"hidden", [](Sprite&, Sprite& area) { area.setVisible(false); }},
        {"made dead", [](Sprite&, Sprite& area) { area.setMouseEnabled(false); }},
        {"its parent removed", [](Sprite& root, Sprite&) { root.parent()->removeChild(&root); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts main back under root, since the last case takes it away.
        rt.runtime.root().addChild(main);
        auto area = hitArea("A", 0, 0, 100, 100);
        rt.moveTo(10, 10);
        takeLog();
        c.change(*main, *area);
        // Changing the tree causes no roll event by itself; the router waits for the next mouse
        // event.
        EXPECT_TRUE(log.empty()) << "nothing while the pointer stands still";
        rt.moveTo(11, 10);
        EXPECT_EQ(takeLog(), (std::vector<std::string>{"rollOut A"}));
        // This case's area is removed and the pointer moved away, so the next case's "A" is the
        // only area and nothing stays hovered.
        main->removeChild(area);
        rt.moveTo(700, 500);
        takeLog();
    }
}

TEST_F(InputTest, AScreenChangeInsideAClickShowsWithTheNextMove) {
    auto a = hitArea("A", 0, 0, 100, 100);
    a->addListener(MouseEvent::CLICK, [&](Event&) {
        main->removeChild(a);
        hitArea("C", 0, 0, 100, 100);
    });
    rt.click(10, 10);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"rollOver A", "click A"}));
    // The screen change made inside the click shows up only on the next move, as a roll-out of A
    // followed by a roll-over of C.
    rt.moveTo(12, 10);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"rollOut A", "rollOver C"}));
}

TEST_F(InputTest, RollEventsDoNotBubbleAndEveryObjectOnThePathGetsItsOwn) {
    hitArea("A", 0, 0, 100, 100);
    main->addChild(picture(0, 0, 400, 400));
    std::vector<std::string> atMain;
    for (const char* type : {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
        main->addListener(type, [&, type](Event& e) {
            atMain.push_back(std::string(type) + " " + static_cast<DisplayObject*>(e.target())->name());
        });
    // Roll events do not bubble: main gets its own roll-over when the pointer enters its picture.
    // Moving from there onto A, which is inside main, sends main no roll-out.
    rt.moveTo(300, 300);  // Main's picture
    rt.moveTo(10, 10);    // the hit area inside Main
    rt.moveTo(700, 500);  // the bare stage
    // Main's events name main as their target, never A.
    EXPECT_EQ(atMain, (std::vector<std::string>{"rollOver Main", "rollOut Main"}));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"rollOver A", "rollOut A"}));
}

TEST_F(InputTest, LeavingTheWindowRollsOutOfEverythingButTheStage) {
    hitArea("A", 0, 0, 100, 100);
    rt.moveTo(10, 10);
    // Leaving the window rolls out of A, and the next move in rolls over it again.
    rt.runtime.input().mouseLeave();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"rollOver A", "rollOut A"}));
    rt.moveTo(10, 10);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"rollOver A"}));
}

// --- focus and keys ---------------------------------------------------------------------------

class InputKeyTest : public InputTest {
protected:
    // Each key event seen, as "who type code".
    std::vector<std::string> keys;
    std::shared_ptr<Sprite> area;
    std::shared_ptr<Sprite> notHiding = std::make_shared<Sprite>();

    void SetUp() override {
        InputTest::SetUp();
        main->addChild(picture(0, 0, 400, 600, "background"));
        area = hitArea("Dryer", 0, 0, 100, 100);
        notHiding->setName("NotHiding");
        // NotHiding has no button mode; its picture covers 200..300 on x and 0..100 on y.
        notHiding->addChild(picture(200, 0, 100, 100));
        main->addChild(notHiding);
        // Only main and the stage record keys; key events reach them by bubbling up from the
        // focused object.
        record(*main, "main");
        record(stage, "stage");
    }
    void record(DisplayObject& on, const std::string& who) {
        for (const char* type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
            on.addListener(type, [this, who, type](Event& e) {
                // The static cast is valid because only keyboard event types are registered here.
                keys.push_back(who + " " + type + " " + std::to_string(static_cast<KeyboardEvent&>(e).keyCode));
            });
    }
    std::vector<std::string> takeKeys() { return std::exchange(keys, {}); }
};

TEST_F(InputKeyTest, WithoutFocusTheStageAloneGetsKeys) {
    rt.key(Keyboard::SPACE);
    // With no focus, main is not on the path and only the stage gets the events; the test expects
    // 32 for SPACE.
    EXPECT_EQ(takeKeys(), (std::vector<std::string>{"stage keyDown 32", "stage keyUp 32"}));
}

TEST_F(InputKeyTest, APressOnAHitAreaGivesItTheFocusAndKeysBubbleToTheStage) {
    rt.click(10, 10);
    // The press of the click gives focus to the hit area.
    EXPECT_EQ(stage.focus(), area.get());
    rt.key(Keyboard::SPACE);
    rt.keyDown(Keyboard::ESCAPE);
    // Each key event bubbles from the focused area through main to the stage. ESCAPE, expected as
    // 27, gets only a key-down.
    EXPECT_EQ(takeKeys(), (std::vector<std::string>{"main keyDown 32", "stage keyDown 32", "main keyUp 32",
                                                    "stage keyUp 32", "main keyDown 27", "stage keyDown 27"}));
}

TEST_F(InputKeyTest, APressOnSomethingThatCannotTakeTheFocusClearsIt) {
    struct Case {
        const char* name;
        double x, y;
    };
    const Case cases[] = {
        {"the room picture (Main)", 350, 350},
        {"the bare stage", 700, 300},
        {"the NotHiding sprite", 250, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first gives focus to the area by clicking it, then presses elsewhere.
        rt.click(10, 10);
        ASSERT_EQ(stage.focus(), area.get());
        rt.press(c.x, c.y);
        EXPECT_EQ(stage.focus(), nullptr);
        rt.release(c.x, c.y);
        takeKeys();
        rt.keyDown(Keyboard::SPACE);
        // With focus cleared, only the stage sees the key.
        EXPECT_EQ(takeKeys(), (std::vector<std::string>{"stage keyDown 32"}));
    }
}

TEST_F(InputKeyTest, TheFocusedAreaRemovedByItsOwnClickTakesTheFocusWithIt) {
    // The area's own click listener empties main, taking the focused area off the list.
    area->addListener(MouseEvent::CLICK, [&](Event&) {
        while (main->numChildren() > 0) main->removeChildAt(0);
    });
    rt.click(10, 10);
    EXPECT_EQ(stage.focus(), nullptr);
    main->addChild(area);
    // Focus is cleared when the object leaves the list, and it does not come back when the object
    // returns.
    EXPECT_EQ(stage.focus(), nullptr) << "coming back does not bring the focus back";
    rt.keyDown(Keyboard::SPACE);
    EXPECT_EQ(takeKeys(), (std::vector<std::string>{"stage keyDown 32"}));
}

TEST_F(InputKeyTest, ClearingTheScreenInMainsKeyListenerStillLetsTheStageHaveTheKey) {
    rt.click(10, 10);
    main->addListener(KeyboardEvent::KEY_DOWN, [&](Event&) {
        while (main->numChildren() > 0) main->removeChildAt(0);
    });
    // The fixture drops its reference, so it no longer keeps the focused area alive while main's
    // key listener clears the screen.
    area.reset();
    rt.keyDown(Keyboard::SPACE);
    // The focused area leaves during main's listener, but the stage is still reached on the same
    // key event.
    EXPECT_EQ(takeKeys(), (std::vector<std::string>{"main keyDown 32", "stage keyDown 32"}));
    // Focus is cleared because the focused area left the list.
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(InputKeyTest, KeyEventsCarryTheirCodeAndModifiers) {
    std::vector<std::tuple<unsigned, bool, bool, bool>> seen;
    stage.addListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        auto& k = static_cast<KeyboardEvent&>(e);
        EXPECT_TRUE(k.bubbles());
        seen.emplace_back(k.keyCode, k.altKey, k.ctrlKey, k.shiftKey);
    });
    // The test expects the three flags to mean alt, ctrl and shift, in that order.
    rt.runtime.input().keyDown(Keyboard::ESCAPE, false, false, false);
    rt.runtime.input().keyDown(Keyboard::A, true, false, true);
    // 27 and 65 are the codes the test expects for ESCAPE and A.
    EXPECT_EQ(seen, (std::vector<std::tuple<unsigned, bool, bool, bool>>{{27, false, false, false},
                                                                         {65, true, false, true}}));
}

// --- window ------------------------------------------------------------------------------------

TEST_F(InputTest, OneResizePerRealChangeOfTheWindowSize) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> reports;
        int resizes;
    };
    const Case cases[] = {
        {"the size the stage already has", {{800, 600}}, 0},
        {"a new size", {{1024, 768}}, 1},
        {"a new size reported twice", {{1024, 768}, {1024, 768}}, 1},
        {"there and back", {{1024, 768}, {800, 600}}, 2},
        {"minimised, then restored to the same size", {{0, 0}, {800, 600}}, 0},
        {"changed, minimised, restored", {{1024, 768}, {0, 0}, {1024, 768}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh runtime for each case, so no size from an earlier case counts as the current
        // one.
        TestRuntime fresh(800, 600);
        int resizes = 0;
        fresh.runtime.stage().addListener(Event::RESIZE, [&](Event& e) {
            EXPECT_FALSE(e.bubbles());
            EXPECT_EQ(e.target(), &fresh.runtime.stage());
            ++resizes;
        });
        for (const auto& [w, h] : c.reports) fresh.resize(w, h);
        EXPECT_EQ(resizes, c.resizes);
        // The stage keeps 800 by 600 whatever the window reports.
        EXPECT_EQ(fresh.runtime.stage().stageWidth(), 800) << "the stage keeps its size; the window scales it";
        EXPECT_EQ(fresh.runtime.stage().stageHeight(), 600);
    }
}

TEST_F(InputTest, ResizeAndExposeAskForAFrame) {
    // The first call discards anything left from setup, so the checks below see only the expose
    // and the resizes.
    takeDisplayListChanged();
    rt.runtime.input().windowExposed();
    EXPECT_TRUE(takeDisplayListChanged());
    rt.resize(640, 480);
    EXPECT_TRUE(takeDisplayListChanged());
    rt.resize(640, 480);
    // A resize to the size already reported asks for no frame.
    EXPECT_FALSE(takeDisplayListChanged());
}

TEST_F(InputTest, AQuitRequestIsRemembered) {
    EXPECT_FALSE(rt.runtime.input().quitWasRequested());
    rt.runtime.input().quitRequested();
    EXPECT_TRUE(rt.runtime.input().quitWasRequested());
}

}  // namespace
