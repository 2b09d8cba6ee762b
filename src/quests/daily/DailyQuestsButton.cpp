// The way into the daily quests, which pulses while a task or a chest waits; and the star counter.
#include "engine/canvas/CanvasSpace.h"
#include "engine/scene/ComponentRegistry.h"
#include "model/config/DailyQuestsConfig.h"
#include "quests/daily/DailyQuestService.h"
#include "ui/animations/UiAnimations.h"
#include "ui/views/ListenerEntity.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Buttons.h"

#include <algorithm>

namespace Tolvane {

using engine::Ref;

// Visibility follows the player's level, and the pulse follows the tasks and chests. The pulse is
// judged on enabling and whenever today's tasks are replaced; the chests' state is read at those
// same moments.
class DailyQuestsButton final : public engine::Component,
                                public IAnyTodaysDailyQuestsListener,
                                public IAnyCurrentLevelListener {
public:
    void OnAnyTodaysDailyQuests(GameEntity /*entity*/, const std::vector<DailyTask>& /*value*/) override {
        UpdateNotification();
    }
    void OnAnyCurrentLevel(GameEntity /*entity*/, int value) override { ShowFrom(value); }

    Ref<UiButtonBase> Button;
    Ref<UiAnimation> Notification;

    ENGINE_FIELDS(Button, Notification)

private:
    // The same star counts as `DailyChests` in the quest screen; a change to one needs the other,
    // or the button would pulse for a chest that cannot be opened.
    static constexpr std::array ChestThresholds{15, 30, 50};

    Contexts& _contexts = Contexts::sharedInstance();

    void OnEnable() override;
    void OnDisable() override;
    /// Without the daily quests' record the button keeps its designed visibility.
    void ShowFrom(int level);
    void UpdateNotification();
    void OpenChallenges();

    ListenerEntity<GameEntity> _listener;
};

ENGINE_COMPONENT(DailyQuestsButton);

void DailyQuestsButton::OnEnable() {
    // `Create` comes first because the second registration below goes through the entity that it
    // makes.
    _listener.Create(_contexts).AddAnyTodaysDailyQuestsListener(this);
    _listener->AddAnyCurrentLevelListener(this);
    if (_contexts.config.hasDailyQuestsConfig()) {
        // Without a current level the player counts as being at level 0.
        ShowFrom(_contexts.game.hasCurrentLevel() ? _contexts.game.currentLevel().Value : 0);
    }
    // Clearing first keeps the click from being registered twice when the button is enabled again.
    Button->RemoveAllClickListeners();
    Button->AddClickListener({this, &DailyQuestsButton::OpenChallenges});
    // Catches up with changes made while the button was disabled and had no listener.
    UpdateNotification();
}

void DailyQuestsButton::OnDisable() {
    _listener.Destroy();
    Button->RemoveClickListener({this, &DailyQuestsButton::OpenChallenges});
}

void DailyQuestsButton::ShowFrom(int level) {
    if (_contexts.config.hasDailyQuestsConfig()) {
        const IDailyQuestsConfig& config = _contexts.config.dailyQuests();
        // The configured level itself is enough: with 10, the button is hidden at 9 and shown at
        // 10.
        Button->gameObject().SetActive(config.DailyQuestsEnabled() && level >= config.DailyQuestsLevel());
    }
}

void DailyQuestsButton::UpdateNotification() {
    // If any of the three records is missing, the animation is left as it is.
    if (!_contexts.config.hasDailyQuestsConfig() || !_contexts.game.hasTodaysDailyQuests() ||
        !_contexts.game.hasDailyQuestState()) {
        return;
    }
    const QuestVersion* version = DailyQuestService::Version(_contexts.config.dailyQuests());
    // A task waits once its target is reached and its reward is not yet taken. One whose key the
    // catalogue lacks never counts, as its target is unknown.
    const bool taskWaits =
        std::ranges::any_of(_contexts.game.todaysDailyQuests().Value, [version](const DailyTask& task) {
            const Quest* quest = version ? DailyQuestService::FindQuest(*version, task.Key) : nullptr;
            return quest && !task.Collected && task.Progress >= quest->Target;
        });
    const DailyQuestStateComponent& state = _contexts.game.dailyQuestState();
    const std::array collected{state.Collected1, state.Collected2, state.Collected3};
    bool chestWaits = false;
    for (std::size_t chest = 0; chest < collected.size(); ++chest) {
        // With 32 stars the first two chests are reached; if only the first was opened, the second
        // keeps the button pulsing.
        chestWaits = chestWaits || (state.Stars >= ChestThresholds[chest] && !collected[chest]);
    }
    if (taskWaits || chestWaits) {
        Notification->Play();
    } else {
        Notification->Stop();
    }
}

void DailyQuestsButton::OpenChallenges() {
    _contexts.game.ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Normal);
    // Asked again at the click, since a button without the configuration keeps its designed
    // visibility and can still be pressed.
    if (_contexts.config.hasDailyQuestsConfig() && _contexts.config.dailyQuests().DailyQuestsEnabled()) {
        ViewGameContextExtension::CreateGameScreen(_contexts.game, "DailyQuestPopup");
    }
}

/// Where the stars of a collected task land.
class DailyStarUiView final : public engine::Component {
private:
    // The entity lasts from `Awake` to `OnDestroy`, while the target component on it exists only
    // while the view is enabled, so stars are not sent to a hidden counter.
    void Awake() override { _listener.Create(); }
    void OnEnable() override {
        // The position is given as a function, so it is worked out from the current layout when
        // asked for.
        _listener->AddTargetFlyingParticles(FlyingParticleType::Stars,
                                            [this] { return engine::ScreenRect(rectTransform()).Center(); });
    }
    void OnDisable() override {
        if (_listener->hasTargetFlyingParticles()) {
            _listener->RemoveTargetFlyingParticles();
        }
    }
    void OnDestroy() override { _listener.Destroy(); }

    ListenerEntity<GameEntity> _listener;
};

ENGINE_COMPONENT(DailyStarUiView);

} // namespace Tolvane
