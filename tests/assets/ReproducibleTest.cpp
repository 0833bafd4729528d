// The asset tool runs its jobs on several threads; the set it writes must not depend on how
// many, so that every build on every machine ships the same bytes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace assettest {
namespace {

namespace fs = std::filesystem;

// Runs the asset tool with the given arguments; its exit status, or -1 when it did not exit.
int runTool(const std::string& args, const fs::path& log) {
    const std::string command = std::string("'") + MEWSTERRA_ASSET_TOOL + "' " + args + " >'" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every regular file under root, by its path relative to root, with its bytes.
std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = contents(entry.path());
    }
    return files;
}

class assetGeneration : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch = fs::temp_directory_path() / ("mewsterra-asset-tool-" + std::to_string(getpid()));
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        sets.clear();
    }
    static void TearDownTestSuite() {
        sets.clear();
        fs::remove_all(scratch);
    }

    // The set written by the given number of threads, generated once per run of the suite.
    static const std::map<std::string, std::string>& generated(int threads) {
        const auto found = sets.find(threads);
        if (found != sets.end()) return found->second;
        const fs::path out = scratch / ("threads-" + std::to_string(threads));
        const fs::path log = scratch / ("threads-" + std::to_string(threads) + ".log");
        const int status = runTool(
            "--threads " + std::to_string(threads) + " '" + out.string() + "' '" + MEWSTERRA_FONT_SOURCE + "'", log);
        EXPECT_EQ(status, 0) << contents(log);
        return sets[threads] = fs::exists(out) ? tree(out) : std::map<std::string, std::string>{};
    }

    // The names of the files that differ between two sets, or are in one only.
    static std::vector<std::string> differences(const std::map<std::string, std::string>& a,
                                                const std::map<std::string, std::string>& b) {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : a) {
            const auto other = b.find(name);
            if (other == b.end() || other->second != bytes) names.push_back(name);
        }
        for (const auto& [name, bytes] : b) {
            if (a.find(name) == a.end()) names.push_back(name);
        }
        return names;
    }

    static std::string listed(const std::vector<std::string>& names) {
        std::ostringstream out;
        for (const auto& n : names) out << "\n  " << n;
        return out.str();
    }

    static inline fs::path scratch;
    static inline std::map<int, std::map<std::string, std::string>> sets;
};

TEST_F(assetGeneration, writesTheSameBytesOnOneThreadAsOnMoreThreadsThanCores) {
    const auto& one = generated(1);
    // More threads than a CI machine has cores, so the jobs interleave differently.
    const auto& many = generated(12);
    // The whole set: manifest, font, and pictures and sounds in every folder.
    ASSERT_GT(one.size(), 100u);
    ASSERT_EQ(one.count("manifest"), 1u);
    EXPECT_EQ(differences(one, many), std::vector<std::string>{}) << listed(differences(one, many));
}

TEST_F(assetGeneration, theBuildShipsTheSameBytesAsOneThreadWrites) {
    // The build generated the set beside the game (the working directory) on its default
    // number of threads; every file of the set must be there with the same bytes.
    const auto& one = generated(1);
    ASSERT_GT(one.size(), 100u);
    std::vector<std::string> different;
    for (const auto& [name, bytes] : one) {
        if (!fs::is_regular_file(name) || contents(name) != bytes) different.push_back(name);
    }
    EXPECT_EQ(different, std::vector<std::string>{}) << listed(different);
}

TEST_F(assetGeneration, refusesAThreadCountThatIsNotFromOneToSixtyFour) {
    for (const std::string bad : {"0", "65", "100", "-1", "two", "3x", "''"}) {
        const fs::path out = scratch / "refused";
        const int status =
            runTool("--threads " + bad + " '" + out.string() + "' '" + MEWSTERRA_FONT_SOURCE + "'", scratch / "log");
        EXPECT_EQ(status, 2) << bad << ": " << contents(scratch / "log");
        EXPECT_FALSE(fs::exists(out)) << bad;
    }
}

}  // namespace
}  // namespace assettest
