// Going on from a won level.
#include "levels/views/LevelCompletePopupView.h"

#include "ads/AdButtons.h"
#include "app/extensions/IntExtensions.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "levels/LevelService.h"
#include "levels/levelend/BonusCurrencyView.h"
#include "model/config/LevelConfig.h"
#include "services/localization/Localization.h"
#include "services/rating/AppRating.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

namespace {

// Decides what stands between a won level and the next one. A tap on the continue button leads to
// a rating prompt when one is due and otherwise to an interstitial, never to both, and the
// callback then starts the next level and destroys the popup. The popup for the end of the list
// reuses that last step but always takes the interstitial.
bool IsRatingDue(Contexts& contexts) {
    const ILevelConfig& config = contexts.config.level();
    // The configured start is a level number counted from 1, while the sequence runs over
    // completed levels: a start of 10 begins it at 9.
    return !contexts.app.isAppRated() &&
           IntExtensions::IsInIntervalSequence(LevelService::CompletedLevels(),
                                               engine::SaturatingAdd(config.RatePopupLevelStart(), -1),
                                               config.RatePopupLevelInterval());
}

} // namespace

void LevelCompleteHelper::Continue(Contexts& contexts, UiButtonBase& button, engine::Callback<> onContinue) {
    constexpr const char* Trigger = "level_complete";
    if (!IsRatingDue(contexts)) {
        AdServiceUiButtonExtension::ShowInterstitial(button, Trigger, std::move(onContinue), false);
    } else if (contexts.config.level().OnlyNativeRatePopup()) {
        button.SetEnabled(false);
        AppRating::RateOrganically(Trigger, true, {button, [&button, onContinue] {
                                                       // Enabled again before going on, because onContinue
                                                       // may destroy the popup that the button belongs to.
                                                       button.SetEnabled(true);
                                                       onContinue();
                                                   }});
    } else {
        // This prompt is a popup of its own, and the game goes on at once without waiting for its
        // answer.
        ViewGameContextExtension::CreateGamePopup(contexts.game, "AppRatingPopup");
        onContinue();
    }
}

ENGINE_COMPONENT(LevelCompletePopupView);

const char* LevelCompletePopupView::TitlesKey() const {
    return Localization::KeyLevelCompleteTitle;
}

void LevelCompletePopupView::ExtendEntrance(const engine::Tween& entrance) {
    constexpr float ButtonAt = 1.5F;
    // The button takes taps from the moment it starts to appear, at 1.5 seconds, though it is
    // fully in only at 2.0.
    RevealContinueButton(entrance, ButtonAt, ButtonAt);
}

void LevelCompletePopupView::Continue(UiButtonBase& button) {
    LevelCompleteHelper::Continue(_contexts, button, {this, &LevelCompletePopupView::StartNextLevel});
}

void LevelCompletePopupView::StartNextLevel() {
    LevelService::StartNextLevel();
    DestroyLinkedEntity();
}

/// For the end of the level list. Nothing opens it, since the levels repeat.
class AllLevelsCompletePopupView : public LevelCompletePopupView {
public:
    engine::Ref<BonusCurrencyView> CurrencyReward;

    ENGINE_FIELDS_AFTER(LevelCompletePopupView, CurrencyReward)

private:
    // Without a key PickTitle leaves the title's text alone.
    const char* TitlesKey() const override { return nullptr; }

    void ExtendEntrance(const engine::Tween& entrance) override {
        constexpr float RewardAt = 1.0F;
        constexpr float ButtonAt = 1.6F;
        RevealReward(entrance, RewardAt, *CurrencyReward);
        // Unlike the normal popup, this one takes taps only once the button is fully in: 1.6 + 0.5
        // = 2.1 seconds.
        RevealContinueButton(entrance, ButtonAt, ButtonAt + RevealSeconds);
    }

    void Continue(UiButtonBase& button) override {
        AdServiceUiButtonExtension::ShowInterstitial(button, "level_all_complete",
                                                     {this, [this] { StartNextLevel(); }}, false);
    }
};
ENGINE_COMPONENT(AllLevelsCompletePopupView);

} // namespace Tolvane
