/*
 * Runs the game inside a catch-all that turns any thrown value into a report and -1, and registers
 * the room and menu mouse handler classes.
 */
#include "core/ProgramEntry.h"

#include <exception>

#include "menus/helpers/menuHelpers/RegisterMenuMouseHelpers.h"
#include "platform/Error.h"
#include "rooms/helpers/roomHelpers/RegisterRoomMouseHelpers.h"

int runProgram(const std::function<void()>& game,
               const std::function<void(const std::string& caption, const std::string& text)>& report) {
    try {
        game();
        // Only reached when the platform's exit returned instead of ending the process.
        return 0;
    } catch (...) {
        report("Error", platform::describe(std::current_exception()));
        return -1;
    }
}

// Runs inside runProgram's catch-all before ApplicationMain::main, so a failure while registering
// is reported too.
void registerClasses() {
    helpers::roomHelpers::registerRoomMouseHelpers();
    helpers::menuHelpers::registerMenuMouseHelpers();
}
