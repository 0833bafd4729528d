#pragma once

namespace helpers::menuHelpers {

// Registers the handlers of all nine menu mouse-helper classes; run before any menu is built.
void registerMenuMouseHelpers();

}  // namespace helpers::menuHelpers
