/*
 * Checks the game's random numbers, which come from rand, from a scripted source or from a seed.
 * The choice is shared by the whole process, so the fixture resets it after each test to keep one
 * test from steering the next.
 */
#include "state/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

class RandomTest : public ::testing::Test {
  protected:
    void TearDown() override { ResetRandom(); }
};

// Reseeding with 77 replays the same sequence, which matches only if GameRand calls rand exactly
// once per draw. A range of 0 or less gives 0, avoiding a division by zero.
TEST_F(RandomTest, DrawsAreRandModuloN) {
    std::srand(77);
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(std::rand() % 6);
    std::srand(77);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GameRand(6), expected[static_cast<size_t>(i)]);
    EXPECT_EQ(GameRand(0), 0);
    EXPECT_EQ(GameRand(-4), 0);
}

TEST_F(RandomTest, ScriptedDrawsReplaceRand) {
    SetRandomSource([](int n) { return n - 1; });
    EXPECT_EQ(GameRand(4), 3);
    EXPECT_EQ(GameRand(60), 59);
    // A null source hands the draws back to rand.
    SetRandomSource(nullptr);
    std::srand(5);
    int draw = std::rand() % 10;
    std::srand(5);
    EXPECT_EQ(GameRand(10), draw);
}

// SeedRandom has to reset all the state behind both functions, since run(42) must repeat itself
// after earlier draws. Even positions hold shuffle seeds and odd ones hold draws.
TEST_F(RandomTest, ASeededRunRepeatsItsDrawsAndShuffleSeeds) {
    auto run = [](uint32_t seed) {
        SeedRandom(seed);
        std::vector<uint32_t> values;
        for (int week = 0; week < 4; ++week) {
            values.push_back(ShuffleSeed());
            values.push_back(static_cast<uint32_t>(GameRand(1000)));
        }
        return values;
    };
    std::vector<uint32_t> first = run(42);
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
    // Successive weeks are not shuffled alike.
    EXPECT_NE(first[0], first[2]);
}

TEST_F(RandomTest, UnseededShuffleSeedsDiffer) {
    uint32_t a = ShuffleSeed();
    uint32_t b = ShuffleSeed();
    uint32_t c = ShuffleSeed();
    // Two equal seeds can occur by chance, so only three in a row count as a failure.
    EXPECT_FALSE(a == b && b == c);
}

}  // namespace
