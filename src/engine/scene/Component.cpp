#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    EnableOrDisableIfDue();
}

void Component::WakeIfDue() {
    if (!_isAwake && _gameObject->ActiveInHierarchy()) {
        _isAwake = true;
        Guarded([this] { Awake(); });
    }
}

// Compares what is with what should be, so that it stays right when a hook switches objects on or off.
void Component::EnableOrDisableIfDue() {
    const bool shouldRun = _isAwake && _enabled && _gameObject->ActiveInHierarchy();
    if (shouldRun == _isRunning) {
        return;
    }
    _isRunning = shouldRun;
    if (shouldRun) {
        Scene::Current().Schedule(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

} // namespace engine
