/*
 * Random's static methods share one generator, made on first use and shared by the whole process.
 * random() seeds it from the clock and process id on its first call unless seed() came first, then
 * turns the next 64-bit output into a double. Calling seed() before random() makes the sequence
 * repeatable.
 */
#include "platform/sys/Random.h"

#include <unistd.h>

#include <chrono>

namespace platform {

namespace {

// xoshiro256** seeded through splitmix64, so any 64-bit seed gives a well-mixed state.
struct Generator {
    std::uint64_t s[4] = {0, 0, 0, 0};
    bool seeded = false;

    static std::uint64_t splitmix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // k must lie in 1..63 for both shifts to be defined; only 7 and 45 are passed here.
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    // value advances once per word, so each of the four words is mixed from a different input.
    void seed(std::uint64_t value) {
        for (auto& word : s) word = splitmix(value);
        seeded = true;
    }
    std::uint64_t next() {
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

Generator& generator() {
    static Generator g;
    return g;
}

}  // namespace

double Random::random() {
    Generator& g = generator();
    if (!g.seeded) seedFromClockAndPid();
    // The top 53 bits scaled by 2^-53: at most 1 - 2^-53, never 1.
    return static_cast<double>(g.next() >> 11) * 0x1.0p-53;
}

void Random::seed(std::uint64_t value) { generator().seed(value); }

void Random::seedFromClockAndPid() {
    auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    auto pid = static_cast<std::uint64_t>(::getpid());
    // The pid is shifted and multiplied so that it changes high bits as well as low ones, not only
    // those the clock varies.
    generator().seed(now ^ (pid << 32) ^ (pid * 0x9E3779B97F4A7C15ull));
}

}  // namespace platform
