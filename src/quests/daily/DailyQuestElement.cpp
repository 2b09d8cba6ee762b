/*
 * Shows one daily task and pays out its stars. Setup looks the task up in the configured version,
 * picks what to show from its progress and connects the buttons. A click on the claim button goes
 * straight to Collect; a skip goes through a rewarded video and reaches Collect only if the reward
 * was earned. Collect checks that today's list still holds the same task, puts the result into the
 * game context and calls Setup again to redraw.
 */
#include "quests/daily/DailyQuestElement.h"

#include "ads/AdService.h"
#include "analytics/TrackingService.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "model/config/DailyQuestsConfig.h"
#include "quests/daily/Bounce.h"
#include "quests/daily/DailyQuestService.h"
#include "services/localization/Localization.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

#include <array>

namespace Tolvane {
namespace {

constexpr float CollectedAlpha = 0.6F;

/// Each kind of task as the player reads it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> TextKeys{{
    {QuestType::CompleteLevels, "DailyQuests.Level"},
    {QuestType::CompleteChallengeLevels, "DailyQuests.ChallengeLevel"},
    {QuestType::EarnCoins, "DailyQuests.Coins"},
    {QuestType::UnlockSkin, "DailyQuests.GetSkins"},
    {Brevanor::BrevanorQuestTypes::UpgradeIdleModeHouse, "DailyQuests.IdleUpgrade"},
    {Brevanor::BrevanorQuestTypes::CollectCoinsFromIdleModeHouse, "DailyQuests.IdleCoins"},
    {Brevanor::BrevanorQuestTypes::LargeBalls, "DailyQuests.LargeBalls"},
    {Brevanor::BrevanorQuestTypes::BombsDefused, "DailyQuests.BombsDefused"},
    {Brevanor::BrevanorQuestTypes::ColoredBalls, "DailyQuests.ColoredBalls"},
    {Brevanor::BrevanorQuestTypes::PinsPulled, "DailyQuests.PinsPulled"},
    {Brevanor::BrevanorQuestTypes::BallsCollected, "DailyQuests.BallsCollected"},
    {Brevanor::BrevanorQuestTypes::FindPuzzlePiece, "DailyQuests.FindPuzzlePiece"},
}};

// A type without an entry in the table is shown by its raw name.
std::string TaskText(const std::string& type) {
    const Localization& texts = *Contexts::sharedInstance().app.localization().value;
    for (const auto& [value, key] : TextKeys) {
        if (value == type) {
            return texts.Item(key);
        }
    }
    return type;
}

void Show(const engine::Ref<engine::GameObject>& object, bool isShown) {
    object->SetActive(isShown);
}

} // namespace

ENGINE_COMPONENT(DailyQuestElement);

void DailyQuestElement::Setup(const DailyTask& task, int element) {
    Contexts& contexts = Contexts::sharedInstance();
    const IDailyQuestsConfig& config = contexts.config.dailyQuests();
    const QuestVersion* version = DailyQuestService::Version(config);
    const Quest* quest = version ? DailyQuestService::FindQuest(*version, task.Key) : nullptr;
    _element = element;
    // A key that the version does not know, or no version at all, gives difficulty 2.
    _difficulty = version ? DailyQuestService::DifficultyOf(*version, task.Key).value_or(2) : 2;
    // The fallback keeps the task's key, which Collect compares with today's list.
    _template = quest ? *quest : Quest{.Key = task.Key};

    // With a target of 5, an uncollected task shows the not-ready group at progress 3 and the
    // claim button at 5; a collected one shows ButtonFake. Exactly one of the three is switched
    // on.
    const bool isFinished = task.Progress >= _template.Target;
    const bool isReady = isFinished && !task.Collected;
    Show(Button->gameObject(), isReady);
    Button->IsInteractable = isReady;
    Show(ButtonFake, task.Collected);
    Show(NotReadyGroup, !isFinished && !task.Collected);
    Show(FakeClaimButton, !config.DailyQuestsRewarded());
    Show(SkipButton->gameObject(), config.DailyQuestsRewarded() && !isFinished && !task.Collected);
    Transparency->SetAlpha(task.Collected ? CollectedAlpha : 1);

    // Setup runs again on the same element, so the old hop has to end before another may start on
    // the button.
    _seq.CompleteAndKill();
    if (isReady) {
        _seq = Bounce(*this, Button);
    }

    const Localization& texts = *contexts.app.localization().value;
    Progress->SetText(isFinished ? texts.DailyQuestsCompleted()
                                 : fmt::format("{}/{}", task.Progress, _template.Target));
    // A progress of 3 out of 5 gives 0.6; the cast prevents integer division, and a target of 0
    // shows a full bar instead of dividing by it.
    ProgressBar->SetValue(_template.Target > 0 ? static_cast<float>(task.Progress) / _template.Target : 1);
    Circle->SetSprite(task.Collected ? CollectedCircle : StarCircle);
    Show(Stars->gameObject(), !task.Collected);
    Stars->SetText(std::to_string(DailyQuestService::StarsFor(config, _difficulty)));
    // Listeners would otherwise pile up with each Setup, and one click would call Collect several
    // times.
    Button->RemoveAllClickListeners();
    Button->AddClickListener({this, &DailyQuestElement::Collect});
    SkipButton->RemoveAllClickListeners();
    SkipButton->AddClickListener({this, &DailyQuestElement::Skip});
    Text->SetText(TaskText(_template.Type.Value));
}

void DailyQuestElement::Collect() {
    GameContext& game = Contexts::sharedInstance().game;
    // A copy, changed here and put back as a whole through ReplaceTodaysDailyQuests.
    std::vector<DailyTask> tasks = game.todaysDailyQuests().Value;
    // A video that ends after midnight would otherwise collect the new day's task at this place.
    if (_element >= static_cast<int>(tasks.size()) || tasks[_element].Key != _template.Key ||
        tasks[_element].Collected) {
        return;
    }
    DailyTask& task = tasks[_element];
    task.Collected = true;
    // A skipped task may be short of its target; raising the progress makes Setup show it as
    // completed.
    task.Progress = _template.Target;
    game.ReplaceTodaysDailyQuests(tasks);

    const int stars =
        DailyQuestService::StarsFor(Contexts::sharedInstance().config.dailyQuests(), _difficulty);
    // Copied before the component is replaced; the three collected flags go back unchanged and
    // only the stars grow.
    const DailyQuestStateComponent state = game.dailyQuestState();
    game.ReplaceDailyQuestState(state.Stars + stars, state.Collected1, state.Collected2, state.Collected3);
    Setup(task, _element);
    game.isDailyQuestReload(true);

    _seq.CompleteAndKill();
    Show(Button->gameObject(), false);
    game.CreateEntity().AddStartFlyingParticles(FlyingParticleType::Stars,
                                                engine::ScreenRect(Button->rectTransform()).Center(), stars);
    TrackingService::Instance().TrackDailyTaskComplete(_difficulty, _template.Key, stars);
}

void DailyQuestElement::Skip() {
    AdService::Instance().ShowRewardedVideo("daily_quest_skip", {this, &DailyQuestElement::OnSkipped});
}

// Without the reward the task stays as it is and can be skipped again.
void DailyQuestElement::OnSkipped(bool rewarded) {
    if (!rewarded) {
        return;
    }
    // Collecting shows the bar full, and the screen then lists the task among the collected ones.
    Progress->SetText(fmt::format("{}/{}", _template.Target, _template.Target));
    Collect();
}

} // namespace Tolvane
