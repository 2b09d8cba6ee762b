// From the events of a modal stack to a view's transitions.
#include "ui/modals/ModalUnityView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

// Turns the stack's notices about the top modal into Show, Hide, Suspend and Resume. The modal
// state decides which one is called, and here all four end in Finish, which switches the object
// and runs the completion at once.
ENGINE_COMPONENT(ModalUnityView);

void ModalUnityView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddTopModalListener(this);
    entity.AddTopModalRemovedListener(this);
}

void ModalUnityView::OnDestroyed(GameEntity entity) {
    // The pooled flag is copied now, so a Hide that an override finishes later does not need the
    // entity for it.
    Hide([isPooled = entity.isPooled()](ModalUnityView& view) { view.Cleanup(isPooled); });
}

void ModalUnityView::OnTopModal(GameEntity entity) {
    if (entity.modalState().Value == ModalState::Resume) {
        Resume({});
    } else {
        Show({});
    }
}

void ModalUnityView::OnTopModalRemoved(GameEntity entity) {
    if (entity.modalState().Value == ModalState::Suspend) {
        Suspend({});
    } else if (!entity.isDestroyed()) {
        // A destroyed entity is left to OnDestroyed, whose Hide carries the cleanup; this one has
        // an empty completion.
        Hide({});
    }
}

void ModalUnityView::Show(Completion onComplete) {
    Finish(true, onComplete);
}

void ModalUnityView::Hide(Completion onComplete) {
    Finish(false, onComplete);
}

void ModalUnityView::Suspend(Completion onComplete) {
    Finish(false, onComplete);
}

void ModalUnityView::Resume(Completion onComplete) {
    Finish(true, onComplete);
}

void ModalUnityView::Finish(bool isActive, const Completion& onComplete) {
    gameObject().SetActive(isActive);
    if (onComplete) {
        onComplete(*this);
    }
}

} // namespace Tolvane
