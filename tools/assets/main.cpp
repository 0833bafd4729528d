// mewsterra_assets: draws every picture of the three resolution sets, synthesises every
// sound, copies the game font and writes the manifest, all from the game's own tables.
//
//   mewsterra_assets [--threads N] <output folder> <font file>
//
// The files are the same bytes whatever the number of threads: each job draws or synthesises
// from its own table entry into its own Cairo surface, and nothing it writes depends on which
// thread ran it or when.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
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

// Runs the jobs on the given number of threads; every picture and sound is independent of
// the others. ThreadSanitizer needs tools/assets/tsan.supp here: it cannot see how the
// system's Cairo passes its pooled objects between threads.
void runAll(std::vector<Job>& jobs, unsigned workers) {
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });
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

constexpr unsigned kMaxThreads = 64;

// The thread count of --threads, or 0 when the text is not a whole number from 1 to kMaxThreads.
unsigned parseThreads(const std::string& text) {
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    const unsigned n = unsigned(std::stoul(text));
    return n <= kMaxThreads ? n : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // By default a few threads, as many as the machine has cores, within reason.
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "--threads") {
        workers = parseThreads(args[1]);
        if (workers == 0) {
            std::cerr << "mewsterra_assets: --threads takes a number from 1 to " << kMaxThreads << '\n';
            return 2;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2) {
        std::cerr << "usage: " << argv[0] << " [--threads N] <output folder> <font file>\n";
        return 2;
    }
    const fs::path outDir = args[0];
    const fs::path fontSource = args[1];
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
            // Every thread draws text with the one font face; Cairo locks the face around each use.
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
            runAll(jobs, workers);
        }

        assets::writeManifest(manifest, outDir / "manifest");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "mewsterra_assets: " << manifest.size() << " assets written to " << outDir.string() << " by "
                  << workers << (workers == 1 ? " thread" : " threads") << " in " << seconds << " s\n";
    } catch (const std::exception& e) {
        std::cerr << "mewsterra_assets: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
