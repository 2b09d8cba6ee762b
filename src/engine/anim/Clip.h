// Designed motion: transforms keyed over time.
#pragma once

#include "engine/assets/Field.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Transform;

/// Values at times, with straight lines in between; before the first key and after the last, the value holds.
/// Written "time x y z, time x y z", the times rising.
class KeyedVector {
public:
    struct Key {
        float Time = 0;
        Vec3 Value{0};
    };

    KeyedVector() = default;
    /// Throws unless there is a key and the times rise.
    explicit KeyedVector(std::vector<Key> keys);

    Vec3 Evaluate(float time) const;
    float EndTime() const { return _keys.back().Time; }

private:
    std::vector<Key> _keys;
};

void ReadField(const Field& field, KeyedVector& keys);

/// What one object does: its local position, its turn in degrees about x, y and z, and its scale. A turn may
/// go past 360 degrees.
struct Track {
    /// A path below the animator's object, or "." for the object itself.
    std::string Target;
    std::optional<KeyedVector> Position;
    std::optional<KeyedVector> Rotation;
    std::optional<KeyedVector> Scale;

    ENGINE_FIELDS(Target, Position, Rotation, Scale)

    float EndTime() const;
    void Pose(Transform& target, float time) const;
};

} // namespace engine
