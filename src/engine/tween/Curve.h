// A designed curve through keyframes.
#pragma once

#include <optional>
#include <vector>

namespace engine {
class Field;
}

namespace engine::tween {

/// A smooth function of time. It holds its first and last value outside its keys, and is 0 without any.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        /// Left out, the curve is level at its ends and turning points and never overshoots a key.
        std::optional<float> Slope = std::nullopt;
    };

    Curve() = default;
    /// Throws unless the times rise.
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().Time; }

private:
    std::vector<Key> _keys;
};

/// A list of keys, each a time, a value and optionally a slope: "0 0, 0.5 1.2, 1 1" or [[0, 0, 1], [1, 1,
/// 1]].
void ReadField(const Field& field, Curve& curve);

} // namespace engine::tween

namespace engine {
using tween::Curve;
} // namespace engine
