#include "tools/assets/Rooms.h"

#include "tools/assets/Palette.h"

namespace assets {
void drawRoom(Canvas& c, int, int) { c.fill(pal::peach); }
}  // namespace assets
