// The link between a modal view and the component that animates it.
#pragma once

#include "ui/modals/ModalUnityView.h"

namespace Tolvane {

/// Plays each transition through the `UiModal` of its object, which stays active for as long as it moves.
class AnimatedModalView : public ModalUnityView {
public:
    void Show(Completion onComplete) override;
    void Hide(Completion onComplete) override;
    void Suspend(Completion onComplete) override;
    void Resume(Completion onComplete) override;

private:
    std::function<void()> Tell(Completion onComplete);
};

} // namespace Tolvane
