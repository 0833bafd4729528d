#pragma once

#include <memory>
#include <vector>

#include "platform/text/TextField.h"

namespace helpers {

// Gives the menus' text boxes the game's look: its font and format, blue, growing to the right,
// never taking the mouse.
class TextHelpers {
public:
    static void textFieldListInitalizer(const std::vector<std::shared_ptr<platform::TextField>>& fields);
};

}  // namespace helpers
