/*
 * Routes the end of a level by its type: event levels are handled here, others by the base class.
 * Moving on to another event level happens through StartNext, which changes no level itself but
 * adds an entity that asks for the next one.
 */
#include "puzzles/events/AbstractEventLevelProvider.h"

#include "ads/AdService.h"
#include "analytics/TrackingService.h"
#include "levels/PlayRecord.h"
#include "model/config/EventLevelsConfig.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

void AbstractEventLevelProvider::OnLevelComplete(int level) {
    GameContext& game = _contexts.game;
    if (!IsLevelType(game, LevelTypes::Event)) {
        AbstractDefaultLevelProvider::OnLevelComplete(level);
        return;
    }
    // Level numbers start at 0. In a run of 5 levels, level 4 gives 4 + 1 >= 5 and ends the run,
    // while level 3 goes on.
    if (game.currentLevel().Value + 1 >= game.eventLevelsCount().Value) {
        OpenDefaultCompletePopup("EventLevelsCompletePopup");
        return;
    }
    ViewGameContextExtension::CreateUnsafeForegroundCanvasView(game, "EventLevelsFadeScreen", true);
    if (_contexts.config.eventLevelsConfig().value->ShowInterstitial()) {
        AdService::Instance().ShowInterstitial("complete_event_level",
                                               {this, [this, level] { StartNext(level); }});
    } else {
        // Unscaled makes the delay independent of the game's time scale.
        engine::tween::DelayedCall(this, NextLevelDelay, [this, level] { StartNext(level); }).Unscaled();
    }
    TrackingService::Instance().TrackLevelComplete(level + 1, level + 1, game.isLevelReused(), {});
}

void AbstractEventLevelProvider::OnLevelFailed(int level) {
    if (IsLevelType(_contexts.game, LevelTypes::Event)) {
        OpenDefaultFailPopup("EventLevelsFailPopup");
    } else {
        AbstractDefaultLevelProvider::OnLevelFailed(level);
    }
}

void AbstractEventLevelProvider::StartNext(int level) {
    _contexts.game.CreateEntity().AddStartEventLevels(level + 1);
}

} // namespace Tolvane
