// A bar that shows a value.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Stretches its fill from the left over a share of the fill's parent.
class Slider : public Component {
public:
    /// From 0 to 1.
    float Value() const { return _value; }
    void SetValue(float value);

    ENGINE_FIELDS_AFTER(Component, _fill, _value)

private:
    void Awake() override { SetValue(_value); }

    Ref<RectTransform> _fill;
    float _value = 0;
};

} // namespace engine
