#pragma once

namespace helpers::roomHelpers {

// Registers the three handlers of every room's mouse-helper class by name.
void registerRoomMouseHelpers();

}  // namespace helpers::roomHelpers
