// The title screen, which lies over the paused game.
#include "analytics/TrackingService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "levels/menu/MainMenu.h"
#include "platform/Platform.h"
#include "services/localization/Localization.h"
#include "services/rating/AppRating.h"
#include "ui/modals/ModalUiScreen.h"
#include "ui/safearea/SafeArea.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

using engine::Ease;
using engine::Ref;
using engine::Tween;
namespace tween = engine::tween;

// Shows the title menu over a paused game and runs its buttons. Link sets the pause flag and
// registers for events of the app and game state contexts. When the pause is removed or a round
// starts, the linked entity is destroyed, and that is how the menu closes: Play only changes one
// of those flags. Show and Resume refresh the privacy reminder, while OnDestroyed ends the tweens
// and the listener entities. MainMenu::Open is the way in for other code; it pauses the game and
// creates the menu screen by name.
class MainMenuView final : public ModalUiScreen,
                           public IModalDelegate,
                           public IAnyStartRoundListener,
                           public IAnyPauseRemovedListener,
                           public IAnyGdprConsentUpdatedListener,
                           public IAnyAdsDisabledListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void Show(Completion onComplete) override;
    void Resume(Completion onComplete) override;
    void AddListeners() override;
    void RemoveListeners() override;

    void OnAnyStartRound(GameStateEntity) override { DestroyLinkedEntity(); }
    void OnAnyPauseRemoved(GameStateEntity) override { DestroyLinkedEntity(); }
    void OnAnyGdprConsentUpdated(AppEntity) override { UpdateGdprReminderButton(); }
    // Needs no look at the consent values: UpdateGdprReminderButton also tests areAdsDisabled, so
    // a later refresh keeps the button hidden.
    void OnAnyAdsDisabled(AppEntity) override { GdprReminderButton->gameObject().SetActive(false); }

    Ref<UiButton> PlayButton;
    Ref<UiImageButton> SettingsButton;
    Ref<UiImageButton> RateButton;
    /// Anchored to the top, with its pivot at its lower edge, so that it can slide in from above.
    Ref<UiButton> GdprReminderButton;
    Ref<UiImageButton> InstagramButton;

    ENGINE_FIELDS_AFTER(ModalUiScreen, PlayButton, SettingsButton, RateButton, GdprReminderButton,
                        InstagramButton)

private:
    static constexpr float PulseSmallestScale = 0.95F;
    static constexpr float PulseSeconds = 0.6F;
    static constexpr float ReminderDelay = 3;
    static constexpr float ReminderSlideSeconds = 2;

    void Awake() override;
    void UpdateGdprReminderButton();
    void Play();
    void OpenSettings() { ViewGameContextExtension::CreateGameScreen(_contexts.game, "SettingsScreen"); }
    void Rate() { AppRating::RateUserInitiated("main_menu"); }
    void OpenPrivacy() { ViewGameContextExtension::CreateGamePopup(_contexts.game, "GdprOptOutPopup"); }
    void OpenInstagram();

    // Static, so it is shared by every instance of the menu: one that is opened later in the same
    // run finds it already cleared.
    static inline engine::PerRun<bool> _isFirstShow{[] { return std::make_unique<bool>(true); }};
    ListenerEntity<AppEntity> _appStateListener;
    ListenerEntity<GameStateEntity> _gameStateListener;
    Tween _playButtonTween;
    Tween _gdprReminderButtonTween;
    engine::Vec2 _initialGdprReminderButtonPosition{0};
};

ENGINE_COMPONENT(MainMenuView);

void MainMenuView::Awake() {
    // Has to be read before UpdateGdprReminderButton first moves the button. Read later, it could
    // hold the raised starting position, and the slide would then end there.
    _initialGdprReminderButtonPosition = GdprReminderButton->rectTransform().AnchoredPosition();
}

void MainMenuView::Link(Contexts& contexts, GameEntity entity) {
    ModalUiScreen::Link(contexts, entity);
    // Consent and ads events belong to the app context, pause and round events to the game state
    // context, so each context gets its own listener entity. OnDestroyed has to destroy both.
    _appStateListener.Create(contexts).AddAnyGdprConsentUpdatedListener(this);
    _appStateListener->AddAnyAdsDisabledListener(this);
    _gameStateListener.Create(contexts).AddAnyStartRoundListener(this);
    _gameStateListener->AddAnyPauseRemovedListener(this);

    // The pulse starts at 0.95 and swings to 1 and back, 0.6 s each way, so a full beat takes 1.2
    // s. It loops without end and stops only when OnDestroyed kills it.
    PlayButton->transform().SetLocalScale(engine::Vec3(PulseSmallestScale));
    _playButtonTween = tween::Scale(PlayButton, 1, PulseSeconds)
                           .WithEase(Ease::InOutSine)
                           .WithLoops(tween::Endless, engine::LoopType::Yoyo);
    // Open has set this flag already when the menu came from there; a menu created in another way
    // is paused here. Play looks at the same flag to decide how to close.
    contexts.gameState.isPause(true);
}

void MainMenuView::OnDestroyed(GameEntity entity) {
    ModalUiScreen::OnDestroyed(entity);
    _appStateListener.Destroy();
    _gameStateListener.Destroy();
    _playButtonTween.Kill();
    _gdprReminderButtonTween.Kill();
}

void MainMenuView::Show(Completion onComplete) {
    ModalUiScreen::Show(std::move(onComplete));
    UpdateGdprReminderButton();
    // The first time, the menu is simply there when the splash screen goes.
    if (std::exchange(*_isFirstShow, false)) {
        // Jumps the show tween to its end. The exchange above has cleared the flag in the same
        // step, so later menus keep their animation.
        GetUiScreen().ShowTween().Complete();
    }
    _contexts.app.isGameReady(true);
}

void MainMenuView::Resume(Completion onComplete) {
    ModalUiScreen::Resume(std::move(onComplete));
    // Consent may have changed while another screen lay on top. The refresh also starts the
    // reminder's slide again from above.
    UpdateGdprReminderButton();
}

void MainMenuView::AddListeners() {
    PlayButton->AddClickListener({this, &MainMenuView::Play});
    SettingsButton->AddClickListener({this, &MainMenuView::OpenSettings});
    RateButton->AddClickListener({this, &MainMenuView::Rate});
    GdprReminderButton->AddClickListener({this, &MainMenuView::OpenPrivacy});
    InstagramButton->AddClickListener({this, &MainMenuView::OpenInstagram});
}

void MainMenuView::RemoveListeners() {
    // Clears all click listeners of these buttons, including any that other code attached, not
    // just the ones from AddListeners.
    PlayButton->RemoveAllClickListeners();
    SettingsButton->RemoveAllClickListeners();
    RateButton->RemoveAllClickListeners();
    GdprReminderButton->RemoveAllClickListeners();
    InstagramButton->RemoveAllClickListeners();
}

void MainMenuView::UpdateGdprReminderButton() {
    AppContext& app = _contexts.app;
    // One opt-out is enough: a player who accepted advertising but refused analytics still sees
    // the reminder, unless ads are disabled.
    const bool hasOptedOut =
        app.gdprAdvertising().Value == GdprStatus::OptOut || app.gdprAnalytics().Value == GdprStatus::OptOut;
    GdprReminderButton->gameObject().SetActive(hasOptedOut && !app.areAdsDisabled());

    // The old slide has to go before the position is reset, or it would go on moving the button
    // against the new one.
    _gdprReminderButtonTween.Kill();
    const auto screenTop = static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(app.safeArea().Top));
    GdprReminderButton->rectTransform().SetAnchoredPosition(
        {_initialGdprReminderButtonPosition.x, screenTop});
    // Only the height changes, as the start uses the resting x. After the 3 s delay the slide
    // takes 2 s, so the button rests 5 s after this call. Each call begins this anew, even while
    // the button is inactive.
    _gdprReminderButtonTween =
        tween::AnchoredMove(GdprReminderButton, _initialGdprReminderButtonPosition, ReminderSlideSeconds)
            .WithEase(Ease::OutQuad)
            .WithDelay(ReminderDelay);
}

void MainMenuView::Play() {
    // A level whose file could not be read left nothing behind the menu, so it is tried again.
    if (_contexts.game.hasUnreadableLevel()) {
        LevelService::StartCurrentLevel();
    }
    // Either event closes the menu.
    if (_contexts.gameState.isPause()) {
        _contexts.gameState.isPause(false);
    } else {
        // With the pause flag already gone there is nothing to remove, so OnAnyPauseRemoved would
        // not come. Setting this flag closes the menu through OnAnyStartRound instead.
        _contexts.gameState.isStartRound(true);
    }
}

void MainMenuView::OpenInstagram() {
    TrackingService::Instance().TrackButtonClicked("instagram", std::nullopt);
    platform::Platform::OpenUrl(_contexts.app.localization().value->LinksInstagram());
}

void MainMenu::Open(Contexts& contexts) {
    contexts.gameState.isPause(true);
    const AppEntity activeGame = contexts.app.activeGameEntity();
    // The entity is tested before its game component is read. An active game named "Blocks" gives
    // the screen name "Blocks MainMenu", and without an active game it is plain "MainMenu".
    const std::string prefix = activeGame ? activeGame.game().GameName + " " : "";
    ViewGameContextExtension::CreateGameScreen(contexts.game, prefix + "MainMenu", true);
}

} // namespace Tolvane
