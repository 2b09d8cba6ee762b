// What the transitions of screens and popups share.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/modals/GoBackSystem.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

/// Plays the four transitions of a modal, and with them wires its back button, its `IModalDelegate` and the
/// back key. A transition stops the one before it, whose completion then never runs.
class UiModal : public Themed<> {
public:
    using Completion = engine::tween::Action;

    void Show(Completion onComplete = {});
    void Hide(Completion onComplete = {});
    void Suspend(Completion onComplete = {});
    void Resume(Completion onComplete = {});

    /// Sequences: a view may insert steps of its own, which the transition then waits for, or complete it
    /// early.
    engine::Tween ShowTween() const { return TweenOf(ModalState::Show); }
    engine::Tween HideTween() const { return TweenOf(ModalState::Hide); }
    engine::Tween SuspendTween() const { return TweenOf(ModalState::Suspend); }
    engine::Tween ResumeTween() const { return TweenOf(ModalState::Resume); }
    virtual void KillTweens() { _transition.Kill(); }

    GameEntity LinkedEntity() const;
    /// The back button is switched on, and the modal is not closed yet.
    bool CanGoBack() const;
    /// Closes the modal. The back key comes straight here (see `BackKey`), not through `OnBackButtonClicked`.
    void GoBack();
    virtual void OnBackButtonClicked(UiButtonBase& /*button*/) { GoBack(); }

    /// Wires or unwires the back button and then the delegate.
    void AddListeners();
    void RemoveListeners();

    /// Every modal has one; where closing would strand the player, its object is inactive.
    engine::Ref<UiImageButton> BackButton;

    ENGINE_FIELDS_AFTER(Component, BackButton)

private:
    /// Starts the sequence that takes the modal from where it is to the state's resting place.
    virtual engine::Tween MoveTo(ModalState state) = 0;
    /// What the back key does on a modal that can go back: close it, unless its back button does more.
    virtual engine::Callback<> BackKey() { return {this, &UiModal::GoBack}; }
    /// What the back key does on a modal that cannot go back; empty leaves the key to whatever lies below.
    virtual engine::Callback<> InsteadOfGoBack() { return {}; }

    void Enter(ModalState state, Completion onComplete);
    void Leave(ModalState state, Completion onComplete);
    engine::Tween Begin(ModalState state);
    engine::Tween TweenOf(ModalState state) const { return state == _state ? _transition : engine::Tween(); }

    ModalState _state = ModalState::Hide;
    engine::Tween _transition;
    GoBackEntry _goBack;
    bool _isListening = false;
};

} // namespace Tolvane
