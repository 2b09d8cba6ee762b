// The order of things in a modal's transitions.
#include "ui/modals/UiModal.h"

#include "ui/modals/ModalUnityView.h"

namespace Tolvane {

// Runs a modal's transitions through two paths: Enter, for show and resume, registers the back
// key, starts the tween and wires the listeners when it ends; Leave, for hide and suspend, unwires
// them before the tween starts. Both go through Begin, which replaces the running tween.
void UiModal::Show(Completion onComplete) {
    Enter(ModalState::Show, std::move(onComplete));
}

void UiModal::Resume(Completion onComplete) {
    Enter(ModalState::Resume, std::move(onComplete));
}

void UiModal::Hide(Completion onComplete) {
    // Only Hide drops the back key entry; Suspend keeps it for the resume that may follow.
    _goBack.Remove();
    Leave(ModalState::Hide, std::move(onComplete));
}

void UiModal::Suspend(Completion onComplete) {
    Leave(ModalState::Suspend, std::move(onComplete));
}

GameEntity UiModal::LinkedEntity() const {
    return gameObject().RequireComponent<UnityView>().LinkedEntity();
}

bool UiModal::CanGoBack() const {
    return BackButton->gameObject().ActiveSelf() && LinkedEntity().isEnabled();
}

void UiModal::GoBack() {
    gameObject().RequireComponent<UnityView>().DestroyLinkedEntity();
}

void UiModal::AddListeners() {
    // Show followed by Resume, with no Leave between, would otherwise add the click listener
    // twice.
    if (std::exchange(_isListening, true)) {
        return;
    }
    BackButton->AddClickListener({this, &UiModal::OnBackButtonClicked});
    if (auto* const body = GetComponent<IModalDelegate>()) {
        body->AddListeners();
    }
}

void UiModal::RemoveListeners() {
    _isListening = false;
    BackButton->RemoveAllClickListeners();
    if (auto* const body = GetComponent<IModalDelegate>()) {
        body->RemoveListeners();
    }
}

void UiModal::Enter(ModalState state, Completion onComplete) {
    // Also on resume, where the entry that the show made still stands and is kept.
    _goBack.Add(CanGoBack() ? BackKey() : InsteadOfGoBack(), gameObject());
    Begin(state).OnComplete([this] { AddListeners(); }).OnComplete(std::move(onComplete));
}

void UiModal::Leave(ModalState state, Completion onComplete) {
    RemoveListeners();
    Begin(state).OnComplete(std::move(onComplete));
}

engine::Tween UiModal::Begin(ModalState state) {
    // The old tween is killed while its handle is still held, since the assignment below
    // overwrites it. State and tween change together, so TweenOf returns an empty tween for a
    // state that is not current.
    KillTweens();
    _state = state;
    return _transition = MoveTo(state);
}

} // namespace Tolvane
