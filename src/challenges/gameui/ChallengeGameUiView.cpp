/*
 * Two listeners keep the challenge bar current: one shows or hides it as the level type changes,
 * the other writes the one-based challenge number.
 */
#include "challenges/gameui/ChallengeGameUiView.h"

#include "engine/scene/ComponentRegistry.h"
#include "levels/PlayRecord.h"
#include "services/localization/Localization.h"

namespace Tolvane {

ENGINE_COMPONENT(ChallengeGameUiView);
ENGINE_COMPONENT(CurrentChallengeView);

void ChallengeGameUiView::Link(Contexts& contexts, GameEntity entity) {
    GameUiView::Link(contexts, entity);
    entity.AddAnyLevelTypeListener(this);
    // Sets the state for the level type that already holds, without waiting for a change.
    UpdateVisible();
}

bool ChallengeGameUiView::IsVisible() const {
    return GameUiView::IsVisible() && IsLevelType(_contexts.game, LevelTypes::Challenge);
}

void CurrentChallengeView::OnAnyCurrentLevel(GameEntity, int value) {
    // Widened before adding, so the largest int cannot overflow.
    const std::string number = std::to_string(std::int64_t{value} + 1);
    _levelText->SetText(
        Contexts::sharedInstance().app.localization().value->ChallengeGameUiChallengeLevel(number));
}

void CurrentChallengeView::OnEnable() {
    // Fills the label from the current level, if there is one, instead of waiting for the next
    // change.
    if (const GameContext& game = Contexts::sharedInstance().game; game.hasCurrentLevel()) {
        OnAnyCurrentLevel(game.currentLevelEntity(), game.currentLevel().Value);
    }
}

} // namespace Tolvane
