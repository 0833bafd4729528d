// The display list: child operations, "addedToStage", focus on removal, bounds and width, the
// dirty flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/testing/Fakes.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {

// Builds a named sprite, so that names() and getChildByName have a name to match; the tests below
// pass a fresh one wherever a child that is not yet in any container is needed.
std::shared_ptr<Sprite> sprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

// A bitmap over an image of the given size with an empty pixel vector; the tests read back only
// its name, position and the width and height that the bitmap reports.
std::shared_ptr<Bitmap> picture(int width, int height, const std::string& name = "") {
    auto b = std::make_shared<Bitmap>(
        std::make_shared<BitmapData>(std::make_shared<Image>(width, height, std::vector<std::uint8_t>{})));
    b->setName(name);
    return b;
}

// Gives the children's names in index order, bottom to top, so a whole stacking order can be
// checked with one comparison.
std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& child : c.children()) out.push_back(child->name());
    return out;
}

// A container holding a, b, c (bottom to top).
struct Abc {
    // Default member initialisers run before the constructor body, so all four sprites exist by
    // the time it adds them.
    std::shared_ptr<Sprite> box = sprite("box");
    std::shared_ptr<Sprite> a = sprite("a"), b = sprite("b"), c = sprite("c");
    // Added in this order, a sits at index 0 (bottom) and c at index 2 (top).
    Abc() {
        box->addChild(a);
        box->addChild(b);
        box->addChild(c);
    }
    // Any name other than "a" or "b" gives c; callers pass only "a", "b" or "c".
    std::shared_ptr<Sprite> byName(const std::string& n) const { return n == "a" ? a : n == "b" ? b : c; }
};

// --- child operations ---------------------------------------------------------------------

TEST(DisplayListChildren, AddingAnExistingChildMovesItToTheTop) {
    Abc t;
    // addChild returns the child it was given; for one already present it moves it to the top
    // rather than adding a second entry, so a, b, c becomes b, c, a.
    EXPECT_EQ(t.box->addChild(t.a), t.a);
    EXPECT_EQ(names(*t.box), (std::vector<std::string>{"b", "c", "a"}));
    // Adding the top child again keeps the order and the count at 3.
    t.box->addChild(t.a);  // the highlight shown twice in a row
    EXPECT_EQ(names(*t.box), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(t.box->numChildren(), 3);
    EXPECT_EQ(t.a->parent(), t.box.get());
}

// One row of the addChildAt table: which child to place, at what index in a fresh a, b, c
// container, and the resulting order from bottom to top.
struct AddAtCase {
    const char* name;
    const char* child;  // "a", "b", "c" or "new"
    // May be negative or past the end; the rows show how such indexes are clamped.
    int index;
    std::vector<std::string> expected;
};

TEST(DisplayListChildren, AddChildAtInsertsOrMovesAndClampsTheIndex) {
    // Worked rows: moving a to index 3 (numChildren before the call) leaves two other children, so
    // 3 is past the end and a lands on top, giving b, c, a; c at 0 gives c, a, b; -5 goes to the
    // bottom; a new child at 2 slides in below c.
    const AddAtCase cases[] = {
        {"existing child at numChildren read before the call goes on top", "a", 3, {"b", "c", "a"}},
        {"existing child at the last index goes on top", "a", 2, {"b", "c", "a"}},
        {"existing child moves down", "c", 0, {"c", "a", "b"}},
        {"existing child to its own index stays", "b", 1, {"a", "b", "c"}},
        {"existing child far out of range goes on top", "b", 99, {"a", "c", "b"}},
        {"existing child at a negative index goes to the bottom", "c", -5, {"c", "a", "b"}},
        {"new child at the bottom", "new", 0, {"new", "a", "b", "c"}},
        {"new child in the middle", "new", 2, {"a", "b", "new", "c"}},
        {"new child at numChildren goes on top", "new", 3, {"a", "b", "c", "new"}},
        {"new child out of range goes on top", "new", 10, {"a", "b", "c", "new"}},
    };
    // Each row gets its own Abc so a move in one row cannot change the starting order of the next;
    // SCOPED_TRACE tags any failure with the row's name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Abc t;
        // "new" makes a sprite that belongs to no container; any other name picks one of the three
        // existing children.
        auto child = std::string(c.child) == "new" ? sprite("new") : t.byName(c.child);
        EXPECT_EQ(t.box->addChildAt(child, c.index), child);
        EXPECT_EQ(names(*t.box), c.expected);
        EXPECT_EQ(child->parent(), t.box.get());
    }
}

// Four kinds of non-child are tried: a parentless sprite, a child of another container, a null
// shared pointer and the container itself through a raw pointer; none throws and neither container
// changes.
TEST(DisplayListChildren, RemovingSomethingThatIsNotAChildDoesNothing) {
    Abc t;
    Abc other;
    auto stranger = sprite("stranger");
    EXPECT_NO_THROW(t.box->removeChild(stranger));
    EXPECT_NO_THROW(t.box->removeChild(other.a));
    EXPECT_NO_THROW(t.box->removeChild(std::shared_ptr<DisplayObject>()));
    EXPECT_NO_THROW(t.box->removeChild(t.box.get()));
    EXPECT_EQ(names(*t.box), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(other.a->parent(), other.box.get()) << "a child of another container stays where it is";
}

// Removal also clears the child's parent pointer.
TEST(DisplayListChildren, RemoveChildTakesItOut) {
    Abc t;
    t.box->removeChild(t.b);
    EXPECT_EQ(names(*t.box), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(t.b->parent(), nullptr);
}

// Each removal shifts the remaining children down to index 0, so removing at 0 until numChildren
// reaches zero empties the container and detaches every child.
TEST(DisplayListChildren, RemovingAtZeroInALoopEmptiesTheContainer) {
    Abc t;
    while (t.box->numChildren() > 0) t.box->removeChildAt(0);
    EXPECT_EQ(t.box->numChildren(), 0);
    for (const auto& s : {t.a, t.b, t.c}) EXPECT_EQ(s->parent(), nullptr);
}

TEST(DisplayListChildren, RemoveChildAtOutOfRangeDoesNothing) {
    Abc t;
    // Minus one, exactly numChildren (one past the last index) and a far index are each ignored.
    for (int i : {-1, 3, 100}) t.box->removeChildAt(i);
    EXPECT_EQ(names(*t.box), (std::vector<std::string>{"a", "b", "c"}));
}

// Two children share the name "Quit Game"; the one at the lower index wins, and the unnamed sprite
// at index 0 never matches.
TEST(DisplayListChildren, GetChildByNameIsExactAndFindsTheFirstFromTheBottom) {
    auto box = sprite("box");
    auto first = sprite("Quit Game");
    auto second = sprite("Quit Game");
    auto unnamed = std::make_shared<Sprite>();
    box->addChild(unnamed);
    box->addChild(first);
    box->addChild(second);

    EXPECT_EQ(box->getChildByName("Quit Game"), first);
    // Only an exact match counts: different case, a trailing space, a missing space and a mere
    // prefix all give null, as do unrelated names.
    for (const char* miss : {"quit game", "Quit Game ", "QuitGame", "Quit", "NotHiding", "Dryer"}) {
        SCOPED_TRACE(miss);
        EXPECT_EQ(box->getChildByName(miss), nullptr);
    }
    EXPECT_EQ(unnamed->name(), "") << "an unnamed object matches no game name";
}

// getChildAt gives null outside 0 to numChildren - 1 and getChildIndex gives -1 for a non-child,
// while contains searches every descendant and counts the container itself, but not a sibling.
TEST(DisplayListChildren, GetChildAtAndIndexAnswerForChildrenOnly) {
    Abc t;
    EXPECT_EQ(t.box->getChildAt(1), t.b);
    EXPECT_EQ(t.box->getChildAt(3), nullptr);
    EXPECT_EQ(t.box->getChildAt(-1), nullptr);
    EXPECT_EQ(t.box->getChildIndex(t.c.get()), 2);
    EXPECT_EQ(t.box->getChildIndex(sprite("x").get()), -1);
    auto inner = sprite("inner");
    t.b->addChild(inner);
    EXPECT_TRUE(t.box->contains(inner.get()));
    EXPECT_TRUE(t.box->contains(t.box.get()));
    EXPECT_FALSE(t.b->contains(t.a.get()));
}

// A child has one parent at a time: adding it to a second container takes it out of the first.
TEST(DisplayListChildren, AddingToASecondContainerLeavesTheFirst) {
    auto first = sprite("first");
    auto second = sprite("second");
    auto paw = picture(10, 10, "PawRed");
    first->addChild(paw);
    second->addChild(paw);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(names(*second), (std::vector<std::string>{"PawRed"}));
    EXPECT_EQ(paw->parent(), second.get());
}

// Adding an object to itself, or adding an ancestor (box is inner's grandparent) below it, throws
// Error and leaves the tree as it was; adding null returns null.
TEST(DisplayListChildren, AnObjectCannotBeAddedIntoItself) {
    Abc t;
    auto inner = sprite("inner");
    t.a->addChild(inner);
    EXPECT_THROW(t.a->addChild(t.a), Error);
    EXPECT_THROW(inner->addChild(t.box), Error);
    EXPECT_EQ(names(*t.box), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(t.box->parent(), nullptr);
    EXPECT_EQ(t.a->addChild(nullptr), nullptr);
}

// Once box goes out of scope, the child, still held by this test, reports neither parent nor
// stage.
TEST(DisplayListChildren, ChildrenOutliveTheirContainer) {
    auto child = sprite("child");
    {
        auto box = sprite("box");
        box->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->stage(), nullptr);
}

// --- addedToStage -------------------------------------------------------------------------

class DisplayListStageTest : public ::testing::Test {
protected:
    // root is put on the stage in SetUp, so anything the tests add under root arrives on the
    // stage.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 600);
    std::shared_ptr<Sprite> root = sprite("root");
    std::vector<std::string> log;

    void SetUp() override { stage->addChild(root); }
    // The listener checks that the event is aimed at the listening object itself and that its
    // stage is already set, then logs its name, so the log shows the order in which arrivals are
    // announced.
    void recordAdded(DisplayObject& o) {
        o.addListener(Event::ADDED_TO_STAGE, [this, &o](Event& e) {
            EXPECT_EQ(e.target(), &o);
            EXPECT_NE(o.stage(), nullptr) << "the stage is known inside the listener";
            log.push_back(o.name());
        });
    }
};

// Tree: main holds room (which holds spot) and then pic; one add of main announces parents before
// their children and children bottom to top: main, room, spot, pic, all before addChild returns.
TEST_F(DisplayListStageTest, AddedToStageArrivesDuringTheAddThenForEachDescendant) {
    auto main = sprite("main");
    auto room = sprite("room");
    auto spot = sprite("spot");
    auto pic = picture(5, 5, "pic");
    main->addChild(room);
    room->addChild(spot);
    main->addChild(pic);
    for (auto* o : std::initializer_list<DisplayObject*>{main.get(), room.get(), spot.get(), pic.get()})
        recordAdded(*o);

    root->addChild(main);
    EXPECT_EQ(log, (std::vector<std::string>{"main", "room", "spot", "pic"}));
    EXPECT_EQ(main->stage(), stage.get());
}

// An arrival is announced only when an object goes from off the stage to on it, never when it
// merely changes place.
TEST_F(DisplayListStageTest, NothingIsSentOffTheStageOrWhenAlreadyThere) {
    auto offStage = sprite("offStage");
    auto child = sprite("child");
    recordAdded(*child);
    offStage->addChild(child);
    EXPECT_TRUE(log.empty()) << "the container is not on the stage";

    root->addChild(offStage);
    EXPECT_EQ(log, (std::vector<std::string>{"child"})) << "it reaches the stage with its container";

    log.clear();
    // Adding "other" takes child off the top, so the next addChild is a real move within the
    // container.
    offStage->addChild(sprite("other"));
    offStage->addChild(child);
    EXPECT_TRUE(log.empty()) << "moving to the top is not an arrival";
    root->addChild(child);
    EXPECT_TRUE(log.empty()) << "moving between two containers on the stage is not an arrival";
}

TEST_F(DisplayListStageTest, TheListenerCanRemoveItselfAndListenForResize) {
    // The game's Main: on arrival it stops listening and listens for "resize" on the stage, and
    // the "resize" sent straight after the add reaches it.
    auto main = sprite("main");
    // The lambda captures handle by reference and reads it only when the event fires, after
    // addListener has returned and the handle has been stored.
    std::size_t handle = 0;
    int added = 0;
    int resized = 0;
    handle = main->addListener(Event::ADDED_TO_STAGE, [&](Event&) {
        ++added;
        main->removeListener(handle);
        main->stage()->addListener(Event::RESIZE, [&](Event&) { ++resized; });
    });
    root->addChild(main);
    // Sent by hand here to check that the listener added during the arrival is live on the stage.
    Event resize(Event::RESIZE);
    stage->dispatchEvent(resize);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(resized, 1);
    // Removing itself from inside its own call took effect: main no longer listens for arrivals.
    EXPECT_FALSE(main->hasEventListener(Event::ADDED_TO_STAGE));
}

// Each of two siblings added one after the other gets its own event, in the order they were added.
TEST_F(DisplayListStageTest, ASecondMainGetsItsOwnAddedToStage) {
    auto first = sprite("first");
    auto second = sprite("second");
    recordAdded(*first);
    recordAdded(*second);
    root->addChild(first);
    root->addChild(second);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

// room is added to main from inside main's own listener, when main is already on the stage; the
// log holds room exactly once, so it is not announced a second time by the rest of the arrival.
TEST_F(DisplayListStageTest, ChildrenAddedInsideTheListenerGetExactlyOneEvent) {
    auto main = sprite("main");
    auto room = sprite("room");
    recordAdded(*room);
    main->addListener(Event::ADDED_TO_STAGE, [&](Event&) { main->addChild(room); });
    root->addChild(main);
    EXPECT_EQ(log, (std::vector<std::string>{"room"}));
}

// doomed is taken off by main's listener before its own turn comes, so no event reaches it.
TEST_F(DisplayListStageTest, ADescendantTakenOffByAnEarlierListenerGetsNone) {
    auto main = sprite("main");
    auto doomed = sprite("doomed");
    main->addChild(doomed);
    recordAdded(*doomed);
    main->addListener(Event::ADDED_TO_STAGE, [&](Event&) { main->removeChild(doomed); });
    root->addChild(main);
    EXPECT_TRUE(log.empty());
}

// --- focus and removal --------------------------------------------------------------------

TEST_F(DisplayListStageTest, RemovingTheFocusedObjectOrAnAncestorClearsTheFocus) {
    // remove acts on a fresh main > room > spot tree; focusKept says whether spot should still
    // have the focus afterwards.
    struct Case {
        const char* name;
        void (*remove)(Sprite& main, Sprite& room, Sprite& spot);
        bool focusKept;
    };
    // Leaving a parent clears the focus even when the object lands elsewhere on the stage ("moved
    // to another container"), while reordering within the same parent or removing "other" (index 1
    // of main) keeps it.
    const Case cases[] = {
        {"the focused object removed", [](Sprite&, Sprite& room, Sprite& spot) { room.removeChild(&spot); }, false},
        {"its parent removed", [](Sprite& main, Sprite& room, Sprite&) { main.removeChild(&room); }, false},
        {"the screen cleared",
         [](Sprite& main, Sprite&, Sprite&) {
             while (main.numChildren()) main.removeChildAt(0);
         },
         false},
        {"moved to another container",
         [](Sprite& main, Sprite&, Sprite& spot) { main.addChild(spot.shared_from_this()); }, false},
        {"moved to the top", [](Sprite&, Sprite& room, Sprite& spot) { room.addChild(spot.shared_from_this()); }, true},
        {"another object removed", [](Sprite& main, Sprite&, Sprite&) { main.removeChildAt(1); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto main = sprite("main");
        auto room = sprite("room");
        auto spot = sprite("spot");
        spot->setButtonMode(true);
        root->addChild(main);
        main->addChild(room);
        main->addChild(sprite("other"));
        room->addChild(spot);
        room->addChild(sprite("sibling"));
        stage->setFocus(spot.get());
        ASSERT_EQ(stage->focus(), spot.get());

        // Each action changes the tree only; the stage's focus is read straight after.
        c.remove(*main, *room, *spot);
        EXPECT_EQ(stage->focus(), c.focusKept ? spot.get() : nullptr);

        // Putting it back never gives the focus back.
        room->addChild(spot);
        // Where room itself was taken off, it is put back under main so that spot is on the stage
        // again before the focus is read.
        if (!room->parent()) main->addChild(room);
        EXPECT_EQ(stage->focus(), c.focusKept ? spot.get() : nullptr);
        // Taking main off leaves root empty of earlier cases before the next one builds its own
        // tree.
        root->removeChild(main);
    }
}

// setFocus ignores an object that is not on this stage, treats the stage itself as no focus, and
// null clears the focus.
TEST_F(DisplayListStageTest, OnlyAnObjectOnThisStageCanHoldTheFocus) {
    auto offStage = sprite("offStage");
    stage->setFocus(offStage.get());
    EXPECT_EQ(stage->focus(), nullptr);
    stage->setFocus(stage.get());
    EXPECT_EQ(stage->focus(), nullptr) << "the stage itself means no focus";
    auto onStage = sprite("onStage");
    root->addChild(onStage);
    stage->setFocus(onStage.get());
    EXPECT_EQ(stage->focus(), onStage.get());
    stage->setFocus(nullptr);
    EXPECT_EQ(stage->focus(), nullptr);
}

// Once the test drops its last shared pointer the weak pointer expires, so the focus did not hold
// a strong reference, and focus() then reads null.
TEST_F(DisplayListStageTest, FocusDoesNotKeepAnObjectAlive) {
    auto spot = sprite("spot");
    std::weak_ptr<Sprite> watch = spot;
    root->addChild(spot);
    stage->setFocus(spot.get());
    root->removeChild(spot);
    spot.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(stage->focus(), nullptr);
}

// An object learns its stage when its container joins one; the stage answers itself, and adding a
// Stage as a child throws Error.
TEST_F(DisplayListStageTest, TheStageIsReachableFromEveryObjectOnIt) {
    auto main = sprite("main");
    auto inner = picture(1, 1);
    main->addChild(inner);
    EXPECT_EQ(inner->stage(), nullptr);
    root->addChild(main);
    EXPECT_EQ(inner->stage(), stage.get());
    EXPECT_EQ(root->stage(), stage.get());
    EXPECT_EQ(stage->stage(), stage.get());
    EXPECT_THROW(root->addChild(std::make_shared<Stage>(1, 1)), Error);
}

// --- bounds and width ---------------------------------------------------------------------

TEST(DisplayListBounds, WidthIsTheDisplayedWidthInTheParent) {
    // make builds a fresh object; width and height are its bounds as seen in its parent, so its
    // own scale is applied.
    struct Case {
        const char* name;
        std::shared_ptr<DisplayObject> (*make)();
        double width;
        double height;
    };
    // Scaled bitmap: 100 × 2 = 200 wide, 40 × 0.5 = 20 high.
    const Case cases[] = {
        {"bitmap", [] { return std::shared_ptr<DisplayObject>(picture(100, 40)); }, 100, 40},
        {"scaled bitmap",
         [] {
             auto b = picture(100, 40);
             b->setScaleX(2);
             b->setScaleY(0.5);
             return std::shared_ptr<DisplayObject>(b);
         },
         200, 20},
        {"bitmap without data", [] { return std::shared_ptr<DisplayObject>(std::make_shared<Bitmap>()); }, 0, 0},
        {"sprite holding a scaled 100-pixel picture (s = 2)",
         [] {
             // The child's scale of 2 turns its 100 × 50 picture into 200 × 100 in the sprite,
             // which keeps scale 1.
             auto s = std::make_shared<Sprite>();
             auto b = picture(100, 50);
             b->setScaleX(2);
             b->setScaleY(2);
             s->addChild(b);
             return std::shared_ptr<DisplayObject>(s);
         },
         200, 100},
        {"scaled sprite holding a picture",
         [] {
             auto s = std::make_shared<Sprite>();
             s->addChild(picture(100, 50));
             s->setScaleX(2);
             return std::shared_ptr<DisplayObject>(s);
         },
         200, 50},
        {"sprite fill",
         [] {
             // The rectangle's offset of (10, 20) does not widen it: width is 50, the rectangle's
             // own extent.
             auto s = std::make_shared<Sprite>();
             s->graphics().beginFill(0x0000FF);
             s->graphics().drawRect(10, 20, 50, 30);
             s->graphics().endFill();
             return std::shared_ptr<DisplayObject>(s);
         },
         50, 30},
        {"union of a fill and a placed child",
         [] {
             // Fill spans x 0 to 10 and y 0 to 10; the child spans x 30 to 50 and y -5 to 0; the
             // union is x 0 to 50 and y -5 to 10, so 50 by 15.
             auto s = std::make_shared<Sprite>();
             s->graphics().beginFill(0);
             s->graphics().drawRect(0, 0, 10, 10);
             auto b = picture(20, 5);
             b->setX(30);
             b->setY(-5);
             s->addChild(b);
             return std::shared_ptr<DisplayObject>(s);
         },
         50, 15},
        {"an empty child adds nothing",
         [] {
             auto s = std::make_shared<Sprite>();
             s->addChild(picture(10, 10));
             // A bitmap with no data has no bounds, so even at x = 500 it does not stretch the
             // sprite beyond the 10 × 10 picture.
             auto empty = std::make_shared<Bitmap>();
             empty->setX(500);
             s->addChild(empty);
             return std::shared_ptr<DisplayObject>(s);
         },
         10, 10},
        {"an invisible child counts",
         [] {
             // Visibility does not affect bounds: the hidden 10 × 10 picture still sizes the
             // sprite.
             auto s = std::make_shared<Sprite>();
             auto b = picture(10, 10);
             b->setVisible(false);
             s->addChild(b);
             return std::shared_ptr<DisplayObject>(s);
         },
         10, 10},
        {"empty sprite", [] { return std::shared_ptr<DisplayObject>(std::make_shared<Sprite>()); }, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, which scaled results such as
        // 40 × 0.5 meet exactly.
        auto o = c.make();
        EXPECT_DOUBLE_EQ(o->width(), c.width);
        EXPECT_DOUBLE_EQ(o->height(), c.height);
    }
}

TEST(DisplayListBounds, ABitmapWithoutDataKeepsItsNameAndPosition) {
    // A bitmap built over null data still keeps name and position, and its width is 0.
    auto missing = std::make_shared<Bitmap>(nullptr);
    missing->setName("Ginger Found");
    missing->setX(12);
    missing->setY(34);
    EXPECT_EQ(missing->name(), "Ginger Found");
    EXPECT_EQ(missing->x(), 12);
    EXPECT_EQ(missing->y(), 34);
    EXPECT_EQ(missing->width(), 0);
}

TEST(DisplayListBounds, EmptyOrUnfilledRectanglesDrawNothing) {
    Sprite s;
    // None of these four rectangles is recorded: one before any fill begins, one with zero width,
    // one with negative height, and one after the fill has ended.
    s.graphics().drawRect(0, 0, 10, 10);  // no fill begun
    s.graphics().beginFill(0x0000FF);
    s.graphics().drawRect(0, 0, 0, 10);
    s.graphics().drawRect(0, 0, 10, -1);
    s.graphics().endFill();
    s.graphics().drawRect(0, 0, 10, 10);  // after the fill ended
    EXPECT_TRUE(s.graphics().fills().empty());
    EXPECT_EQ(s.width(), 0);
}

// Point (4, 2) in inner: x is 0.5 × 4 + 10 = 12, then 2 × 12 + 100 = 124; y is 2 + 10 = 12, then 3
// × 12 + 50 = 86; the inverse brings (124, 86) back to (4, 2).
TEST(DisplayListBounds, ConversionsFollowPositionAndScaleOfEveryAncestor) {
    auto stage = std::make_shared<Stage>(800, 600);
    auto outer = sprite("outer");
    auto inner = sprite("inner");
    stage->addChild(outer);
    outer->addChild(inner);
    outer->setX(100);
    outer->setY(50);
    outer->setScaleX(2);
    outer->setScaleY(3);
    inner->setX(10);
    inner->setY(10);
    inner->setScaleX(0.5);
    EXPECT_EQ(inner->localToGlobal({4, 2}), (Point{100 + 2 * (10 + 0.5 * 4), 50 + 3 * (10 + 2)}));
    EXPECT_EQ(inner->globalToLocal(inner->localToGlobal({4, 2})), (Point{4, 2}));
}

// --- the dirty flag -----------------------------------------------------------------------

TEST(DisplayListDirty, ChangesMarkTheListAndTakingClearsIt) {
    auto box = sprite("box");
    auto child = sprite("child");
    auto text = std::make_shared<TextField>();
    // The rows run in order on the same box, child and text, so a row such as "x to the same
    // value" or "remove a non-child" depends on the state left by the row before it.
    struct Case {
        const char* name;
        std::function<void()> change;
        bool marks;
    };
    const Case cases[] = {
        {"x", [&] { child->setX(5); }, true},
        {"x to the same value", [&] { child->setX(5); }, false},
        {"scale", [&] { child->setScaleY(2); }, true},
        {"alpha", [&] { child->setAlpha(0.5); }, true},
        {"visible", [&] { child->setVisible(false); }, true},
        {"visible to the same value", [&] { child->setVisible(false); }, false},
        {"add", [&] { box->addChild(child); }, true},
        {"move to the top when already on top", [&] { box->addChild(child); }, false},
        {"remove", [&] { box->removeChild(child); }, true},
        {"remove a non-child", [&] { box->removeChild(child); }, false},
        {"fill",
         [&] {
             box->graphics().beginFill(0);
             box->graphics().drawRect(0, 0, 1, 1);
         },
         true},
        {"end fill", [&] { box->graphics().endFill(); }, false},
        {"name", [&] { child->setName("renamed"); }, false},
        {"text colour", [&] { text->setTextColor(0x0000FF); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking the flag once first clears anything left by setup or by the row before, so only
        // this row's change is measured.
        takeDisplayListChanged();
        c.change();
        EXPECT_EQ(takeDisplayListChanged(), c.marks);
        EXPECT_FALSE(takeDisplayListChanged()) << "taking clears it";
    }
    // The flag can also be set directly, without any change to an object.
    markDisplayListChanged();
    EXPECT_TRUE(takeDisplayListChanged());
}

// setText is checked on its own, with a TestRuntime alive for the text field.
TEST(DisplayListDirty, SettingTextMarksTheList) {
    platform::testing::TestRuntime rt;
    auto text = std::make_shared<TextField>();
    takeDisplayListChanged();
    text->setText("3");
    EXPECT_TRUE(takeDisplayListChanged());
}

TEST(DisplayListProperties, AlphaIsKeptBetweenZeroAndOne) {
    Sprite s;
    // Values below 0 become 0 and above 1 become 1, e.g. -1 reads back as 0 and 2 as 1; 0.5 and 0
    // are kept.
    for (auto [set, got] : {std::pair{0.5, 0.5}, {-1.0, 0.0}, {2.0, 1.0}, {0.0, 0.0}}) {
        s.setAlpha(set);
        EXPECT_EQ(s.alpha(), got);
    }
}

}  // namespace
