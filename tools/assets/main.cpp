// mewsterra_assets: draws every picture of the three resolution sets, synthesises every
// sound, copies the game font and writes the manifest, all from the game's own tables.
//
//   mewsterra_assets <output folder> <font file>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "core/globals/MiscGlobals.h"
#include "tools/assets/Manifest.h"
#include "tools/assets/PictureSet.h"
#include "tools/assets/SoundSet.h"

namespace fs = std::filesystem;

namespace {

// A piece of work and a rough idea of how long it takes, so the longest start first.
struct Job {
    double cost;
    std::function<void()> run;
};

// Runs the jobs on a few threads; every picture and sound is independent of the others.
void runAll(std::vector<Job>& jobs) {
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> errors(workers);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            try {
                for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i].run();
            } catch (...) {
                errors[w] = std::current_exception();
                next = jobs.size();  // the others stop at their next job
            }
        });
    }
    for (auto& t : threads) t.join();
    for (const auto& e : errors) {
        if (e) std::rethrow_exception(e);
    }
}

}  // namespace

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

        {
            // Cairo draws text with the one shared font face under its own lock.
            const assets::Font font(fontTarget);
            std::vector<Job> jobs;
            for (int r = 0; r < sets; ++r) {
                for (const auto& p : pictures[r]) {
                    jobs.push_back({double(p.width) * p.height, [&, r] { assets::writePicture(r, p, font, outDir); }});
                }
            }
            for (std::size_t i = 0; i < sounds.size(); ++i) {
                // Songs take about as long as the largest pictures; effects much less.
                jobs.push_back(
                    {sounds[i].music ? 4e6 : 2e5, [&, i] { assets::writeSound(sounds[i], std::uint32_t(i), outDir); }});
            }
            runAll(jobs);
        }

        assets::writeManifest(manifest, outDir / "manifest");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "mewsterra_assets: " << manifest.size() << " assets written to " << outDir.string() << " in "
                  << seconds << " s\n";
    } catch (const std::exception& e) {
        std::cerr << "mewsterra_assets: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
