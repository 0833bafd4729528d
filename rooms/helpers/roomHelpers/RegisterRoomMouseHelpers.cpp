/*
 * Registers, in one call, the mouse handlers of all eleven room helper classes. Each class
 * registers its three static handlers under its own dotted name. This gives every room's hover and
 * click handlers a name they can be looked up by.
 */
#include "rooms/helpers/roomHelpers/RegisterRoomMouseHelpers.h"

#include "rooms/helpers/roomHelpers/BasementMouseHelpers.h"
#include "rooms/helpers/roomHelpers/BathRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/BoysRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/DenMouseHelpers.h"
#include "rooms/helpers/roomHelpers/DiningRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/GirlsRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/KitchenMouseHelpers.h"
#include "rooms/helpers/roomHelpers/LivingRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/MainHallwayMouseHelpers.h"
#include "rooms/helpers/roomHelpers/MasterBedroomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/UpstairsHallwayMouseHelpers.h"

namespace helpers::roomHelpers {

// There is one registerHandlers call per room class, eleven in all. A new room needs its class's
// call added here. Without it, nothing is registered under that room's name, even though its
// helper file exists.
void registerRoomMouseHelpers() {
    BasementMouseHelpers::registerHandlers();
    MainHallwayMouseHelpers::registerHandlers();
    KitchenMouseHelpers::registerHandlers();
    DiningRoomMouseHelpers::registerHandlers();
    LivingRoomMouseHelpers::registerHandlers();
    DenMouseHelpers::registerHandlers();
    UpstairsHallwayMouseHelpers::registerHandlers();
    MasterBedroomMouseHelpers::registerHandlers();
    BathRoomMouseHelpers::registerHandlers();
    BoysRoomMouseHelpers::registerHandlers();
    GirlsRoomMouseHelpers::registerHandlers();
}

}  // namespace helpers::roomHelpers
