#pragma once

#include "platform/Signal.h"
#include "platform/app/Config.h"

namespace platform {

// Preloads nothing: it completes once, from the loop, after start(). Completion listeners run
// in the order they were attached.
class Preloader {
public:
    Signal<> onComplete;
    void start(const AppConfig& config);
    bool started() const { return started_; }
    bool complete() const { return complete_; }
    // Fires the completion if started and not yet complete (the application loop calls it).
    void update();

private:
    bool started_ = false;
    bool complete_ = false;
};

}  // namespace platform
