#pragma once
// The game's two sources of chance. Every rule draws through GameRand, which is
// rand() % n in play and can be scripted by tests; the weekly mini-event shuffle seeds its
// own generator from ShuffleSeed, which reads "/dev/urandom" unless the player asked for a
// reproducible run.
#include <cstdint>
#include <functional>

// A draw in 0 .. n-1 (0 when n is not positive).
int GameRand(int n);

// Replaces the draws: the source receives n and answers the draw. Empty restores rand().
using RandomSource = std::function<int(int n)>;
void SetRandomSource(RandomSource source);

// A reproducible run (--seed N): srand(N), and the shuffle seeds become a sequence derived
// from N, so every week's plan repeats with the run.
void SeedRandom(uint32_t seed);
// The same with the shuffle's sequence derived from a seed of its own (a replay).
void SeedRandom(uint32_t seed, uint32_t shuffleSeed);
// Back to "/dev/urandom" for the shuffle and rand() for the draws (tests).
void ResetRandom();

uint32_t ShuffleSeed();
