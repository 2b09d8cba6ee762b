// The draws of reward amounts and bands, safe against remote bounds that make no range.
#pragma once

#include "app/random/RandomService.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace Tolvane::RewardDraws {

/// A number in [min, max); a range whose minimum is not below its maximum gives the minimum.
inline int Amount(RandomService& random, int min, int max) {
    return min < max ? random.Int(min, max) : min;
}

/// Draws one number below the sum of the weights and gives the index of the band it falls in, tested in the
/// given order with cumulative bounds; -1 when the weights sum to 0 or less, so that no band is drawn.
inline int Band(RandomService& random, std::initializer_list<int> weights) {
    long long sum = 0;
    for (const int weight : weights) {
        sum += weight;
    }
    if (sum <= 0) {
        return -1;
    }
    const int drawn = random.Int(0, static_cast<int>(std::min<long long>(sum, INT_MAX)));
    long long bound = 0;
    int index = 0;
    for (const int weight : weights) {
        bound += weight;
        if (drawn < bound) {
            return index;
        }
        ++index;
    }
    return -1;
}

} // namespace Tolvane::RewardDraws
