/*
 * Takes collection quests from restored state to their successors, with the quest entities'
 * components and flags as the shared state. The Initialize methods work on quest entities, so
 * those have to exist by then. During play a completed quest waits for two things, the end of its
 * cooldown and a won normal level; whichever comes last triggers the system that asks QuestService
 * for the next record. Other systems write flags and unlock times to UserData, schedule the
 * notification and recount the total.
 */
#include "quests/QuestSystems.h"

#include "app/time/TimeService.h"
#include "engine/core/Clock.h"
#include "model/config/BrevanorConfig.h"
#include "quests/QuestConfig.h"
#include "quests/QuestKeys.h"
#include "quests/QuestService.h"
#include "services/localization/Localization.h"
#include "services/notifications/NotificationService.h"

#include <algorithm>
#include <cmath>

namespace Tolvane {
namespace {

constexpr std::string_view NormalLevel = "Normal";

std::vector<GameEntity> QuestEntities(Contexts& contexts) {
    return contexts.game.GetGroup(GameMatcher::QuestData()).GetEntities();
}

int CollectionCount(Contexts& contexts) {
    return static_cast<int>(contexts.config.quest().QuestData().Collections.size());
}

/// The quest entity of each configured collection that has one; after unreadable remote data none has.
template <class Visit>
void ForEachCollection(Contexts& contexts, Visit visit) {
    for (int category = 0; category < CollectionCount(contexts); ++category) {
        if (const GameEntity quest = contexts.game.GetEntityWithQuestData(category)) {
            visit(category, quest);
        }
    }
}

bool IsNormalLevel(Contexts& contexts) {
    return contexts.game.hasLevelType() && contexts.game.levelType().Value == NormalLevel;
}

/// The filter that moving quests on after a normal level's win shares.
bool IsNormalLevelWon(Contexts& contexts) {
    return contexts.game.isLevelComplete() && contexts.config.brevanor().QuestsEnabled() &&
           IsNormalLevel(contexts);
}

void MoveOn(Contexts& contexts, GameEntity quest, const std::vector<GameEntity>& quests) {
    const QuestDataComponent& data = quest.questData();
    const auto [record, index] =
        QuestService::GetNextQuest(contexts, quest, data.CategoryIndex, data.GoalIndex, quests);
    // ReplaceQuest stores the completed flag under the new goal index, so the flag is cleared
    // first; otherwise the new quest would be stored as already completed.
    quest.isQuestCompleted(false);
    QuestService::ReplaceQuest(contexts, quest, record, index);
}

std::optional<engine::DateTime> ParseUnlockTime(const std::string& text) {
    return engine::DateTime::ParseExact(text, QuestKeys::UnlockTimePattern);
}

} // namespace

void QuestSequenceCompletedUserDataSystem::Initialize() {
    ForEachCollection(_contexts, [](int category, GameEntity quest) {
        quest.isQuestSequenceCompleted(UserData::Read(QuestKeys::SequenceCompleted(0, category), 0) == 1);
    });
}

void QuestSequenceCompletedUserDataSystem::Execute(const Entities& quests) {
    for (const GameEntity quest : quests) {
        UserData::Write(QuestKeys::SequenceCompleted(0, quest.questData().CategoryIndex), 1);
    }
}

void TotalCompletedQuestsUserDataSystem::Initialize() {
    // A result of -1 means that no baseline is stored yet. It then becomes the sum of the goal
    // indexes: quests at indexes 2 and 3 give 5. Later starts read that 5 again even if the
    // indexes have moved on, so the count can measure what was completed since.
    int baseline = UserData::Read(QuestKeys::TotalQuestCompleted(), -1);
    if (baseline == -1) {
        baseline = 0;
        for (const GameEntity quest : QuestEntities(_contexts)) {
            baseline += quest.questData().GoalIndex;
        }
        UserData::Write(QuestKeys::TotalQuestCompleted(), baseline);
    }
    _contexts.game.ReplaceTotalQuestsCompleted(0, baseline);
}

void QuestUnlockTimeUserDataSystem::Initialize() {
    const engine::DateTime now = TimeService::Instance().UtcNow();
    ForEachCollection(_contexts, [now](int category, GameEntity quest) {
        const std::optional<engine::DateTime> unlock =
            ParseUnlockTime(UserData::Read(QuestKeys::UnlockTime(category), ""));
        // Only a time still ahead gives a cooldown. A text that does not parse, or a time that has
        // passed, leaves the quest without one, so a completed quest can move on at the next win.
        if (unlock && *unlock > now) {
            quest.ReplaceQuestCooldown(static_cast<float>((*unlock - now).TotalSeconds()));
        }
    });
}

void QuestUnlockTimeUserDataSystem::Execute(const Entities& quests) {
    for (const GameEntity quest : quests) {
        const std::string text =
            engine::Clock::ToUtc(quest.questUnlockTime().Value).ToString(QuestKeys::UnlockTimePattern);
        UserData::Write(QuestKeys::UnlockTime(quest.questData().CategoryIndex), text);
        // The cooldown is counted from the parsed text, not from the component's value, so
        // whatever the pattern drops is missing here just as it is after a restart.
        const engine::DateTime unlock = ParseUnlockTime(text).value();
        quest.ReplaceQuestCooldown(
            static_cast<float>((unlock - TimeService::Instance().UtcNow()).TotalSeconds()));
    }
}

// Reads the cooldowns, not the unlock times that trigger it, so QuestUnlockTimeUserDataSystem,
// which turns one into the other on the same trigger, has to run before it.
void QuestUnlockNotificationSystem::Execute(const Entities& /*quests*/) {
    NotificationService& notifications = NotificationService::Instance();
    // Cancelled ahead of the early returns, so that no old notification stays pending when nothing
    // cools down any more.
    notifications.CancelNotification(NotificationId);
    const std::vector<GameEntity> cooling =
        _contexts.game.GetGroup(GameMatcher::QuestCooldown()).GetEntities();
    if (cooling.empty()) {
        return;
    }
    const float soonest =
        std::ranges::min(cooling, {}, [](GameEntity quest) { return quest.questCooldown().Value; })
            .questCooldown()
            .Value;
    // Rounds to whole milliseconds: 12.34567 seconds become 12.346.
    const double delay = std::round(static_cast<double>(soonest) * 1000) / 1000;
    if (delay < 0) {
        return;
    }
    const Localization& texts = *_contexts.app.localization().value;
    platform::Notification notification = notifications.CreateNotification();
    notification.Id = NotificationId;
    notification.Title = texts.QuestNotificationTitle();
    notification.Body = texts.QuestNotificationDescription();
    notification.DeliveryTime = TimeService::Instance().Now().AddSeconds(delay);
    notifications.ScheduleNotification(notification);
}

QuestCooldownSystem::QuestCooldownSystem(Contexts& contexts)
    : System(contexts), _cooldowns(contexts.game.GetGroup(GameMatcher::QuestCooldown())) {}

void QuestCooldownSystem::Execute() {
    const float delta = TimeService::Instance().DeltaTime();
    for (const GameEntity quest : _cooldowns.GetEntities()) {
        // The value is held at 0 or above: 0.01 left and a delta of 0.016 give 0. The component is
        // then removed, not kept at 0, because other systems test for its presence and
        // QuestUpdateOnCompleteSystem reacts to its removal.
        const float left = std::max(quest.questCooldown().Value - delta, 0.0F);
        if (left > 0) {
            quest.ReplaceQuestCooldown(left);
        } else {
            quest.RemoveQuestCooldown();
        }
    }
}

bool QuestEarnedAmountResetSystem::Filter(GameEntity entity) const {
    return entity.hasStartLevel() && IsNormalLevel(_contexts);
}

void QuestEarnedAmountResetSystem::Execute(const Entities& /*entities*/) {
    for (const GameEntity quest : QuestEntities(_contexts)) {
        // Works on a copy and puts it back with Replace, so that the change passes through the
        // entity; the copy carries CurrentAmount and the goal over unchanged.
        QuestDataComponent data = quest.questData();
        data.EarnedAmount = 0;
        quest.Replace(data);
    }
}

bool QuestSkipSystem::Filter(GameEntity quest) const {
    return quest.isQuestSkipped() && quest.hasQuestData() && IsNormalLevel(_contexts);
}

void QuestSkipSystem::Execute(const Entities& skipped) {
    const std::vector<GameEntity> quests = QuestEntities(_contexts);
    for (const GameEntity quest : skipped) {
        const QuestDataComponent& data = quest.questData();
        const auto [record, index] =
            QuestService::GetNextQuest(_contexts, quest, data.CategoryIndex, data.GoalIndex, quests);
        quest.isQuestCompleted(false);
        // Cleared so that a later skip adds the flag anew and triggers this system again.
        quest.isQuestSkipped(false);
        QuestService::ReplaceQuest(_contexts, quest, record, index);
    }
}

bool QuestUpdateSystem::Filter(GameEntity /*entity*/) const {
    return IsNormalLevelWon(_contexts);
}

void QuestUpdateSystem::Execute(const Entities& /*entities*/) {
    const std::vector<GameEntity> quests = QuestEntities(_contexts);
    for (const GameEntity quest : quests) {
        // A quest still cooling down is left as it is; if its cooldown ends while the level still
        // counts as won, QuestUpdateOnCompleteSystem takes it up.
        if (quest.isQuestCompleted() && !quest.hasQuestCooldown()) {
            MoveOn(_contexts, quest, quests);
        }
    }
}

void QuestCompletedUserDataSystem::Initialize() {
    ForEachCollection(_contexts, [](int category, GameEntity quest) {
        const int goal = quest.questData().GoalIndex;
        quest.isQuestCompleted(UserData::Read(QuestKeys::Completed(category, goal), 0) == 1);
    });
}

void QuestCompletedUserDataSystem::Execute(const Entities& quests) {
    for (const GameEntity quest : quests) {
        const QuestDataComponent& data = quest.questData();
        UserData::Write(QuestKeys::Completed(data.CategoryIndex, data.GoalIndex),
                        quest.isQuestCompleted() ? 1 : 0);
    }
}

bool QuestUpdateOnCompleteSystem::Filter(GameEntity /*entity*/) const {
    return IsNormalLevelWon(_contexts);
}

// Looks at all quests, not just the one whose cooldown ended. A cooldown that ends before the win
// fails the filter, and QuestUpdateSystem then handles that quest at the win.
void QuestUpdateOnCompleteSystem::Execute(const Entities& /*entities*/) {
    const std::vector<GameEntity> quests = QuestEntities(_contexts);
    for (const GameEntity quest : quests) {
        if (!quest.isQuestCompleted() || quest.hasQuestCooldown()) {
            continue;
        }
        quest.isQuestCompleted(false);
        const QuestDataComponent& data = quest.questData();
        const auto [record, index] =
            QuestService::GetNextQuest(_contexts, quest, data.CategoryIndex, data.GoalIndex, quests);
        QuestService::ReplaceQuest(_contexts, quest, record, index);
        quest.isQuestRefresh(true);
    }
}

void UpdateTotalQuestsCompletedSystem::Execute(const Entities& /*quests*/) {
    int sum = 0;
    for (const GameEntity quest : QuestEntities(_contexts)) {
        sum += quest.questData().GoalIndex;
    }
    const int baseline = _contexts.game.totalQuestsCompleted().PreviouslyCompleted;
    // The goal index still points at the quest just completed, hence the 1 on top: with a baseline
    // of 5 and indexes that now sum to 7, the count is 7 - 5 + 1 = 3.
    _contexts.game.ReplaceTotalQuestsCompleted(sum - baseline + 1, baseline);
}

} // namespace Tolvane
