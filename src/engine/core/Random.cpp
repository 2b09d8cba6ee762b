/*
 * Steps a 64-bit state and scrambles each old state into 32 bits, from which the ranges and
 * fractions are drawn. The shared generator and the fixed seeds are PerRun values, so neither
 * survives the end of a run.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

#include <bit>
#include <optional>
#include <random>

namespace engine {

namespace {

constexpr std::uint64_t Multiplier = 6364136223846793005U;
constexpr std::uint64_t Increment = 1442695040888963407U;

PerRun<std::optional<Random>> fixedSeeds;

} // namespace

Random::Random(std::uint64_t seed) : _state(seed + Increment) {
    // The output comes from the state before the step, so this draw is thrown away to mix the seed
    // in first.
    NextBits();
}

std::uint64_t Random::FreshSeed() {
    // With fixed seeds each call takes the next draw, so the order of the calls decides who gets
    // which seed.
    return *fixedSeeds ? (*fixedSeeds)->NextBits() : std::random_device()();
}

void Random::FixFreshSeeds(std::uint64_t seed) {
    fixedSeeds->emplace(seed);
}

Random& Random::Shared() {
    static PerRun<Random> shared([] { return std::make_unique<Random>(FreshSeed()); });
    return *shared;
}

std::uint32_t Random::NextBits() {
    const std::uint64_t state = std::exchange(_state, _state * Multiplier + Increment);
    const auto mixed = static_cast<std::uint32_t>((state >> 18U ^ state) >> 27U);
    return std::rotr(mixed, static_cast<int>(state >> 59U));
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The difference is taken in 64 bits because it can exceed an int.
    const auto count = static_cast<std::uint32_t>(std::int64_t{max} - min);
    // Draws below this would make the low results a little likelier than the others.
    const std::uint32_t firstFair = (0U - count) % count;
    // For a count of 3, firstFair is 1: only the draw 0 is refused, and the remaining 4294967295
    // divide evenly by 3.
    std::uint32_t bits = NextBits();
    while (bits < firstFair) {
        bits = NextBits();
    }
    return static_cast<int>(std::int64_t{min} + bits % count);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // A float has 24 bits of precision.
    return static_cast<float>(NextBits() >> 8U) * 0x1p-24F;
}

} // namespace engine
