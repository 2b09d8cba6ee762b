// Periodic arithmetic, and layer masks.
#pragma once

#include "engine/scene/LayerMask.h"

#include <cstdint>

namespace Tolvane {

namespace IntExtensions {

/// The remainder that lies in [0, m) for a positive m; 0 when m is 0.
constexpr int Mod(int x, int m) {
    const std::int64_t remainder = m == 0 ? 0 : std::int64_t{x} % m;
    return static_cast<int>(remainder < 0 ? remainder + m : remainder);
}

/// Whether n is one of start, start + interval, start + 2 * interval and so on.
constexpr bool IsInIntervalSequence(int n, int start, int interval) {
    const std::int64_t distance = std::int64_t{n} - start;
    return distance == 0 || (distance > 0 && interval != 0 && distance % interval == 0);
}

/// The k for which n is start + k * interval, or -1.
constexpr int GetIndexInIntervalSequence(int n, int start, int interval) {
    if (!IsInIntervalSequence(n, start, interval)) {
        return -1;
    }
    return n == start ? 0 : static_cast<int>((std::int64_t{n} - start) / interval);
}

} // namespace IntExtensions

namespace LayerMaskExtensions {

constexpr bool ContainsLayer(engine::LayerMask layerMask, int layer) {
    return layerMask.Contains(IntExtensions::Mod(layer, engine::LayerMask::LayerCount));
}

} // namespace LayerMaskExtensions
} // namespace Tolvane
