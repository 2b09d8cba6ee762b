// Seeded random draws.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <string>

namespace Tolvane {

class RandomService {
public:
    explicit RandomService(int seed) : _random(static_cast<std::uint32_t>(seed)) {}

    // Three sources, so that a draw for an animation never shifts a draw for a reward. Each is seeded by
    // assigning to it: `RandomService::Game() = RandomService(seed)`.
    static RandomService& App();
    static RandomService& View();
    static RandomService& Game();

    bool Bool(float chance) { return Float() < chance; }
    /// Never negative.
    int Int();
    /// The ranges include their minimum but not their maximum; one that runs backwards throws.
    int Int(int maxValue) { return Int(0, maxValue); }
    int Int(int minValue, int maxValue);
    /// 1 or -1.
    int Sign() { return Int(2) == 0 ? -1 : 1; }
    float Float() { return _random.Value(); }
    float Float(float minValue, float maxValue) { return (maxValue - minValue) * Float() + minValue; }
    engine::Vec2 Vector2(engine::Vec2 min, engine::Vec2 max);
    engine::Vec3 Vector3(engine::Vec3 min, engine::Vec3 max);
    /// Letters and digits.
    std::string String(int length);

    /// Throws for an empty list.
    template <class List>
    typename List::value_type Element(const List& elements) {
        return elements[IndexBelow(std::size(elements))];
    }

    /// Fisher-Yates, from the last position down.
    template <class List>
    void Shuffle(List& list) {
        _random.Shuffle(list);
    }

private:
    std::size_t IndexBelow(std::size_t count);

    engine::Random _random;
};

} // namespace Tolvane
