/*
 * Answers random draws and shuffle seeds from two separate states: a replaceable callback with
 * rand() behind it, and an optional generator with the system device behind it. Both live in
 * function-local statics, created on first use. SeedRandom sets rand() and the generator but
 * leaves an installed callback in charge of GameRand.
 */
#include "state/random.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "engine/app/clock.h"

namespace {

RandomSource& Source() {
    static RandomSource source;
    return source;
}

std::unique_ptr<std::mt19937>& SeedSequence() {
    static std::unique_ptr<std::mt19937> sequence;
    return sequence;
}

}  // namespace

int GameRand(int n) {
    // Returning before the draw avoids % 0 and leaves the sequence of draws unmoved.
    if (n <= 0) return 0;
    if (Source()) return Source()(n);
    return std::rand() % n;
}

void SetRandomSource(RandomSource source) {
    Source() = std::move(source);
}

void SeedRandom(uint32_t seed) {
    SeedRandom(seed, seed);
}

void SeedRandom(uint32_t seed, uint32_t shuffleSeed) {
    std::srand(seed);
    SeedSequence().reset(new std::mt19937(shuffleSeed));
}

void ResetRandom() {
    Source() = nullptr;
    SeedSequence().reset();
}

uint32_t ShuffleSeed() {
    if (SeedSequence()) return static_cast<uint32_t>((*SeedSequence())());
    uint32_t seed = 0;
    std::FILE* device = std::fopen("/dev/urandom", "rb");
    if (device != nullptr) {
        size_t got = std::fread(&seed, sizeof seed, 1, device);
        std::fclose(device);
        if (got == 1) return seed;
    }
    // Without the device the plan still changes from run to run.
    return static_cast<uint32_t>(engine::WallClockMicros());
}
