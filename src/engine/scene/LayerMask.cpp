/*
 * Reads a list of layer numbers into a mask with one bit each: "0, 8" gives 0x101, and a repeated
 * number changes nothing.
 */
#include "engine/scene/LayerMask.h"

#include "engine/assets/Field.h"

namespace engine {

void ReadField(const Field& field, LayerMask& mask) {
    std::vector<int> layers;
    ReadField(field, layers);
    mask = {};
    for (const int layer : layers) {
        if (layer < 0 || layer >= LayerMask::LayerCount) {
            field.Fail("a layer is a number from 0 to 31");
        }
        mask.Bits |= LayerMask::Of({layer}).Bits;
    }
}

} // namespace engine
