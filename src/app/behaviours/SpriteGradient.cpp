/*
 * Copies a gradient's keys into numbered material properties, fills the unused slots with
 * placeholders and then writes how many keys of each kind are real.
 */
#include "app/behaviours/SpriteGradient.h"

#include "engine/core/Error.h"
#include "engine/render/Material.h"

namespace Tolvane {
namespace {

constexpr std::size_t SlotCount = 8;
// Real keys have times from 0 to 1, so a time of -1 can't be mistaken for one.
constexpr Gradient::ColorKey EmptyColorSlot{{1, 0, 1, 1}, -1};
constexpr Gradient::AlphaKey EmptyAlphaSlot{-1, -1};

} // namespace

void SpriteGradient::SetGradient(const Gradient& gradient, engine::Material& material) {
    const auto& [colors, alphas] = gradient;
    // Checked before the first write, so a rejected gradient leaves the material as it was.
    if (colors.size() > SlotCount || alphas.size() > SlotCount) {
        throw engine::Error("A gradient has at most {} keys of each kind", SlotCount);
    }
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        // With three colour keys, slots 0 to 2 take them and slots 3 to 7 the placeholder. Alpha
        // keys are filled independently.
        const Gradient::ColorKey color = slot < colors.size() ? colors[slot] : EmptyColorSlot;
        const Gradient::AlphaKey alpha = slot < alphas.size() ? alphas[slot] : EmptyAlphaSlot;
        material.Properties[fmt::format("_Color{0}", slot)] = color.Color;
        material.Properties[fmt::format("_ColorTime{0}", slot)] = color.Time;
        material.Properties[fmt::format("_Alpha{0}", slot)] = alpha.Alpha;
        material.Properties[fmt::format("_AlphaTime{0}", slot)] = alpha.Time;
    }
    material.Properties["_Colors"] = static_cast<int>(colors.size());
    material.Properties["_Alphas"] = static_cast<int>(alphas.size());
}

} // namespace Tolvane
