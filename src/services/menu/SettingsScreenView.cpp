// The settings screen. It stores nothing: its switches follow the flags that its buttons flip.
#include "analytics/TrackingService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "services/rating/AppRating.h"
#include "ui/modals/ModalUiScreen.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/UiSwitch.h"

namespace Tolvane {

using engine::Ref;

// Offers switches for sound and vibration and buttons for rating and privacy. A click on a
// switch's button changes only the flag in its context; the switch moves when the listener hears
// of that change, so changes made elsewhere show as well. Link creates the listener entities and
// sets the first state, and OnDestroyed destroys them. Clicks are connected apart from that, in
// AddListeners and RemoveListeners.
class SettingsScreenView final : public ModalUiScreen,
                                 public IModalDelegate,
                                 public IAnyMutedListener,
                                 public IAnyMutedRemovedListener,
                                 public IAnyVibrationEnabledListener,
                                 public IAnyVibrationEnabledRemovedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void Show(Completion onComplete) override;
    void AddListeners() override;
    void RemoveListeners() override;

    // The flag says muted while the switch says sound on, so the two are opposites here and in
    // Link. Vibration needs no such turn.
    void OnAnyMuted(AudioEntity) override { SoundSwitch->SetIsToggled(false, true); }
    void OnAnyMutedRemoved(AudioEntity) override { SoundSwitch->SetIsToggled(true, true); }
    void OnAnyVibrationEnabled(AppEntity) override { VibrationSwitch->SetIsToggled(true, true); }
    void OnAnyVibrationEnabledRemoved(AppEntity) override { VibrationSwitch->SetIsToggled(false, true); }

    Ref<UiButton> SoundButton;
    Ref<UiSwitch> SoundSwitch;
    Ref<UiButton> VibrationButton;
    Ref<UiSwitch> VibrationSwitch;
    Ref<UiButton> RateButton;
    Ref<UiButton> GdprButton;

    ENGINE_FIELDS_AFTER(ModalUiScreen, SoundButton, SoundSwitch, VibrationButton, VibrationSwitch, RateButton,
                        GdprButton)

private:
    // Anchors are fractions of the parent's width: 1 is its right edge, so 1.5 lies half a width
    // beyond it.
    static constexpr float OffScreenAnchor = 1.5F;
    static constexpr float CentredAnchor = 0.5F;
    static constexpr float FlyInSeconds = 0.5F;
    // The four buttons start at 0, 0.03, 0.06 and 0.09 seconds, so the last one arrives after
    // 0.59.
    static constexpr float FlyInStagger = 0.03F;

    // The order here is the order of flying in. RemoveListeners walks the same list, so a button
    // that gets a listener in AddListeners must be in it too.
    std::array<Ref<UiButton>, 4> Buttons() const {
        return {SoundButton, VibrationButton, RateButton, GdprButton};
    }
    void ToggleSound();
    void ToggleVibration();
    void Rate() { AppRating::RateUserInitiated("settings"); }
    void OpenPrivacy() { ViewGameContextExtension::CreateGamePopup(_contexts.game, "GdprOptOutPopup"); }

    ListenerEntity<AudioEntity> _audioListener;
    ListenerEntity<AppEntity> _appListener;
};

ENGINE_COMPONENT(SettingsScreenView);

void SettingsScreenView::Link(Contexts& contexts, GameEntity entity) {
    ModalUiScreen::Link(contexts, entity);
    // Create must come first, since the calls through the arrow use the entity it makes. Muted
    // belongs to the audio context and vibration to the app context, hence two entities, and each
    // flag needs one listener for being set and one for being removed.
    _audioListener.Create(contexts).AddAnyMutedListener(this);
    _audioListener->AddAnyMutedRemovedListener(this);
    _appListener.Create(contexts).AddAnyVibrationEnabledListener(this);
    _appListener->AddAnyVibrationEnabledRemovedListener(this);

    // The listeners report changes only, so the switches take the present state of the flags here.
    SoundSwitch->SetIsToggled(!contexts.audio.isMuted(), false);
    VibrationSwitch->SetIsToggled(contexts.app.isVibrationEnabled(), false);
    // Either of the two flags is enough to show the button. When hidden it still counts in
    // Buttons(), and so keeps its listener and its place in the animation.
    GdprButton->gameObject().SetActive(contexts.app.isUserAffectedByGdpr() ||
                                       contexts.app.isUserAffectedByCcpa());
}

void SettingsScreenView::OnDestroyed(GameEntity entity) {
    ModalUiScreen::OnDestroyed(entity);
    _audioListener.Destroy();
    _appListener.Destroy();
}

void SettingsScreenView::Show(Completion onComplete) {
    ModalUiScreen::Show(std::move(onComplete));
    float startTime = 0;
    for (const Ref<UiButton>& button : Buttons()) {
        engine::RectTransform& rect = button->rectTransform();
        const float bottom = rect.AnchorMin().y;
        const float top = rect.AnchorMax().y;
        // Both horizontal anchors get the same value and the vertical ones keep theirs, so the
        // button moves sideways only.
        rect.SetAnchors({OffScreenAnchor, bottom}, {OffScreenAnchor, top});
        const engine::Tween flyIn =
            engine::tween::Anchors(button, {CentredAnchor, bottom}, {CentredAnchor, top}, FlyInSeconds);
        // Inserting at a start time lets the movements overlap; the screen's show tween carries
        // them all.
        GetUiScreen().ShowTween().Insert(startTime, flyIn.WithEase(engine::Ease::OutBack));
        startTime += FlyInStagger;
    }
}

void SettingsScreenView::AddListeners() {
    SoundButton->AddClickListener({this, &SettingsScreenView::ToggleSound});
    VibrationButton->AddClickListener({this, &SettingsScreenView::ToggleVibration});
    RateButton->AddClickListener({this, &SettingsScreenView::Rate});
    GdprButton->AddClickListener({this, &SettingsScreenView::OpenPrivacy});
}

void SettingsScreenView::RemoveListeners() {
    for (const Ref<UiButton>& button : Buttons()) {
        // This clears every click listener of the button, not just the one added above.
        button->RemoveAllClickListeners();
    }
}

void SettingsScreenView::ToggleSound() {
    // The new value is worked out once, so that the flag and the tracked word agree. The word
    // speaks of the sound and not of muting: muted is reported as "off".
    const bool isMuted = !_contexts.audio.isMuted();
    _contexts.audio.isMuted(isMuted);
    TrackingService::Instance().TrackButtonClicked("sound", isMuted ? "off" : "on");
}

void SettingsScreenView::ToggleVibration() {
    const bool isEnabled = !_contexts.app.isVibrationEnabled();
    _contexts.app.isVibrationEnabled(isEnabled);
    TrackingService::Instance().TrackButtonClicked("vibration", isEnabled ? "on" : "off");
    // Only switching on asks for haptic feedback, which goes out as a component on an entity of
    // its own.
    if (isEnabled) {
        _contexts.app.CreateEntity().AddTapticNotificationFeedback(NotificationFeedback::Success);
    }
}

} // namespace Tolvane
