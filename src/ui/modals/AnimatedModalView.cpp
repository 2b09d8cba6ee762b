// The link between a modal view and the component that animates it.
#include "ui/modals/AnimatedModalView.h"

#include "ui/modals/UiModal.h"

namespace Tolvane {

// Entering runs the base class's step first and then animates; leaving animates first and runs the
// base step from the animation's callback, so the view stays up while it moves. When entering, the
// base gets an empty completion, because the caller is to be told only once the animation ends.
void AnimatedModalView::Show(Completion onComplete) {
    ModalUnityView::Show({});
    gameObject().RequireComponent<UiModal>().Show(Tell(std::move(onComplete)));
}

void AnimatedModalView::Resume(Completion onComplete) {
    ModalUnityView::Resume({});
    gameObject().RequireComponent<UiModal>().Resume(Tell(std::move(onComplete)));
}

void AnimatedModalView::Hide(Completion onComplete) {
    gameObject().RequireComponent<UiModal>().Hide(
        [this, onComplete = std::move(onComplete)] { ModalUnityView::Hide(onComplete); });
}

void AnimatedModalView::Suspend(Completion onComplete) {
    gameObject().RequireComponent<UiModal>().Suspend(
        [this, onComplete = std::move(onComplete)] { ModalUnityView::Suspend(onComplete); });
}

// Adds the view as the argument that `UiModal` does not pass.
std::function<void()> AnimatedModalView::Tell(Completion onComplete) {
    return [this, onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete(*this);
        }
    };
}

} // namespace Tolvane
