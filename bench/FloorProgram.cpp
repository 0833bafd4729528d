// The floor: the least a program can do to show the main menu the way the game does. It opens
// the same window (full screen on the desktop, resizable, "Mewsterra"), picks the picture set
// by the window's height, draws the main-menu picture alone at the game's scale and offset on
// the stage colour, presents it, and then waits for the window to close. Start-up benchmarks
// compare the game with this.
//   mewsterra_floor <folder of the generated pictures> [--frames | --startup]
// With --frames it redraws the picture 200 times after the first frame, prints the median
// cost of a frame (CPU time of the process, wall time) and ends: the floor of a frame.
// With --startup it prints the time from the renderer being ready to the first presented
// frame (decoding the picture and making its texture, then the frame) and ends.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Timing.h"

namespace {

using bench::cpuMs;
using bench::median;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mewsterra_floor ASSET_FOLDER\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Error: %s\n", SDL_GetError());
        return 255;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_Rect screen{0, 0, 1920, 1080};
    SDL_GetDisplayBounds(0, &screen);
    SDL_Window* window =
        SDL_CreateWindow("Mewsterra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.w, screen.h,
                         SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!window) return 255;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 255;
    const double readyMs = bench::wallMs();

    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_RenderSetLogicalSize(renderer, w, h);
    // The game's choice of picture set and its uniform scale, centred.
    static const int designW[] = {700, 1280, 1920}, designH[] = {500, 720, 1080};
    static const char* prefix[] = {"low_", "med_", "high_"};
    const int set = h >= 1080 ? 2 : h >= 720 ? 1 : 0;
    const double scale = std::min(double(h) / designH[set], double(w) / designW[set]);
    const std::string file = std::string(argv[1]) + "/" + prefix[set] + "menus/MainMenu.png";

    SDL_Surface* picture = IMG_Load(file.c_str());
    if (!picture) {
        std::fprintf(stderr, "Error: %s\n", IMG_GetError());
        return 255;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_Rect place{int((w - designW[set] * scale) / 2), int((h - designH[set] * scale) / 2), int(picture->w * scale),
                   int(picture->h * scale)};
    SDL_FreeSurface(picture);

    auto frame = [&] {
        SDL_SetRenderDrawColor(renderer, 0xFF, 0xBE, 0x8D, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, &place);
        SDL_RenderPresent(renderer);
    };
    if (argc > 2 && std::string(argv[2]) == "--startup") {
        const double startMs = bench::wallMs();
        frame();
        const double endMs = bench::wallMs();
        std::printf(
            "startup\trenderer ready -> first present called (decode, texture) %.2f ms\tthe first present "
            "%.2f ms\tready -> presented %.2f ms\n",
            startMs - readyMs, endMs - startMs, endMs - readyMs);
        return 0;
    }
    if (argc > 2 && std::string(argv[2]) == "--frames") {
        frame();
        std::vector<double> cpu, wall;
        for (int i = 0; i < 200; ++i) {
            double c0 = cpuMs();
            Uint64 w0 = SDL_GetPerformanceCounter();
            frame();
            cpu.push_back(cpuMs() - c0);
            wall.push_back(double(SDL_GetPerformanceCounter() - w0) * 1000.0 / double(SDL_GetPerformanceFrequency()));
        }
        std::printf("frame\tfloor: the main-menu picture alone\tmedian %.2f ms CPU (%.2f ms wall)\n", median(cpu),
                    median(wall));
        return 0;
    }

    bool running = true;
    bool draw = true;
    while (running) {
        if (draw) {
            frame();
            draw = false;
        }
        SDL_Event event;
        if (!SDL_WaitEvent(&event)) break;
        if (event.type == SDL_QUIT) running = false;
        if (event.type == SDL_WINDOWEVENT) draw = true;
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
