// One cubic Bezier segment that can also be walked by distance.
#include "game/geometry/BSpline.h"

#include "app/math/Bezier.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>

namespace Tolvane::Brevanor {

using engine::Vec3;

namespace {

// The first index is handled apart, so that a single sample does not divide zero by zero. Of 100
// samples, index 99 gives exactly 1.
float ProgressOfSample(std::size_t index, std::size_t count) {
    return index == 0 ? 0 : static_cast<float>(index) / static_cast<float>(count - 1);
}

} // namespace

Vec3 BSpline::EvaluatePosition(float t) const {
    return Bezier::GetPoint(_points[0], _points[1], _points[2], _points[3], t);
}

Vec3 BSpline::EvaluateTangent(float t) const {
    return Bezier::GetTangent(_points[0], _points[1], _points[2], _points[3], t);
}

SplineResult BSpline::Evaluate(float t) const {
    return {EvaluatePosition(t), EvaluateTangent(t)};
}

void BSpline::EvaluatePositions(std::span<Vec3> positions) const {
    for (std::size_t index = 0; index < positions.size(); ++index) {
        positions[index] = EvaluatePosition(ProgressOfSample(index, positions.size()));
    }
}

// Encloses the samples rather than the exact curve, which may bulge slightly past them between two
// samples. Starting from the first control point keeps the box valid even without samples.
engine::Bounds BSpline::GetBounds() const {
    engine::Bounds bounds{_points.front(), _points.front()};
    for (const Vec3& sample : Samples()) {
        bounds.Encapsulate(sample);
    }
    return bounds;
}

// The length is kept after the first build, so a later change of `Iterations` shows only once the
// map is built again.
float BSpline::Length() {
    if (!_length) {
        InitializeDistanceMap();
    }
    return *_length;
}

float BSpline::DistanceToProgress(float distance) {
    return LookUp(distance, _distanceToProgress);
}

float BSpline::ProgressToDistance(float progress) {
    return LookUp(progress, _progressToDistance);
}

Vec3 BSpline::EvaluatePositionFromDistance(float distance) {
    return EvaluatePosition(DistanceToProgress(distance));
}

SplineResult BSpline::EvaluateFromDistance(float distance) {
    return Evaluate(DistanceToProgress(distance));
}

// The flag changes only after a successful build; if building throws while the map is off, the
// next lookup tries again. Disabling keeps the old maps, but the next lookup rebuilds them.
void BSpline::SetEnableDistanceMap(bool enable) {
    if (enable) {
        InitializeDistanceMap();
    }
    _enableDistanceMap = enable;
}

// Adds up the straight chords between samples, 99 of them for 100 samples, so the length of a bent
// curve comes out slightly short.
void BSpline::InitializeDistanceMap() {
    _distanceToProgress.clear();
    _progressToDistance.clear();
    const std::vector<Vec3> samples = Samples();
    float length = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        length += index == 0 ? 0 : glm::distance(samples[index - 1], samples[index]);
        const float progress = ProgressOfSample(index, samples.size());
        // A distance that is already a key means that the curve has not advanced since the last
        // sample, so that distance would stand for two values of progress.
        if (!_distanceToProgress.emplace(length, progress).second) {
            throw engine::Error("The curve cannot be measured: it stands still at progress {}", progress);
        }
        _progressToDistance.emplace(progress, length);
    }
    _length = length;
}

// With entries 0 to 0 and 10 to 0.5, the value 4 lies 0.4 of the way along and gives 0.2. The test
// against the first entry must come before `std::prev`, which has nothing to step back to there.
float BSpline::Convert(float value, const Lookup& lookup) {
    if (lookup.empty()) {
        throw engine::Error("An empty map cannot convert {}", value);
    }
    const auto after = lookup.lower_bound(value);
    if (after == lookup.begin()) {
        return after->second;
    }
    const auto before = std::prev(after);
    if (after == lookup.end()) {
        return before->second;
    }
    return std::lerp(before->second, after->second, (value - before->first) / (after->first - before->first));
}

std::vector<Vec3> BSpline::Samples() const {
    // A negative count would turn into a huge size, so it is raised to zero.
    std::vector<Vec3> samples(static_cast<std::size_t>(std::max(Iterations, 0)));
    EvaluatePositions(samples);
    return samples;
}

float BSpline::LookUp(float value, const Lookup& lookup) {
    if (!_enableDistanceMap) {
        SetEnableDistanceMap(true);
    }
    return Convert(value, lookup);
}

} // namespace Tolvane::Brevanor
