// How a button answers the finger.
#include "ui/widgets/Pressable.h"

#include "services/audio/AudioRequests.h"
#include "ui/animations/RefusalShake.h"

namespace Tolvane {
namespace {

AudioEntity Play(const engine::Asset<engine::AudioClip>& sound) {
    return AppAudioContextExtenstion::CreateAppAudio(Contexts::sharedInstance().audio, sound);
}

} // namespace

bool Pressable::RespondsToInteraction() const {
    return IsInteractable && HasClickListeners() && GetUiElement().IsEnabledInHierarchy();
}

// Takes the look from the element's state alone; a button that merely has IsInteractable cleared
// or no listeners gets the up look.
void Pressable::UpdateState() {
    if (!IsThemeable()) {
        return;
    }
    if (GetUiElement().IsEnabledInHierarchy()) {
        UpdateButtonUp();
    } else {
        UpdateButtonDisabled();
    }
}

void Pressable::OnPointerDown(const engine::PointerEvent&) {
    if (!RespondsToInteraction()) {
        return;
    }
    // Only the look depends on the theme; an unthemed button still sounds below.
    if (IsThemeable()) {
        UpdateButtonDown();
    }
    Play(GetVoice().Sound);
}

void Pressable::OnPointerUp(const engine::PointerEvent&) {
    // Checked anew, so a button disabled while it was held keeps its disabled look.
    if (RespondsToInteraction() && IsThemeable()) {
        UpdateButtonUp();
    }
}

void Pressable::OnPointerClick(const engine::PointerEvent&) {
    // Has to come before the general check, which also fails for a disabled element and would
    // return without the shake. A button with IsInteractable cleared or no listeners fails here
    // too and stays still.
    if (IsInteractable && HasClickListeners() && !GetUiElement().IsEnabledInHierarchy()) {
        // A button never does nothing: a disabled one says no.
        ShakeNo(*this);
        return;
    }
    if (!RespondsToInteraction()) {
        return;
    }
    if (const Voice voice = GetVoice(); voice.ClickPitch != 0) {
        Play(voice.Sound).AddPitch(voice.ClickPitch);
    }
    CallClickListeners();
}

} // namespace Tolvane
