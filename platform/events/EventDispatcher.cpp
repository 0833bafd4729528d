#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <atomic>

namespace platform {

namespace {

// Handles are unique in the process, so a handle given to the wrong object removes nothing.
std::atomic<std::size_t> lastHandle{0};

}  // namespace

EventDispatcher::~EventDispatcher() {
    // A dispatch that is still running holds a snapshot of these entries; they must not call
    // into listeners of an object that is gone.
    for (auto& l : listeners_) l->removed = true;
}

void EventDispatcher::addEventListener(std::string_view type, Handler fn, bool useCapture, int priority) {
    if (!fn) return;
    ListenerKey key;
    static_assert(sizeof(fn) <= sizeof(key.function));
    std::memcpy(key.function.data(), &fn, sizeof(fn));
    addListenerWithKey(type, key, fn, useCapture, priority);
}

void EventDispatcher::removeEventListener(std::string_view type, Handler fn, bool useCapture) {
    if (!fn) return;
    ListenerKey key;
    std::memcpy(key.function.data(), &fn, sizeof(fn));
    removeListenerWithKey(type, key, useCapture);
}

std::size_t EventDispatcher::addListener(std::string_view type, std::function<void(Event&)> fn, bool useCapture,
                                         int priority) {
    if (!fn) return 0;
    ListenerKey key;
    key.anonymous = true;
    key.handle = ++lastHandle;
    addListenerWithKey(type, key, std::move(fn), useCapture, priority);
    return key.handle;
}

void EventDispatcher::removeListener(std::size_t handle) {
    if (handle == 0) return;
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [handle](const auto& l) { return l->key.anonymous && l->key.handle == handle; });
    if (it != listeners_.end()) erase(it);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [type](const auto& l) { return l->type == type && !l->gone(); });
}

std::vector<std::string> EventDispatcher::listenerTypes() const {
    std::vector<std::string> types;
    for (const auto& l : listeners_) {
        if (!l->gone()) types.push_back(l->type);
    }
    return types;
}

void EventDispatcher::dropOrphans() {
    std::erase_if(listeners_, [](const auto& l) { return l->bound && l->owner.expired(); });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.beginDispatch(this);
    event.setCurrent(this, EventPhase::AtTarget);
    invokeListeners(event, false);
    event.setCurrent(nullptr, EventPhase::None);
    return true;
}

void EventDispatcher::invokeListeners(Event& event, bool capture) {
    dropOrphans();
    const auto matches = [&](const std::shared_ptr<Listener>& l) {
        return l->capture == capture && l->type == event.type();
    };
    const auto count = std::count_if(listeners_.begin(), listeners_.end(), matches);
    if (count == 0) return;

    // Listeners added while these run wait for the next event; the snapshot keeps the entries
    // alive even if this object goes away, and "removed" tells which may no longer run.
    std::vector<std::shared_ptr<Listener>> snapshot;
    snapshot.reserve(static_cast<std::size_t>(count));
    for (const auto& l : listeners_)
        if (matches(l)) snapshot.push_back(l);

    for (const auto& l : snapshot) {
        if (event.isImmediatePropagationStopped()) break;
        if (l->gone()) continue;
        l->fn(event);
    }
}

void EventDispatcher::addListenerWithKey(std::string_view type, ListenerKey key, std::function<void(Event&)> fn,
                                         bool capture, int priority, std::weak_ptr<const void> owner) {
    // A new object may live where a gone one lived: its entries must not count as duplicates.
    dropOrphans();
    if (!key.anonymous) {
        // The duplicate rule: the first registration keeps its place and priority.
        const bool duplicate = std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) {
            return l->capture == capture && l->key == key && l->type == type;
        });
        if (duplicate) return;
    }
    // After every listener of the same or higher priority: priority first, then registration order.
    auto pos = std::find_if(listeners_.begin(), listeners_.end(),
                            [priority](const auto& l) { return l->priority < priority; });
    const bool bound = !owner.expired();
    listeners_.insert(pos, std::make_shared<Listener>(Listener{std::string(type), capture, priority, key, std::move(fn),
                                                               false, bound, std::move(owner)}));
}

void EventDispatcher::removeListenerWithKey(std::string_view type, const ListenerKey& key, bool capture) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const auto& l) { return l->capture == capture && l->key == key && l->type == type; });
    if (it != listeners_.end()) erase(it);
}

void EventDispatcher::erase(std::vector<std::shared_ptr<Listener>>::iterator it) {
    (*it)->removed = true;
    listeners_.erase(it);
}

}  // namespace platform
