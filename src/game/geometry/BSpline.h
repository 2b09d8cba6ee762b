// One cubic Bezier segment that can also be walked by distance.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace Tolvane::Brevanor {

struct SplineResult {
    engine::Vec3 Position;
    /// The first derivative; not normalised.
    engine::Vec3 Tangent;
};

/// Progress is the curve's parameter, clamped to 0...1. Distances come from a map that is built on first
/// use, which fails for a curve that stands still between two samples.
class BSpline {
public:
    using Lookup = std::map<float, float>;

    BSpline(engine::Vec3 p1, engine::Vec3 c1, engine::Vec3 c2, engine::Vec3 p2) : _points{p1, c1, c2, p2} {}

    engine::Vec3 EvaluatePosition(float t) const;
    engine::Vec3 EvaluateTangent(float t) const;
    SplineResult Evaluate(float t) const;
    /// Fills the slots with points at evenly spaced progress, both ends included.
    void EvaluatePositions(std::span<engine::Vec3> positions) const;
    engine::Bounds GetBounds() const;

    float Length();
    float DistanceToProgress(float distance);
    float ProgressToDistance(float progress);
    engine::Vec3 EvaluatePositionFromDistance(float distance);
    SplineResult EvaluateFromDistance(float distance);

    bool EnableDistanceMap() const { return _enableDistanceMap; }
    /// Enabling builds the map anew.
    void SetEnableDistanceMap(bool enable);
    void InitializeDistanceMap();

    /// Interpolates between the two entries around `value`, and holds the end values beyond them.
    static float Convert(float value, const Lookup& lookup);

    /// How many samples the distance map and the bounds take.
    int Iterations = 100;

private:
    std::vector<engine::Vec3> Samples() const;
    float LookUp(float value, const Lookup& lookup);

    Lookup _distanceToProgress;
    Lookup _progressToDistance;
    std::array<engine::Vec3, 4> _points;
    bool _enableDistanceMap = false;
    std::optional<float> _length;
};

} // namespace Tolvane::Brevanor

namespace Tolvane {

using SvgBSpline = Brevanor::BSpline;
using SplineResult = Brevanor::SplineResult;

} // namespace Tolvane
