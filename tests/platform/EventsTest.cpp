// Listener registration and dispatch: the duplicate rule, order, removal, stops, and the path of
// an event through the display list.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

using namespace platform;

namespace {

// Shared log that every handler appends to; SetUp and fire clear it so that calls from one test or
// one event do not leak into the next comparison.
std::vector<std::string> calls;

// Free functions give the dispatcher a plain function pointer, and its identity is what lets a
// second registration of the same function be recognised.
void staticHandler(Event&) { calls.push_back("static"); }
void otherStaticHandler(Event&) { calls.push_back("other"); }

// Two instances with the same members let the tests tell "same member on another object" apart
// from "same object twice"; the name shows which one ran.
struct Handlers {
    std::string name;
    void onEvent(Event&) { calls.push_back(name); }
    void onOther(Event&) { calls.push_back(name + ".other"); }
};

class EventsTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    // Clears the log, sends one fresh event of the given type and returns how many handlers ran.
    // After the same listener is registered twice, a result of 1 shows the duplicate was ignored.
    int fire(EventDispatcher& d, const std::string& type = "ping") {
        calls.clear();
        // A new Event on each call, so no stop flag or phase from an earlier dispatch can carry
        // over.
        Event e(type);
        d.dispatchEvent(e);
        return static_cast<int>(calls.size());
    }
};

// --- the duplicate rule -------------------------------------------------------------------

struct DuplicateCase {
    const char* name;
    // A captureless lambda converts to this plain function pointer, which is what lets every case
    // sit in a constant table.
    void (*registerTwice)(EventDispatcher&, Handlers&, Handlers&);
    // The number of log entries expected for each dispatched "ping".
    int callsPerEvent;
};

// Identity is the event type plus either the function or the object and member pointer. Equal
// identities give one call per event, and each distinct identity gives its own call.
const DuplicateCase duplicateCases[] = {
    {"same static function twice",
     [](EventDispatcher& d, Handlers&, Handlers&) {
         d.addEventListener("ping", &staticHandler);
         d.addEventListener("ping", &staticHandler);
     },
     1},
    {"same static function three times (one per game started)",
     [](EventDispatcher& d, Handlers&, Handlers&) {
         // Three registrations of the same function still give a single call per event.
         for (int i = 0; i < 3; ++i) d.addEventListener("ping", &staticHandler);
     },
     1},
    {"two different static functions",
     [](EventDispatcher& d, Handlers&, Handlers&) {
         d.addEventListener("ping", &staticHandler);
         d.addEventListener("ping", &otherStaticHandler);
     },
     2},
    {"same object and member twice",
     [](EventDispatcher& d, Handlers& a, Handlers&) {
         d.addEventListener("ping", &a, &Handlers::onEvent);
         d.addEventListener("ping", &a, &Handlers::onEvent);
     },
     1},
    {"same member on two objects",
     [](EventDispatcher& d, Handlers& a, Handlers& b) {
         d.addEventListener("ping", &a, &Handlers::onEvent);
         d.addEventListener("ping", &b, &Handlers::onEvent);
     },
     2},
    {"two members of one object",
     [](EventDispatcher& d, Handlers& a, Handlers&) {
         d.addEventListener("ping", &a, &Handlers::onEvent);
         d.addEventListener("ping", &a, &Handlers::onOther);
     },
     2},
    {"lambdas have no identity: each one counts",
     [](EventDispatcher& d, Handlers&, Handlers&) {
         // Each lambda passed to addListener is a separate registration that nothing compares, so
         // two loop iterations give two calls even though the source text is the same.
         for (int i = 0; i < 2; ++i) d.addListener("ping", [](Event&) { calls.push_back("lambda"); });
     },
     2},
    {"same function for another type does not count for this one",
     [](EventDispatcher& d, Handlers&, Handlers&) {
         // The earlier "pong" registration must not make this "ping" one count as a duplicate;
         // fire sends only "ping".
         d.addEventListener("pong", &staticHandler);
         d.addEventListener("ping", &staticHandler);
     },
     1},
};

TEST_F(EventsTest, ASecondRegistrationOfTheSameListenerIsIgnored) {
    for (const auto& c : duplicateCases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh dispatcher and fresh handlers, so registrations never carry from
        // one case to the next.
        EventDispatcher d;
        Handlers a{"a"}, b{"b"};
        c.registerTwice(d, a, b);
        EXPECT_EQ(fire(d), c.callsPerEvent);
        // A second dispatch checks that the ignored duplicate did not leave a hidden entry that
        // appears later.
        EXPECT_EQ(fire(d), c.callsPerEvent) << "the same on the next event";
    }
}

TEST_F(EventsTest, AnotherCaptureFlagIsASeparateRegistration) {
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    // The same function is registered for the same type with capture true, then false, then true.
    // The third registration duplicates the first; the second is distinct.
    parent->addEventListener("ping", &staticHandler, true);
    parent->addEventListener("ping", &staticHandler, false);
    parent->addEventListener("ping", &staticHandler, true);

    // The second argument makes the event bubble, so the parent is visited once on the way down
    // and once on the way up.
    Event bubbling("ping", true);
    child->dispatchEvent(bubbling);
    // Two calls: the capture registration runs on the way down and the non-capture one on the way
    // up. If the flag were not part of identity, the duplicate rule would leave only one call.
    EXPECT_EQ(calls, (std::vector<std::string>{"static", "static"})) << "once capturing, once bubbling";

    calls.clear();
    // Removal matches on the capture flag as well, so only the bubbling registration goes.
    parent->removeEventListener("ping", &staticHandler, false);
    Event again("ping", true);
    child->dispatchEvent(again);
    EXPECT_EQ(calls, (std::vector<std::string>{"static"})) << "the capture registration is still there";
}

// --- order ----------------------------------------------------------------------------------

TEST_F(EventsTest, ListenersRunByPriorityThenInRegistrationOrder) {
    EventDispatcher d;
    Handlers a{"a"}, b{"b"}, c{"c"}, hi{"hi"}, lo{"lo"};
    d.addEventListener("ping", &a, &Handlers::onEvent);
    // The fifth argument is a priority. The test expects -1 to run after the three entries
    // registered without one, and 5 to run before them.
    d.addEventListener("ping", &lo, &Handlers::onEvent, false, -1);
    d.addEventListener("ping", &b, &Handlers::onEvent);
    d.addEventListener("ping", &hi, &Handlers::onEvent, false, 5);
    d.addEventListener("ping", &c, &Handlers::onEvent);
    fire(d);
    // Priority decides first; among equal priorities, entries run in the order they were added.
    EXPECT_EQ(calls, (std::vector<std::string>{"hi", "a", "b", "c", "lo"}));
}

TEST_F(EventsTest, ADuplicateKeepsTheFirstPlaceAndPriority) {
    EventDispatcher d;
    Handlers a{"a"}, b{"b"};
    d.addEventListener("ping", &a, &Handlers::onEvent);
    d.addEventListener("ping", &b, &Handlers::onEvent);
    // The repeat with priority 10 is ignored as a whole, so a keeps its first place and priority
    // and does not move ahead of b.
    d.addEventListener("ping", &a, &Handlers::onEvent, false, 10);
    fire(d);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

// --- removal --------------------------------------------------------------------------------

TEST_F(EventsTest, RemovingAnUnknownListenerDoesNothing) {
    EventDispatcher d;
    Handlers a{"a"}, stranger{"stranger"};
    d.addEventListener("ping", &a, &Handlers::onEvent);
    d.addEventListener("ping", &staticHandler);

    // Each removal below differs from a real registration in exactly one part: function, object,
    // member, type or capture flag, or it uses a handle this dispatcher never returned.
    d.removeEventListener("ping", &otherStaticHandler);
    d.removeEventListener("ping", &stranger, &Handlers::onEvent);
    d.removeEventListener("ping", &a, &Handlers::onOther);
    d.removeEventListener("pong", &staticHandler);
    d.removeEventListener("ping", &staticHandler, true);
    // Handles this dispatcher never issued; the test expects removal with them to change nothing.
    d.removeListener(12345);
    d.removeListener(0);

    fire(d);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "static"}));
}

TEST_F(EventsTest, RemovalTakesOnlyTheMatchingRegistration) {
    EventDispatcher d;
    Handlers a{"a"};
    d.addEventListener("ping", &a, &Handlers::onEvent);
    d.addEventListener("ping", &staticHandler);
    d.addEventListener("pong", &staticHandler);
    d.removeEventListener("ping", &staticHandler);
    // Removing the "ping" entry leaves the same function still registered for "pong".
    EXPECT_TRUE(d.hasEventListener("pong"));
    fire(d);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    d.removeEventListener("ping", &a, &Handlers::onEvent);
    // Once its last registration is gone, hasEventListener reports nothing for "ping".
    EXPECT_FALSE(d.hasEventListener("ping"));
}

TEST_F(EventsTest, AHandleFromAnotherObjectRemovesNothingHere) {
    EventDispatcher one, two;
    // The handle was returned by `one`. The test expects `two` to keep its own listener when given
    // it, and `one` to drop its listener.
    const auto handle = one.addListener("ping", [](Event&) { calls.push_back("one"); });
    two.addListener("ping", [](Event&) { calls.push_back("two"); });
    two.removeListener(handle);
    EXPECT_EQ(fire(two), 1);
    one.removeListener(handle);
    EXPECT_EQ(fire(one), 0);
}

TEST_F(EventsTest, AListenerMayRemoveItselfWhileItRuns) {
    EventDispatcher d;
    // self is captured by reference and assigned after addListener returns, so the lambda sees the
    // real handle by the time it runs.
    std::size_t self = 0;
    self = d.addListener("ping", [&](Event&) {
        calls.push_back("once");
        // Removing itself during its own call must not disturb the current pass: "after" still
        // runs this time.
        d.removeListener(self);
    });
    d.addListener("ping", [](Event&) { calls.push_back("after"); });
    fire(d);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "after"}));
    fire(d);
    // On the next event only "after" runs, so the self-removal did take effect.
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
}

TEST_F(EventsTest, AListenerAddedDuringADispatchWaitsForTheNextEvent) {
    EventDispatcher d;
    d.addListener("ping", [&](Event&) {
        calls.push_back("first");
        // Added during a dispatch, so the test expects the running pass to leave it out and the
        // next event to include it.
        d.addEventListener("ping", &staticHandler);
    });
    fire(d);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    fire(d);
    // fire clears the log first, so both entries here come from the second event alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "static"}));
}

TEST_F(EventsTest, AListenerRemovedByAnEarlierOneDoesNotRun) {
    EventDispatcher d;
    Handlers later{"later"};
    // Registered before `later`, so it runs first and removes `later` before its turn.
    d.addListener("ping", [&](Event&) {
        calls.push_back("first");
        d.removeEventListener("ping", &later, &Handlers::onEvent);
    });
    d.addEventListener("ping", &later, &Handlers::onEvent);
    fire(d);
    // Only "first" runs: a removal during a dispatch does apply to entries not yet called in the
    // same pass, unlike an addition.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(EventsTest, ADispatcherDestroyedByItsOwnListenerRunsNoMoreListeners) {
    auto d = std::make_unique<EventDispatcher>();
    d->addListener("ping", [&](Event&) {
        calls.push_back("drops it");
        // This destroys the dispatcher that is running this very listener; the test expects
        // dispatchEvent to return without calling the second listener.
        d.reset();
    });
    d->addListener("ping", [](Event&) { calls.push_back("must not run"); });
    Event e("ping");
    // d is dereferenced before the call starts, so the call runs on an object that is destroyed
    // partway through.
    d->dispatchEvent(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"drops it"}));
}

// --- stops ----------------------------------------------------------------------------------

// A three-level path: stage > main > button, two listeners on each, a bubbling event at button.
class EventsPathTest : public ::testing::Test {
protected:
    // Fixture tree stage > main > button, built in SetUp. The stop test builds its own tree for
    // each case.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 600);
    std::shared_ptr<Sprite> main = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
    // Labels of the listeners, in the order they ran.
    std::vector<std::string> log;

    void SetUp() override {
        main->setName("main");
        button->setName("button");
        stage->addChild(main);
        main->addChild(button);
    }
    // Registers a "ping" listener that logs the label and then runs the optional extra action
    // (stop, throw or change the tree). It returns the handle so a test can remove the listener
    // later.
    std::size_t listen(DisplayObject& on, const std::string& label, std::function<void(Event&)> also = {},
                       bool capture = false) {
        return on.addListener(
            "ping",
            [this, label, also](Event& e) {
                log.push_back(label);
                if (also) also(e);
            },
            capture);
    }
};

struct StopCase {
    const char* name;
    bool immediate;
    std::vector<std::string> expected;
};

TEST_F(EventsPathTest, StopsEndTheEventWhereTheContractSays) {
    const StopCase cases[] = {
        {"stopPropagation: the rest of main runs, nothing further", false, {"button1", "button2", "main1", "main2"}},
        {"stopImmediatePropagation: not even main's second listener", true, {"button1", "button2", "main1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // A fresh tree per case, so listeners from the first case do not run in the second.
        auto top = std::make_shared<Stage>(800, 600);
        auto middle = std::make_shared<Sprite>();
        auto target = std::make_shared<Sprite>();
        top->addChild(middle);
        middle->addChild(target);
        listen(*target, "button1");
        listen(*target, "button2");
        // main1 stops the event. With stopPropagation, main2 still runs because it is on the same
        // object; with stopImmediatePropagation it does not. stage1 runs in neither case.
        listen(*middle, "main1", [&](Event& e) { c.immediate ? e.stopImmediatePropagation() : e.stopPropagation(); });
        listen(*middle, "main2");
        listen(*top, "stage1");
        Event e("ping", true);
        target->dispatchEvent(e);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(EventsPathTest, CaptureRunsDownTheTargetThenBubblesUp) {
    std::vector<std::pair<std::string, EventPhase>> seen;
    const auto record = [&](const std::string& who) {
        return [&seen, who](Event& e) { seen.emplace_back(who, e.eventPhase()); };
    };
    // Capture listeners are registered on all three levels, and plain listeners on all three as
    // well.
    stage->addListener("ping", record("stage capture"), true);
    main->addListener("ping", record("main capture"), true);
    // The test expects a capture listener on the target itself not to run; at the target only the
    // plain listeners run, in the AtTarget phase.
    button->addListener("ping", record("button capture"), true);  // not at the target
    button->addListener("ping", record("button"));
    main->addListener("ping", record("main"));
    stage->addListener("ping", record("stage"));

    Event e("ping", true);
    button->dispatchEvent(e);
    const std::vector<std::pair<std::string, EventPhase>> expected = {
        {"stage capture", EventPhase::Capturing}, {"main capture", EventPhase::Capturing},
        {"button", EventPhase::AtTarget},         {"main", EventPhase::Bubbling},
        {"stage", EventPhase::Bubbling},
    };
    // Capturing runs from the top down to just above the target, then AtTarget, then Bubbling goes
    // up in reverse order.
    EXPECT_EQ(seen, expected);
}

TEST_F(EventsPathTest, AnEventThatDoesNotBubbleStopsAtItsTarget) {
    listen(*button, "button");
    listen(*main, "main");
    listen(*stage, "stage capture", {}, true);
    Event e("ping", false);
    button->dispatchEvent(e);
    // Without bubbling, the capture phase from the stage still runs and the target is reached, but
    // main's plain listener is skipped.
    EXPECT_EQ(log, (std::vector<std::string>{"stage capture", "button"}));
}

TEST_F(EventsPathTest, TargetIsWhereTheEventWasSentAndCurrentTargetWhoListens) {
    std::vector<std::pair<EventDispatcher*, EventDispatcher*>> seen;
    // The same kind of listener is added to all three levels through EventDispatcher pointers, and
    // each records target and currentTarget as it runs.
    for (EventDispatcher* d : {static_cast<EventDispatcher*>(button.get()), static_cast<EventDispatcher*>(main.get()),
                               static_cast<EventDispatcher*>(stage.get())})
        d->addListener("ping", [&](Event& e) { seen.emplace_back(e.target(), e.currentTarget()); });
    Event e("ping", true);
    button->dispatchEvent(e);
    ASSERT_EQ(seen.size(), 3u);
    // target stays the button at every level, while currentTarget follows whoever is listening.
    for (const auto& [target, current] : seen) EXPECT_EQ(target, button.get());
    EXPECT_EQ(seen[0].second, button.get());
    EXPECT_EQ(seen[1].second, main.get());
    EXPECT_EQ(seen[2].second, stage.get());
    // targetAs gives the target as a Sprite pointer, equal to the button.
    EXPECT_EQ(e.targetAs<Sprite>(), button.get());
    EXPECT_EQ(e.currentTarget(), nullptr) << "nobody is current once the dispatch is over";
}

TEST_F(EventsPathTest, ClearingTheScreenDuringTheEventDoesNotStopItReachingTheStage) {
    // As when Main's key listener swaps the screen while the focused button is the target: the
    // button leaves the list (and its last reference goes) but the event goes on up.
    std::weak_ptr<Sprite> watch = button;
    // Main's listener empties main and drops the fixture's own reference, so the display list was
    // the button's last owner.
    listen(*main, "main clears the screen", [&](Event&) {
        while (main->numChildren() > 0) main->removeChildAt(0);
        button.reset();
    });
    listen(*stage, "stage", [](Event& e) {
        // The stage listener still reads the target's name, so the dispatch must keep its target
        // alive until it ends.
        EXPECT_EQ(e.targetAs<Sprite>()->name(), "button") << "the target is still there to be read";
    });
    Event e("ping", true);
    Sprite* target = button.get();  // nothing but the display list holds it now
    target->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"main clears the screen", "stage"}));
    // watch expires only after dispatchEvent returns, so the dispatch held the last reference
    // until then.
    EXPECT_TRUE(watch.expired()) << "released once the dispatch is over";
}

TEST_F(EventsPathTest, ThePathIsFixedWhenTheDispatchStarts) {
    auto elsewhere = std::make_shared<Sprite>();
    stage->addChild(elsewhere);
    // The button moves itself under `elsewhere` during its own listener. The path stage > main >
    // button was fixed when the dispatch began, so main still gets the event and `elsewhere` does
    // not.
    listen(*button, "button moves itself", [&](Event&) { elsewhere->addChild(button); });
    listen(*main, "main");
    listen(*elsewhere, "elsewhere");
    Event e("ping", true);
    button->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"button moves itself", "main"}));
}

TEST_F(EventsPathTest, AnExceptionFromAListenerLeavesTheDispatch) {
    const auto thrower = listen(*button, "throws", [](Event&) { throw std::runtime_error("boom"); });
    listen(*main, "main");
    Event e("ping", true);
    // The exception passes out of dispatchEvent unchanged, and main's listener never runs.
    EXPECT_THROW(button->dispatchEvent(e), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"throws"}));

    // Nothing is left half-done: without the thrower the next event goes its whole way.
    log.clear();
    // With the thrower removed, a new event bubbles all the way, so the interrupted dispatch did
    // not block the next one.
    button->removeListener(thrower);
    Event next("ping", true);
    button->dispatchEvent(next);
    EXPECT_EQ(log, (std::vector<std::string>{"main"}));
}

TEST_F(EventsPathTest, AnEventCanBeSentAgainAfterAStop) {
    listen(*button, "button", [](Event& e) { e.stopImmediatePropagation(); });
    listen(*main, "main");
    Event e("ping", true);
    // The button stops the event at once, and the same Event object is then sent from main.
    button->dispatchEvent(e);
    main->dispatchEvent(e);
    // The stop from the first dispatch must be cleared when the second one starts; otherwise
    // main's listener would not run.
    EXPECT_EQ(log, (std::vector<std::string>{"button", "main"})) << "each dispatch starts unstopped";
}

}  // namespace

// --- member listeners of display objects go with their object -------------------------------

namespace {

// A display object listening with one of its members, which reads the object's own data (so a
// call after the object is gone is a use after free, not a harmless call).
struct Listening : Sprite {
    // tag lives in the object, and onResize reads it, so every call touches the object's memory.
    explicit Listening(std::string n) : tag(std::move(n)) {}
    std::string tag;
    void onResize(Event&) { calls.push_back(tag); }
};

TEST_F(EventsTest, AMemberListenerGoesWithItsObject) {
    EventDispatcher stage;
    auto gone = std::make_unique<Listening>("gone");
    auto staying = std::make_unique<Listening>("staying");
    // Member listeners of display objects; the test expects each entry to go when its object is
    // destroyed, with no removeEventListener call.
    stage.addEventListener(Event::RESIZE, gone.get(), &Listening::onResize);
    stage.addEventListener(Event::RESIZE, staying.get(), &Listening::onResize);
    gone.reset();  // never removed its listener

    // Only staying's entry remains, so one call.
    EXPECT_EQ(fire(stage, Event::RESIZE), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"staying"}));
    staying.reset();
    EXPECT_EQ(fire(stage, Event::RESIZE), 0);
    // With both objects gone, no RESIZE listener is left at all.
    EXPECT_FALSE(stage.hasEventListener(Event::RESIZE));
}

TEST_F(EventsTest, AnObjectGoneDuringADispatchIsNotCalledByIt) {
    EventDispatcher stage;
    auto later = std::make_unique<Listening>("later");
    // This lambda runs first and destroys `later`; the member listener that comes next in the same
    // pass must be skipped.
    stage.addListener(Event::RESIZE, [&](Event&) { later.reset(); });
    stage.addEventListener(Event::RESIZE, later.get(), &Listening::onResize);
    EXPECT_EQ(fire(stage, Event::RESIZE), 0);
}

TEST_F(EventsTest, AnObjectWhereAGoneOneLivedRegistersAfresh) {
    // The same address, the same member: the entry of the gone object is no duplicate of it.
    EventDispatcher stage;
    // Raw aligned storage lets the second object be built at exactly the first one's address, so
    // object pointer and member pointer both match the old entry.
    alignas(Listening) unsigned char place[sizeof(Listening)];
    auto* first = new (place) Listening("first");
    stage.addEventListener(Event::RESIZE, first, &Listening::onResize);
    // The explicit destructor ends first's lifetime; the test expects the dispatcher to drop its
    // entry at that point.
    first->~Listening();
    auto* second = new (place) Listening("second");
    // If the old entry still counted, the duplicate rule would ignore this registration and no
    // call would be made.
    stage.addEventListener(Event::RESIZE, second, &Listening::onResize);
    EXPECT_EQ(fire(stage, Event::RESIZE), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    // An object built with placement new is never destroyed automatically, so its destructor is
    // called by hand; the storage itself is on the stack.
    second->~Listening();
}

}  // namespace
