/*
 * Reads keyed values, finds the value at a given time and applies it to a transform. The
 * constructor checks that there is a key and that the times rise, and Evaluate relies on both. A
 * track holds up to three such values and leaves alone any part of the transform for which it has
 * none.
 */
#include "engine/anim/Clip.h"

#include "engine/core/Error.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

KeyedVector::KeyedVector(std::vector<Key> keys) : _keys(std::move(keys)) {
    if (_keys.empty()) {
        throw Error("A keyed value needs at least one key");
    }
    // Equal times are refused along with falling ones, because Evaluate divides by the difference
    // between neighbouring times.
    if (std::ranges::adjacent_find(_keys, std::greater_equal{}, &Key::Time) != _keys.end()) {
        throw Error("The times of keys must rise");
    }
}

Vec3 KeyedVector::Evaluate(float time) const {
    // Finds the first key later than the time. With keys at 1 and 3, the time 1.5 falls between
    // them and mixes in a quarter of the second; at exactly 3 no later key is left, and the last
    // value holds.
    const auto after = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (after == _keys.begin()) {
        return _keys.front().Value;
    }
    if (after == _keys.end()) {
        return _keys.back().Value;
    }
    const Key& before = *(after - 1);
    return glm::mix(before.Value, after->Value, (time - before.Time) / (after->Time - before.Time));
}

void ReadField(const Field& field, KeyedVector& keys) {
    std::vector<Data> storage;
    std::vector<KeyedVector::Key> read;
    for (const Data& item : field.Items(storage)) {
        const std::vector<float> numbers = Field(item, field).Numbers(4, 4);
        read.push_back({numbers[0], {numbers[1], numbers[2], numbers[3]}});
    }
    try {
        keys = KeyedVector(std::move(read));
    } catch (const Error& error) {
        field.Fail(error.what());
    }
}

float Track::EndTime() const {
    float end = 0;
    for (const std::optional<KeyedVector>* keys : {&Position, &Rotation, &Scale}) {
        end = *keys ? std::max(end, (*keys)->EndTime()) : end;
    }
    return end;
}

void Track::Pose(Transform& target, float time) const {
    if (Position) {
        target.SetLocalPosition(Position->Evaluate(time));
    }
    if (Rotation) {
        // The angles are mixed before they become a quaternion, so a turn from 0 to 720 degrees
        // really goes round twice.
        target.SetLocalRotation(FromEuler(Rotation->Evaluate(time)));
    }
    if (Scale) {
        target.SetLocalScale(Scale->Evaluate(time));
    }
}

} // namespace engine
