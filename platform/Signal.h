#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// An ordered list of callbacks: dispatch runs them in the order they were added.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    // Returns a handle for remove().
    std::size_t add(Callback callback) {
        slots_.push_back({++lastId_, std::move(callback)});
        return lastId_;
    }
    void remove(std::size_t handle) {
        std::erase_if(slots_, [handle](const Slot& s) { return s.id == handle; });
    }
    // Callbacks added during a dispatch wait for the next one.
    void dispatch(Args... args) {
        auto snapshot = slots_;
        for (auto& slot : snapshot) slot.callback(args...);
    }
    bool empty() const { return slots_.empty(); }
    std::size_t size() const { return slots_.size(); }

private:
    struct Slot {
        std::size_t id;
        Callback callback;
    };
    std::vector<Slot> slots_;
    std::size_t lastId_ = 0;
};

}  // namespace platform
