#include "platform/app/Preloader.h"

namespace platform {

// There is nothing to preload: starting only arms the completion, which the loop fires.
void Preloader::start(const AppConfig&) { started_ = true; }

void Preloader::update() {
    if (!started_ || complete_) return;
    complete_ = true;  // before the listeners: one that throws or re-enters must not fire it again
    onComplete.dispatch();
}

}  // namespace platform
