// How far the normal challenges have come towards opening the hard ones.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {

/// "4 / 10" completed normal challenges, with a bar; it hides once the hard ones are open.
class ChallengeProgressView : public engine::Component {
public:
    /// The challenges screen calls this whenever it shows the hard tab's lock.
    void Setup(Contexts& contexts);

    engine::Ref<engine::CanvasGroup> ChallengeProgress;
    engine::Ref<BaseLabel> ProgressLabel;
    engine::Ref<engine::Image> ProgressImage;

    ENGINE_FIELDS_AFTER(Component, ChallengeProgress, ProgressLabel, ProgressImage)
};

} // namespace Tolvane
