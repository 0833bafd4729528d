#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/geom/Rectangle.h"

namespace assettest {

// A picture the game can ask for, worked out from the game's tables the way the game does.
struct ExpectedPicture {
    int artRes;
    std::string folder;
    std::string file;
    std::string id;
};

// Every picture id of one art resolution: the catalogue's lists and the files loaded directly.
std::vector<ExpectedPicture> expectedPictures(int artRes);
// Every sound id with the kind the manifest should give it.
struct ExpectedSound {
    std::string id;
    std::string type;
};
std::vector<ExpectedSound> expectedSounds();

// A decoded picture as RGBA bytes.
struct Pixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    struct Rgba {
        int r, g, b, a;
    };
    Rgba at(int x, int y) const;
};
// Loads a PNG through SDL_image; empty (width 0) when it cannot be decoded.
Pixels loadPixels(const std::string& path);

// Colour distance (sum of channel differences).
int difference(const Pixels::Rgba& a, const Pixels::Rgba& b);

constexpr int kArtResolutions = 3;

}  // namespace assettest
