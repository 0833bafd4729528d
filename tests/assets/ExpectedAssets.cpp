/*
 * Works out from the game's tables which pictures and sounds the asset tests expect, and gives the
 * tests decoded pictures to measure. expectedPictures and expectedSounds build the id lists that
 * the manifest and picture tests compare against. loadPixels turns a file into tightly packed RGBA
 * bytes, which Pixels::at indexes and difference compares.
 */
#include "tests/assets/ExpectedAssets.h"

#include <SDL_image.h>

#include <cstdlib>

#include "core/globals/ArtGlobals.h"
#include "core/globals/SoundGlobals.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/OptionsMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"

namespace assettest {

using globals::ArtGlobals;
using namespace globals::menuGlobals;

std::vector<ExpectedPicture> expectedPictures(int r) {
    std::vector<ExpectedPicture> out;
    // Each id is built by ArtGlobals::pictureId, as the game builds it. A file named by more than
    // one list is pushed once per list, so the result can hold repeats.
    auto add = [&](const std::string& folder, const std::vector<std::string>& files) {
        for (const auto& f : files) out.push_back({r, folder, f, ArtGlobals::pictureId(r, folder, f)});
    };
    add(ArtGlobals::catsDirectory, ArtGlobals::catFileNames);
    add(ArtGlobals::roomsDirectory, ArtGlobals::roomFileNames);
    add(ArtGlobals::menusDirectory, ArtGlobals::menuFileNames);
    for (const auto* list :
         {&ArtGlobals::mainButtonFileNames, &ArtGlobals::startButtonFileNames, &ArtGlobals::optionButtonFileNames,
          &ArtGlobals::hintButtonFileNames, &ArtGlobals::foundButtonFileNames, &ArtGlobals::gameOverButtonFileNames,
          &ArtGlobals::roomButtonFileNames}) {
        add(ArtGlobals::buttonsDirectory, *list);
    }
    add(ArtGlobals::catNameDirectory, ArtGlobals::catNameButtonFileNames);
    // Also adds files the game loads by name rather than through the catalogue's lists.
    add(ArtGlobals::buttonsDirectory,
        {MainMenuGlobals::quitButtonFile,
         StartMenuGlobals::startMenuButtonImageNames.at(StartMenuGlobals::checkMarkFileIndex),
         OptionsMenuGlobals::toggleableOffArtName, HintMenuGlobals::notHidingFile});
    add(ArtGlobals::buttonsDirectory, GameOverGlobals::foundNotFoundStampFileList);
    return out;
}

std::vector<ExpectedSound> expectedSounds() {
    std::vector<ExpectedSound> out;
    // Effects and cat voices are both expected as SOUND, and songs as MUSIC.
    for (const auto& id : globals::SoundGlobals::soundEffectsPathList) out.push_back({id, "SOUND"});
    for (const auto& id : globals::SoundGlobals::catSoundFilePathList) out.push_back({id, "SOUND"});
    for (const auto& id : globals::SoundGlobals::musicFilePathList) out.push_back({id, "MUSIC"});
    return out;
}

Pixels::Rgba Pixels::at(int x, int y) const {
    // Each pixel takes four bytes and rows are packed without padding. In a 10-pixel-wide picture,
    // (3, 2) starts at (2 * 10 + 3) * 4 = 92. There is no bounds check, so x and y must lie inside
    // the picture.
    const std::size_t i = (std::size_t(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Pixels loadPixels(const std::string& path) {
    Pixels p;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return p;
    // Converting to RGBA32 makes the bytes come out in R, G, B, A order whatever the file's own
    // format.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return p;
    p.width = rgba->w;
    p.height = rgba->h;
    p.rgba.resize(std::size_t(p.width) * p.height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < p.height; ++y) {
        // Copies row by row because the surface pitch may be wider than width * 4.
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
        std::copy(row, row + p.width * 4, p.rgba.begin() + std::size_t(y) * p.width * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return p;
}

int difference(const Pixels::Rgba& a, const Pixels::Rgba& b) {
    // Alpha is left out. (255, 251, 244) against (250, 250, 250) gives 5 + 1 + 6 = 12.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace assettest
