/*
 * Compares the completed challenges with the configured target and shows the result as text and as
 * a bar, on the hard tab only.
 */
#include "challenges/gameui/ChallengeProgressView.h"

#include "engine/scene/ComponentRegistry.h"
#include "levels/LevelService.h"
#include "model/config/ChallengeConfig.h"
#include "services/localization/Localization.h"

namespace Tolvane {

ENGINE_COMPONENT(ChallengeProgressView);

void ChallengeProgressView::Setup(Contexts& contexts) {
    const int completed = LevelService::GetCompletedChallengeAmount();
    const int target = contexts.config.challenge().HardChallengeUnlockLevel();
    const bool isHard = contexts.game.currentChallengeDifficulty().Value == ChallengeDifficulty::Hard;
    // Alpha hides the display on other tabs while the object stays active.
    ChallengeProgress->SetAlpha(isHard ? 1 : 0);
    ProgressLabel->SetText(contexts.app.localization().value->ChallengeScreenCompletedProgress(
        std::to_string(completed), std::to_string(target)));
    // A target of 0 or less is reached at once.
    const float share = target > 0 ? static_cast<float>(completed) / static_cast<float>(target) : 1;
    ProgressImage->SetFillAmount(share);
    // With 4 of 10 the share is 0.4 and the view stays; 10 of 10 or more switches the whole object
    // off.
    if (share >= 1) {
        gameObject().SetActive(false);
    }
}

} // namespace Tolvane
