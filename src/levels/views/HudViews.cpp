// The restart button and the level labels.
#include "ads/AdService.h"
#include "analytics/TrackingService.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "services/localization/Localization.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

/// Gives up the running level and plays it again.
class RestartButton : public engine::Component {
public:
    engine::Ref<UiButtonBase> Button;

    ENGINE_FIELDS_AFTER(Component, Button)

private:
    // OnDisable must name the same object and method, as that pair is what identifies the listener
    // to remove.
    void OnEnable() override { Button->AddClickListener({this, &RestartButton::Restart}); }
    void OnDisable() override { Button->RemoveClickListener({this, &RestartButton::Restart}); }

    void Restart() {
        // A tap after the end of the level is dropped, so a finished level keeps its result and
        // its number of retries.
        if (LevelService::HasLevelEnded()) {
            return;
        }
        GameContext& game = Contexts::sharedInstance().game;
        // The retry is counted before the tracking call below, which sends this same record, so
        // the report includes the present retry. The count stops at the largest int instead of
        // wrapping.
        PlayRecord::Edit(
            game, [](LevelMetaData& record) { record.Retries = engine::SaturatingAdd(record.Retries, 1); });
        game.ReplaceLevelEndResult("retry");
        TrackingService::Instance().TrackLevelRetry(LevelService::CurrentLevel(),
                                                    LevelService::CompletedLevels(), game.isLevelReused(),
                                                    game.currentLevelMetaData().Data);
        // The level starts again from the callback, not here, so the ad comes between the tap and
        // the new try.
        AdService::Instance().ShowInterstitial("level_retry", {this, &LevelService::StartCurrentLevel},
                                               false);
    }
};
ENGINE_COMPONENT(RestartButton);

/// Shows the number of the level, counted from 1.
class BrevanorCurrentLevelView : public engine::Component, public IAnyCompletedLevelsListener {
public:
    void OnAnyCompletedLevels(GameEntity, int value) override {
        // Widened before adding, so that even 2147483647 completed levels give 2147483648 and not
        // an overflow. With 11 completed levels the label shows 12.
        _levelText->SetText(Caption(std::to_string(std::int64_t{value} + 1)));
    }

    ENGINE_FIELDS_AFTER(Component, _levelText)

private:
    // Lets a derived view put words around the number while the counting stays in one place.
    virtual std::string Caption(const std::string& number) const { return number; }

    void Awake() override { _gameListener.Create().AddAnyCompletedLevelsListener(this); }

    void OnEnable() override {
        // Fills the label from the present count through the listener's own handler, so it need
        // not wait for the next completed level. Without a count yet, the text stays as it is.
        if (const GameContext& game = Contexts::sharedInstance().game; game.hasCompletedLevels()) {
            OnAnyCompletedLevels(game.completedLevelsEntity(), game.completedLevels().Value);
        }
    }

    engine::Ref<BaseLabel> _levelText;
    ListenerEntity<GameEntity> _gameListener;
};
ENGINE_COMPONENT(BrevanorCurrentLevelView);

/// The same with a caption: "Level 12".
class CurrentLevelView : public BrevanorCurrentLevelView {
    std::string Caption(const std::string& number) const override {
        return Contexts::sharedInstance().app.localization().value->GameMenuLevel(number);
    }
};
ENGINE_COMPONENT(CurrentLevelView);

} // namespace Tolvane
