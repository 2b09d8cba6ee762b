// Cubic interpolation between keyframes.
#include "engine/tween/Curve.h"

#include "engine/assets/Field.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace engine::tween {
namespace {

// Relies on differing times, which the constructor checks before it asks for slopes.
float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
    return (b.Value - a.Value) / (b.Time - a.Time);
}

/// The harmonic mean of the slopes on both sides, which keeps each piece between its two keys.
float SlopeWithoutOvershoot(const std::vector<Curve::Key>& keys, std::size_t index) {
    // An end key has a neighbour on one side only, so the curve is flat there.
    if (index == 0 || index + 1 == keys.size()) {
        return 0;
    }
    const float before = SlopeBetween(keys[index - 1], keys[index]);
    const float after = SlopeBetween(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5. At a peak, a valley or beside a level piece the result is 0,
    // which also keeps the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Equal times are refused as well as falling ones, since a piece of no length has no slope.
    if (std::ranges::adjacent_find(_keys, std::greater_equal(), &Key::Time) != _keys.end()) {
        throw Error("the times of a curve's keys must rise");
    }
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        _keys[i].Slope = _keys[i].Slope.value_or(SlopeWithoutOvershoot(_keys, i));
    }
}

float Curve::Evaluate(float time) const {
    // Finds the first key after `time`, so a time exactly on a key starts the piece to its right.
    // Outside the keys the nearest end value holds.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) {
        return _keys.empty() ? 0 : next->Value;
    }
    const Key& last = *std::prev(next);
    if (next == _keys.end()) {
        return last.Value;
    }
    const float span = next->Time - last.Time;
    const float t = (time - last.Time) / span;
    // Adds the slopes to an ease that is flat at both keys; `span` converts them from time to t.
    // Between (0, 0) and (2, 4) with slopes of 2, t = 0.25 gives 0.625 + 0.375 = 1, on the
    // straight line.
    const float bend = t * (1 - t) * span * (*last.Slope * (1 - t) - *next->Slope * t);
    return Lerp(last.Value, next->Value, t * t * (3 - 2 * t)) + bend;
}

void ReadField(const Field& field, Curve& curve) {
    std::vector<Data> storage;
    std::vector<Curve::Key> keys;
    for (const Data& item : field.Items(storage)) {
        const std::vector<float> numbers = Field(item, field).Numbers(2, 3);
        // A third number is the key's slope; without one the constructor derives it.
        keys.push_back(
            {numbers[0], numbers[1], numbers.size() > 2 ? std::optional(numbers[2]) : std::nullopt});
    }
    try {
        // If the keys are refused, the constructor throws before the assignment and `curve` keeps
        // its old value.
        curve = Curve(std::move(keys));
    } catch (const Error& error) {
        field.Fail(error.what());
    }
}

} // namespace engine::tween
