#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

// Something events can be sent to. Listeners are kept per (type, capture flag), ordered by
// priority (higher first), then by registration. The same listener registered twice for the
// same type and capture flag counts once: a free or static function is identified by its
// address, a member listener by (object, member function).
class EventDispatcher {
public:
    using Handler = void (*)(Event&);

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    void addEventListener(std::string_view type, Handler fn, bool useCapture = false, int priority = 0);
    void removeEventListener(std::string_view type, Handler fn, bool useCapture = false);

    // A member listener of an object that is an EventDispatcher (every display object) is
    // bound to it: when the object goes, so does the listener (it never runs again and leaves
    // the list), even if nobody removed it. Any other object must outlive its registration.
    template <class T>
    void addEventListener(std::string_view type, T* self, void (T::*fn)(Event&), bool useCapture = false,
                          int priority = 0) {
        std::weak_ptr<const void> owner;
        if constexpr (std::is_base_of_v<EventDispatcher, T>) owner = static_cast<const EventDispatcher*>(self)->alive_;
        addListenerWithKey(
            type, keyOf(self, fn), [self, fn](Event& e) { (self->*fn)(e); }, useCapture, priority, std::move(owner));
    }
    template <class T>
    void removeEventListener(std::string_view type, T* self, void (T::*fn)(Event&), bool useCapture = false) {
        removeListenerWithKey(type, keyOf(self, fn), useCapture);
    }

    // A listener with no identity of its own (a lambda); every call adds a new one.
    // Returns a handle for removeListener.
    std::size_t addListener(std::string_view type, std::function<void(Event&)> fn, bool useCapture = false,
                            int priority = 0);
    void removeListener(std::size_t handle);

    bool hasEventListener(std::string_view type) const;
    // The type of each live listener, capture or not, in the order they are kept (priority,
    // then registration): what a check of an object's wiring reads.
    std::vector<std::string> listenerTypes() const;

    // Sends the event. On a plain dispatcher only its own listeners run (the target phase);
    // display objects send it along their path. Returns false if it was cancelled (never, here).
    virtual bool dispatchEvent(Event& event);

    // Runs this object's listeners for the event's type and the given capture flag, from a
    // snapshot taken now; stops at an immediate stop. A listener removed meanwhile (or whose
    // object was destroyed) no longer runs; one added meanwhile waits for the next event.
    // Used by dispatch along a path.
    void invokeListeners(Event& event, bool capture);

    struct ListenerKey {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> function{};
        bool anonymous = false;
        std::size_t handle = 0;
        bool operator==(const ListenerKey&) const = default;
    };

private:
    struct Listener {
        std::string type;
        bool capture;
        int priority;
        ListenerKey key;
        std::function<void(Event&)> fn;
        bool removed = false;
        bool bound = false;               // a member listener: it lives as long as its object
        std::weak_ptr<const void> owner;  // that object's lifetime token
        bool gone() const { return removed || (bound && owner.expired()); }
    };

    template <class T>
    static ListenerKey keyOf(T* self, void (T::*fn)(Event&)) {
        ListenerKey key;
        key.object = self;
        static_assert(sizeof(fn) <= sizeof(key.function));
        std::memcpy(key.function.data(), &fn, sizeof(fn));
        return key;
    }
    void addListenerWithKey(std::string_view type, ListenerKey key, std::function<void(Event&)> fn, bool capture,
                            int priority, std::weak_ptr<const void> owner = {});
    // Drops member listeners whose object is gone.
    void dropOrphans();
    void removeListenerWithKey(std::string_view type, const ListenerKey& key, bool capture);

    void erase(std::vector<std::shared_ptr<Listener>>::iterator it);

    // Kept by priority (higher first), then registration order. Shared so that a dispatch's
    // snapshot sees a removal made while it runs.
    std::vector<std::shared_ptr<Listener>> listeners_;
    // Expires with this object; member listeners of this object, wherever registered, watch it.
    std::shared_ptr<const void> alive_ = std::make_shared<const bool>(true);
};

}  // namespace platform
