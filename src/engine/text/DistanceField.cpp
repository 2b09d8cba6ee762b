#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

/// Lowers each squared distance to the least that any pixel up to `reach` steps along a row or a column
/// offers. Squared distances add up by axis, so one pass each way gives the exact result.
void Spread(std::vector<float>& squared, int length, int step, int reach) {
    const std::vector<float> before = squared;
    const float* source = before.data();
    for (int i = 0; i < static_cast<int>(squared.size()); ++i) {
        const int place = i / step % length;
        float least = source[i];
        for (int away = 1; away <= reach; ++away) {
            const auto travel = static_cast<float>(away * away);
            if (travel >= least) {
                break;
            }
            if (away <= place) {
                least = std::min(least, source[i - away * step] + travel);
            }
            if (place + away < length) {
                least = std::min(least, source[i + away * step] + travel);
            }
        }
        squared[i] = least;
    }
}

/// The squared distance of every pixel from the inside of the shape, or from its outside.
std::vector<float> SquaredDistances(std::span<const std::uint8_t> pixels, int width, float reach,
                                    bool fromInside) {
    std::vector<float> squared;
    squared.reserve(pixels.size());
    for (const std::uint8_t pixel : pixels) {
        const int coverage = fromInside ? pixel : 255 - pixel;
        // A partly covered pixel tells how far its centre is from the outline.
        const float distance = coverage == 0 ? reach : std::max(0.0F, 0.5F - coverage / 255.0F);
        squared.push_back(distance * distance);
    }
    Spread(squared, width, 1, static_cast<int>(reach));
    Spread(squared, static_cast<int>(pixels.size()) / width, width, static_cast<int>(reach));
    return squared;
}

} // namespace

void ConvertToDistanceField(std::span<std::uint8_t> pixels, int width, float reach) {
    const std::vector<float> toInside = SquaredDistances(pixels, width, reach, true);
    const std::vector<float> toOutside = SquaredDistances(pixels, width, reach, false);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const float depth = (std::sqrt(toOutside[i]) - std::sqrt(toInside[i])) / reach;
        pixels[i] = static_cast<std::uint8_t>(std::lround(127.5F * (1 + depth)));
    }
}

} // namespace engine
