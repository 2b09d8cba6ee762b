/*
 * Chooses the hint line that the tutorial's hand demonstrates. A new current level resets the move
 * count and the ignored flag, and a pull advances the count and checks the pin's id against it.
 * Both end in UpdateHint, which publishes the line as the tutorial drag component or removes that
 * component.
 */
#include "game/tutorial/TutorialFeature.h"

#include "analytics/TrackingService.h"
#include "game/level/LevelData.h"
#include "game/tutorial/SavegameService.h"
#include "levels/PlayRecord.h"
#include "model/config/BrevanorConfig.h"

namespace Tolvane::Brevanor {

void InitializeTutorialSystem::Initialize() {
    _contexts.game.CreateEntity().AddAsset("Brevanor TutorialView");
}

TutorialSystem::TutorialSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::CurrentLevel().Added()) {
    _listener.Create(contexts).AddBrevanorAnyPulledListener(this);
}

void TutorialSystem::OnBrevanorAnyPulled(GameEntity, int id) {
    ++_moveCount;
    // The ids to follow run 1, 2, 3 in the order of the pulls. Pulling 3 first gives a count of 1,
    // and the flag then holds until the next level.
    _ignored = _ignored || id != _moveCount;
    UpdateHint();
}

bool TutorialSystem::Filter(GameEntity) const {
    return _contexts.game.hasCurrentLevel();
}

void TutorialSystem::Execute(const Entities&) {
    const bool isNormal = IsLevelType(_contexts.game, LevelTypes::Normal);
    _ignored = !isNormal;
    _moveCount = 0;
    UpdateHint();

    const int level = _contexts.game.currentLevel().Value;
    // With TutorialLevels() at 3, levels below 3 are hinted and reaching 3 completes the tutorial.
    // The stored flag prevents a second report.
    if (isNormal && level >= _contexts.config.brevanor().TutorialLevels() &&
        !SavegameService::TutorialComplete()) {
        SavegameService::SetTutorialComplete(true);
        TrackingService::Instance().TrackTutorialComplete(level);
    }
}

bool TutorialSystem::IsHinted() const {
    const GameContext& game = _contexts.game;
    return game.currentLevel().Value < _contexts.config.brevanor().TutorialLevels() ||
           (game.hasLevelHint() && game.levelHint().Value == game.completedLevels().Value);
}

void TutorialSystem::UpdateHint() {
    GameContext& game = _contexts.game;
    if (!_ignored && IsHinted() && game.hasBrevanorGlobalLevelData()) {
        const std::vector<LineData>& lines = game.brevanorGlobalLevelData().Value->TutorialData;
        // The count is also the index of the next line: after one correct pull it is 1, the second
        // line. Past the last line the drag is removed below.
        if (_moveCount < std::ssize(lines)) {
            const std::vector<engine::Vec3>& points = lines[_moveCount].Points;
            game.ReplaceBrevanorTutorialDrag({points.begin(), points.end()});
            return;
        }
    }
    if (game.hasBrevanorTutorialDrag()) {
        game.RemoveBrevanorTutorialDrag();
    }
}

} // namespace Tolvane::Brevanor
