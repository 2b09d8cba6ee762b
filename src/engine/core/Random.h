// The one random generator. It is our own so that a seed gives the same levels and rewards everywhere.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A 64-bit linear congruential generator with a permuted 32-bit output.
class Random {
public:
    explicit Random(std::uint64_t seed);

    /// A seed that differs from run to run, unless FixFreshSeeds made the run repeatable.
    static std::uint64_t FreshSeed();
    static void FixFreshSeeds(std::uint64_t seed);
    /// The run's source for draws that belong to nobody in particular.
    static Random& Shared();

    std::uint32_t NextBits();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();
    bool Chance(float probability) { return Value() < probability; }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t _state = 0;
};

} // namespace engine
