// The gumball panel of the skin screen: spin for coins, for free the first time or for a video, and coins for
// a video. The prize comes in its own popup.
#include "ads/AdButtons.h"
#include "economy/Payouts.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/CurrencyConfig.h"
#include "model/config/SkinConfig.h"
#include "rewards/gumball/GumballMachine.h"
#include "rewards/gumball/GumballMachineFeature.h"
#include "skins/SkinService.h"
#include "ui/modals/ModalUnityView.h"
#include "ui/views/ListenerEntity.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {

namespace tween = engine::tween;
using engine::CanvasGroup;

// The spin handlers record how the spin was paid and then call RunGumballMachine, which stores the
// spin as pending and starts the tween that opens the prize popup. The prize itself is drawn by
// that popup, not here. _spining marks a spin whose popup has not opened yet: it blocks further
// clicks and lets OnDisable and OnDestroy open the popup early. The stored pending spin outlives
// this object, so OnEnable can pick up a prize that was not shown.
class GumbalMachineView : public engine::Component, public IAnyCurrencyListener {
public:
    void OnAnyCurrency(GameEntity, int) override { CheckButtonState(); }

    engine::Ref<Tolvane::GumballMachine> GumballMachine;
    engine::Ref<UiButton> SpendMoneyToSpinButton;
    engine::Ref<UiButton> FreeSpinButton;
    engine::Ref<UiButton> RvToSpin;
    engine::Ref<UiButton> RvToGetMoneyButton;
    engine::Ref<UiButton> CollectButton;
    engine::Ref<UiLabel> SpendMoenyToSpinLabel;
    engine::Ref<UiLabel> RvToGetMoneyLabel;
    engine::Ref<CanvasGroup> HideOnSpin;
    engine::Ref<CanvasGroup> ShowOnComplete;
    engine::Ref<CanvasGroup> ShowAfterComplete;
    float SpinInterval1 = 2.5F;
    float ResetInterval = 0.6F;

    ENGINE_FIELDS_AFTER(Component, GumballMachine, SpendMoneyToSpinButton, FreeSpinButton, RvToSpin,
                        RvToGetMoneyButton, CollectButton, SpendMoenyToSpinLabel, RvToGetMoneyLabel,
                        HideOnSpin, ShowOnComplete, ShowAfterComplete, SpinInterval1, ResetInterval)

private:
    static constexpr float FadeSeconds = 0.2F;
    static constexpr char Placement[] = "skin_minigame_gumball";
    static constexpr char PrizePopup[] = "GumballMachinePopUp";

    Contexts& _contexts = Contexts::sharedInstance();
    // The price last put on the label by CheckButtonState, and the one a click is charged.
    int _spinCost = 0;
    bool _spining = false;
    engine::Tween _showTween;
    engine::Tween _spinTween;
    engine::Tween _resetTween;
    ListenerEntity<GameEntity> _currencyListener;

    // Lasts until OnDestroy, so currency changes still reach a disabled panel, unlike the click
    // listeners, which come and go with OnEnable and OnDisable.
    void Start() override { _currencyListener.Create(_contexts).AddAnyCurrencyListener(this); }

    void OnEnable() override {
        CheckButtonState();
        SpendMoneyToSpinButton->AddClickListener({this, &GumbalMachineView::OnSpendMoneyToSpin});
        FreeSpinButton->AddClickListener({this, &GumbalMachineView::OnFreeSpin});
        RvToSpin->AddClickListener({this, &GumbalMachineView::OnRvToSpin});
        RvToGetMoneyButton->AddClickListener({this, &GumbalMachineView::OnRvToGetMoney});
        CollectButton->AddClickListener({this, &GumbalMachineView::OnCollect});
        RvToGetMoneyLabel->SetText("+" + std::to_string(_contexts.config.skin().AdReward()));
        HideOnSpin->SetAlpha(0);
        _showTween = tween::Sequence(this).Insert(0.3F, tween::Fade(*HideOnSpin, 1, FadeSeconds));
        ShowOnComplete->SetAlpha(0);
        ShowAfterComplete->SetAlpha(0);
        _spining = false;
        ShowOwedPrize();
    }

    void OnDisable() override {
        for (UiButton* button : {&*SpendMoneyToSpinButton, &*FreeSpinButton, &*RvToSpin, &*RvToGetMoneyButton,
                                 &*CollectButton}) {
            button->RemoveAllClickListeners();
        }
        // A spin tween left running would call back into a hidden panel; the popup it was to open
        // is opened directly below instead, unless the screen is only covered.
        for (engine::Tween* tween : {&_showTween, &_spinTween, &_resetTween}) {
            tween->Kill();
        }
        if (IsScreenCovered()) {
            // Another popup lies over the skin screen, such as the end of a level that was won beneath it.
            // The spin stays owed, and its prize shows when the machine is shown again, not over that popup.
            _spining = false;
            return;
        }
        OpenPrizeIfSpinning();
    }

    void OnDestroy() override {
        OpenPrizeIfSpinning();
        _currencyListener.Destroy();
    }

    /// Whether the screen that holds the panel is only covered by another, to come back when that closes.
    bool IsScreenCovered() const {
        const auto* const screen = gameObject().GetComponentInParent<ModalUnityView>();
        const GameEntity entity = screen ? screen->LinkedEntity() : GameEntity();
        return entity && !entity.isDestroyed() && entity.hasModalState() &&
               entity.modalState().Value == ModalState::Suspend;
    }

    /// Leaving the screen during a spin still gives the prize.
    void OpenPrizeIfSpinning() {
        // The flag is cleared before the popup is made, so whichever of the tween, OnDisable and
        // OnDestroy comes first opens it and the others do nothing.
        if (std::exchange(_spining, false)) {
            ViewGameContextExtension::CreateGamePopup(_contexts.game, PrizePopup);
        }
    }

    /// A spin that a quit or a kill cut short before its prize was shown drops that prize now.
    void ShowOwedPrize() {
        const std::string owed = GumballSpins::PendingSpin(_contexts.game);
        // An open popup settles the pending spin itself when it reveals its prize; a second one
        // would draw a second prize.
        if (owed.empty() || ViewGameContextExtension::IsOpen(_contexts.game, PrizePopup)) {
            return;
        }
        // The popup passes the spin type on to tracking, so it is put back from the stored text
        // before the popup opens.
        _contexts.game.ReplaceSpinType(owed);
        ViewGameContextExtension::CreateGamePopup(_contexts.game, PrizePopup);
    }

    int Balance() const { return _contexts.game.hasCurrency() ? _contexts.game.currency().Value : 0; }

    // The free and paid spin buttons exclude each other, and both vanish when no prize is left.
    // The two video buttons exclude each other by config alone, whatever prizes remain.
    void CheckButtonState() {
        const IBrevanorConfig& config = _contexts.config.brevanor();
        _spinCost = GumballSpins::SpinPrice(_contexts);
        SpendMoenyToSpinLabel->SetText(std::to_string(_spinCost));
        const bool prizeLeft = GumballSpins::HasPrizeLeft();
        SpendMoneyToSpinButton->IsInteractable = Balance() >= _spinCost;
        FreeSpinButton->IsInteractable = true;
        // Any counted spin ends the offer: at count 0 the free button shows, from count 1 on the
        // paid one.
        const bool free = GumballSpins::SpinIndex(_contexts.game) == 0 && config.IsFirstSpinFree();
        FreeSpinButton->gameObject().SetActive(prizeLeft && free);
        SpendMoneyToSpinButton->gameObject().SetActive(prizeLeft && !free);
        RvToSpin->gameObject().SetActive(config.IsRewardVideoForSpin());
        RvToGetMoneyButton->gameObject().SetActive(!config.IsRewardVideoForSpin());
    }

    // Must run before RunGumballMachine, which copies the spin type into the pending spin. The
    // count also sets the price of the next paid spin.
    void CountSpin(const char* type) {
        // The stored count may be damaged to the largest number; it stays there.
        _contexts.game.ReplaceSpinIndex(engine::SaturatingAdd(GumballSpins::SpinIndex(_contexts.game), 1));
        _contexts.game.ReplaceSpinType(type);
    }

    void OnSpendMoneyToSpin(UiButtonBase&) {
        if (_spining) {
            return;
        }
        // Charged before the count goes up, because the next CheckButtonState overwrites _spinCost
        // with the price of the following spin. The button is interactable only with a balance at
        // or above _spinCost, which keeps the result from going below zero.
        _contexts.game.ReplaceCurrency(Balance() - _spinCost);
        CountSpin("coins");
        RunGumballMachine();
    }

    void OnFreeSpin(UiButtonBase&) {
        if (_spining) {
            return;
        }
        // A free spin counts too; this is what moves the count from 0 to 1 and swaps the free
        // button for the paid one.
        CountSpin("free");
        RunGumballMachine();
    }

    void OnRvToSpin(UiButtonBase& button) {
        if (_spining) {
            return;
        }
        AdServiceUiButtonExtension::ShowRewardedVideo(button, Placement,
                                                      {this, [this] {
                                                           // Sets the type but leaves the count alone, so a
                                                           // video spin neither changes the price nor uses up
                                                           // the free first spin.
                                                           _contexts.game.ReplaceSpinType("rewarded");
                                                           RunGumballMachine();
                                                       }});
    }

    void OnRvToGetMoney(UiButtonBase& button) {
        if (_spining) {
            return;
        }
        AdServiceUiButtonExtension::ShowRewardedVideo(button, Placement,
                                                      {this, &GumbalMachineView::GetMoneyThroughAds});
    }

    void GetMoneyThroughAds() {
        const int reward = _contexts.config.skin().AdReward();
        const engine::Vec2 source = engine::ScreenRect(RvToGetMoneyButton->rectTransform()).Center();
        _contexts.game.CreateEntity().AddStartFlyingParticles(
            FlyingParticleType::Currency, source, _contexts.config.currency().FlyingMoneyParticles());
        // Paid at once, without the grant path: told before the balance is replaced, with what it becomes.
        Payouts::Report<Coins>(_contexts.game, reward, {"rewarded_ad", ""});
        _contexts.game.ReplaceCurrency(engine::SaturatingAdd(Balance(), reward));
        CheckButtonState();
    }

    void OnCollect(UiButtonBase&) { ResetGumballMachine(); }

    // Expects the caller to have set the spin type, since it is read here without a check.
    void RunGumballMachine() {
        _spining = true;
        // From here the prize is owed, and stored with the spin's price.
        _contexts.game.ReplacePendingSpin(_contexts.game.spinType().Value);
        CheckButtonState();
        const std::string skin = GumballSpins::NextMoneySkin();
        _spinTween.Kill();
        // With the defaults the group fades out from 0 to 0.2 seconds while the machine starts at
        // 0, the popup opens at 2.7, and the group is back by 2.9. The skin id is captured by
        // value because the callback can run after this method has returned.
        _spinTween = tween::Sequence(this)
                         .Append(tween::Fade(*HideOnSpin, 0, FadeSeconds))
                         .InsertCallback(0,
                                         [this, skin] {
                                             GumballMachine->PlayAnimation(
                                                 skin.empty() ? nullptr : SkinService::FindSkin(skin), false);
                                         })
                         .AppendInterval(SpinInterval1)
                         .AppendCallback([this] { OpenPrizeIfSpinning(); })
                         .Append(tween::Fade(*HideOnSpin, 1, FadeSeconds));
    }

    // With the defaults the first fade ends at 0.2 seconds, the pause at 0.8, and the two joined
    // fades run together until 1.0.
    void ResetGumballMachine() {
        _resetTween.Kill();
        GumballMachine->ResetAnimation();
        _resetTween = tween::Sequence(this)
                          .Append(tween::Fade(*ShowAfterComplete, 0, FadeSeconds))
                          .AppendInterval(ResetInterval)
                          .Append(tween::Fade(*HideOnSpin, 1, FadeSeconds))
                          .Join(tween::Fade(*ShowOnComplete, 0, FadeSeconds))
                          .AppendCallback([this] {
                              ShowOnComplete->SetAlpha(0);
                              ShowAfterComplete->SetAlpha(0);
                          });
    }
};

ENGINE_COMPONENT(GumbalMachineView);

} // namespace Tolvane
