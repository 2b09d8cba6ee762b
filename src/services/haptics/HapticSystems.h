// The vibration switch, and the answer to each frame's haptic requests.
#pragma once

#include "app/storage/StoredValueSystem.h"
#include "model/Systems.h"

namespace Tolvane {

class VibrationUserDataSystem : public StoredValueSystem<VibrationEnabledComponent> {
public:
    explicit VibrationUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Vibration.Enabled", true) {}
};

/// At most one vibration a frame: any notification beats every impact, and the heaviest impact the others.
class TapticFeedbackSystem : public ReactiveSystem<AppEntity> {
public:
    explicit TapticFeedbackSystem(Contexts& contexts);
    void Initialize() override;

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& requests) override;
};

} // namespace Tolvane
