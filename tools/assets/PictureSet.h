#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assets/Canvas.h"

namespace assets {

// One picture file of a resolution set: its asset id, its size in pixels, whether it is
// opaque (full backgrounds) or has transparent parts (everything laid over other art),
// and how it is drawn.
struct Picture {
    std::string id;
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::function<void(Canvas&)> draw;
};

// Every picture the game can ask for at one art resolution (0 low, 1 med, 2 high), in the
// order the catalogue loads them, then the button-folder files loaded directly.
std::vector<Picture> picturesOfSet(int artRes);

// Draws one picture of the set and writes it under outDir.
void writePicture(int artRes, const Picture& picture, const Font& font, const std::filesystem::path& outDir);

}  // namespace assets
