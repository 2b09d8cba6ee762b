/*
 * Clamps a value to 0 to 1 and anchors the fill to it.
 */
#include "engine/canvas/Slider.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::SetValue(float value) {
    _value = Clamp01(value);
    _fill->SetAnchors({0, 0}, {_value, 1});
}

} // namespace engine
