#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/helpers/MouseHelperRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/geom/Rectangle.h"

namespace helpers {

// Recipes the rooms and menus share: hit areas with their handlers, button pictures, the
// search of one hiding spot, the random draw and the room of a spot.
struct HelperFunctions {
    // An invisible-when-asked named hit area over the design rectangle, scaled and offset as the
    // screen stands now. Not added to any container.
    static std::shared_ptr<platform::Sprite> makeButton(const platform::Rectangle& rect, bool invisible,
                                                        const std::string& name);
    // Wires rollOver, rollOut and click of every non-null entry to the class's handlers, found
    // by name in the registry. An unknown class or handler wires nothing for that event. A
    // rollOut reaches the handler only while its hit area is still on screen.
    static void setButtonListners(const std::vector<std::shared_ptr<platform::Sprite>>& buttons,
                                  const MouseHelperClass& cls);
    // A new bitmap of the picture file of the current art resolution; directory "buttons/"
    // when empty. Without such a file the bitmap has no data.
    static std::shared_ptr<platform::Bitmap> getBitmapFromAssets(const std::string& name,
                                                                 const std::string& directory = "");

    // The whole search of one spot: already searched, a find, or a miss.
    static void checkHidingSpot(int spot);
    // The answer of a search (a cat index or 999) turned into a find or a miss; any other
    // number does nothing.
    static void isCatFound(int cat);
    // A uniform whole number from min to max, both included.
    static int randomNumber(int min, int max);
    // The room holding the spot; empty for a spot outside the house.
    static std::string getRoomName(int spot);
};

}  // namespace helpers
