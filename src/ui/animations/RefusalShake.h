// The answer to a tap on something that cannot be had yet: a short shake from side to side.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace Tolvane {

/// Shakes `target` from side to side, ever less, and brings it back to where it stood. The shake is added to
/// wherever the target is, so that a second tap in mid-shake also ends where it began.
engine::Tween ShakeNo(engine::tween::Target target);

/// Shakes its object when it is tapped: for a lock that has nothing more to say than that it is locked.
class ShakeWhenTapped final : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEvent&) override { ShakeNo(*this); }
};

} // namespace Tolvane
