// A set of the 32 layers that objects are on.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

class Field;

struct LayerMask {
    static constexpr int LayerCount = 32;

    std::uint32_t Bits = 0;

    static constexpr LayerMask Everything() { return {~0U}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) {
            mask.Bits |= 1U << layer;
        }
        return mask;
    }

    constexpr bool Contains(int layer) const { return (Bits >> layer & 1U) != 0; }
};

/// A list of layer numbers: "0, 8".
void ReadField(const Field& field, LayerMask& mask);

} // namespace engine
