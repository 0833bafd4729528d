// mewsterra_assets: draws every picture of the three resolution sets, synthesises every
// sound, copies the game font and writes the manifest, all from the game's own tables.
//
//   mewsterra_assets <output folder> <font file>

#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "core/globals/MiscGlobals.h"
#include "tools/assets/Manifest.h"
#include "tools/assets/PictureSet.h"
#include "tools/assets/SoundSet.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <output folder> <font file>\n";
        return 2;
    }
    const fs::path outDir = argv[1];
    const fs::path fontSource = argv[2];
    const auto started = std::chrono::steady_clock::now();

    try {
        fs::create_directories(outDir);
        const fs::path fontTarget = outDir / globals::MiscGlobals::fontPathAndName;
        fs::create_directories(fontTarget.parent_path());
        fs::copy_file(fontSource, fontTarget, fs::copy_options::overwrite_existing);

        const int sets = int(globals::ArtGlobals::texturePathList.size());
        std::vector<std::vector<assets::Picture>> pictures;
        for (int r = 0; r < sets; ++r) pictures.push_back(assets::picturesOfSet(r));
        const auto sounds = assets::soundJobs();

        std::vector<assets::ManifestEntry> manifest;
        for (const auto& set : pictures) {
            for (const auto& p : set) manifest.push_back({p.id, "IMAGE"});
        }
        for (const auto& s : sounds) manifest.push_back({s.id, s.music ? "MUSIC" : "SOUND"});

        // The three sets and the sounds are independent: one thread each. Cairo draws text
        // with the one shared font face under its own lock.
        {
            const assets::Font font(fontTarget);
            std::vector<std::exception_ptr> errors(sets + 1);
            std::vector<std::thread> workers;
            for (int r = 0; r < sets; ++r) {
                workers.emplace_back([&, r] {
                    try {
                        assets::writePictureSet(r, pictures[r], font, outDir);
                    } catch (...) {
                        errors[r] = std::current_exception();
                    }
                });
            }
            workers.emplace_back([&] {
                try {
                    assets::writeSounds(sounds, outDir);
                } catch (...) {
                    errors[sets] = std::current_exception();
                }
            });
            for (auto& w : workers) w.join();
            for (const auto& e : errors) {
                if (e) std::rethrow_exception(e);
            }
        }

        assets::writeManifest(manifest, outDir / "manifest");
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "mewsterra_assets: " << manifest.size() << " assets written to " << outDir.string() << " in "
                  << seconds << " s\n";
    } catch (const std::exception& e) {
        std::cerr << "mewsterra_assets: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
