/*
 * Builds the quest rows and plays them, or the locked panel, on the level-complete popup. Awake
 * makes a row for each collection that has a quest, and Show picks panel, list or both from the
 * number of completed levels. Once the list is visible, each row fills its bar, and a full bar
 * pays the reward and marks the quest entity completed. The rows hold no quest state of their own:
 * they read it from the linked entity whenever they are drawn, so a change is made on the entity
 * first and the row is then run through UpdateProgress again.
 */
#include "quests/views/QuestsView.h"

#include "ads/AdService.h"
#include "analytics/TrackingService.h"
#include "app/time/TimeService.h"
#include "economy/Grants.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/core/Numbers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "quests/QuestConfig.h"
#include "services/localization/Localization.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

#include <cmath>

namespace Tolvane {
namespace {

// Also the pause before a row comes back after its reward is claimed.
constexpr float RowSeconds = 0.75F;
// Multiplied by the category index: the row of category 2 starts its fade after 0.4 seconds.
constexpr float RowStagger = 0.2F;
constexpr float FillSeconds = 1;
constexpr float RefreshSeconds = 0.2F;
constexpr float GetReturnSeconds = 0.5F;

const Localization& Texts() {
    return *Contexts::sharedInstance().app.localization().value;
}

} // namespace

ENGINE_COMPONENT(QuestStatusView);
ENGINE_COMPONENT(QuestBaseView);
ENGINE_COMPONENT(QuestLockedView);
ENGINE_COMPONENT(QuestsView);

// --- A row ---

void QuestBaseView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddQuestCooldownListener(this);
    entity.AddQuestRefreshListener(this);
}

// Exactly one of the two panels is on at a time; QuestDeactive is the one for a completed quest.
void QuestBaseView::UpdateStatus(bool isCompleted, bool /*skipProgress*/) {
    QuestDeactive->UpdateStatus(isCompleted);
    QuestActive->UpdateStatus(!isCompleted);
}

// Writes the texts without any animation. A completed quest needs just the reward and the panel
// switch, so the icon, progress and description keep what they last showed.
void QuestBaseView::Setup() {
    const QuestDataComponent& data = _linkedEntity.questData();
    RewardLabel->SetText(Texts().QuestsRewardLabel(std::to_string(data.Reward)));
    UpdateStatus(IsCompleted(), false);
    if (IsCompleted()) {
        return;
    }
    if (data.Icon) {
        Icon->SetSprite(data.Icon);
    }
    // The amount is caped at the goal: 12 of 10 reads as 10 of 10.
    ProgressLabel->SetText(Texts().QuestsProgress(
        std::to_string(std::min(data.GoalAmount, data.CurrentAmount)), std::to_string(data.GoalAmount)));
    DescriptionActiveLabel->SetText(Texts().QuestsDescription(Texts().Item(data.Description)));
}

// Redraws the row from its entity and plays it in: fade, then bar, then completion if the bar is
// full. It runs again after each Return and refresh, so the old click listeners are removed first;
// otherwise one tap would ask for several videos.
void QuestBaseView::UpdateProgress() {
    SkipButton->RemoveAllClickListeners();
    GetButton->RemoveAllClickListeners();
    SkipButton->AddClickListener({this, &QuestBaseView::Skip});
    GetButton->AddClickListener({this, &QuestBaseView::Get});
    const QuestDataComponent& data = _linkedEntity.questData();
    // At least 1, so that a goal of 0 does not divide by zero.
    const float goal = static_cast<float>(std::max(data.GoalAmount, 1));
    const float progress = std::min(1.0F, static_cast<float>(data.CurrentAmount) / goal);
    Setup();
    if (IsCompleted()) {
        ProgressImage->SetFillAmount(1);
        ProgressEarnedImage->SetFillAmount(0);
    } else {
        // The bar starts without the earned part and later grows over it. With a goal of 10, a
        // current amount of 7 and 3 earned, it starts at 0.4, the earned image stands at 0.7, and
        // the tween brings the bar up to 0.7.
        ProgressImage->SetFillAmount(
            std::min(1.0F, static_cast<float>(data.CurrentAmount - data.EarnedAmount) / goal));
        ProgressEarnedImage->SetFillAmount(progress);
    }
    // A fade still waiting for its delay would otherwise start the bar a second time.
    _fadeTween.Kill();
    _fadeTween = engine::tween::Fade(*CanvasGroup, 1, RowSeconds)
                     .WithDelay(static_cast<float>(data.CategoryIndex) * RowStagger)
                     .OnComplete([this, progress] {
                         // Asked again because the quest can be skipped, and so completed, while
                         // the row fades in.
                         if (IsCompleted()) {
                             return;
                         }
                         engine::tween::Property(*ProgressImage, &engine::Image::FillAmount,
                                                 &engine::Image::SetFillAmount, progress, FillSeconds)
                             .OnComplete([this, progress] {
                                 // The bar's tween is not kept in _fadeTween, so killing that one
                                 // does not stop it. This check keeps a quest that was skipped
                                 // while its bar filled from being paid twice.
                                 if (!IsCompleted() && progress >= 1) {
                                     CompleteQuest();
                                 }
                             })
                             .Play();
                     })
                     .Play();
}

// Pays a quest whose bar is full and starts the wait set for its collection. A category past the
// end of the configured collections waits 0 seconds: with 3 collections, that is category 3 and
// up.
void QuestBaseView::CompleteQuest() {
    const QuestDataComponent& data = _linkedEntity.questData();
    TrackingService::Instance().TrackQuestComplete(data.CategoryIndex, data.GoalIndex, data.Type.Value);
    const auto& collections = _contexts.config.quest().QuestData().Collections;
    const float seconds = data.CategoryIndex < static_cast<int>(collections.size())
                              ? static_cast<float>(collections[data.CategoryIndex].CollectionQuestTimer)
                              : 0;
    ClaimBonus(data.Reward, seconds, *CoinSource);
    Return(RowSeconds);
}

// Shared by completing and skipping. The unlock time is written before the completed flag, so a
// quest marked completed here already has one. The coins start at the source's x and y, with z set
// to 0.
void QuestBaseView::ClaimBonus(int amount, float seconds, const engine::Transform& source) {
    _linkedEntity.ReplaceQuestUnlockTime(TimeService::Instance().Now().AddSeconds(seconds));
    _linkedEntity.isQuestCompleted(true);
    const engine::Vec3 position = source.Position();
    GameContextCurrencyExtensions::CollectCurrencyAt(_contexts.game, engine::Vec3(position.x, position.y, 0),
                                                     amount);
}

// The row disappears at once and UpdateProgress fades it back in later. The delay is unscaled, so
// a changed time scale does not stretch it.
void QuestBaseView::Return(float seconds) {
    CanvasGroup->SetAlpha(0);
    engine::tween::DelayedCall(*this, seconds, [this] { UpdateProgress(); }).Unscaled();
}

// The quest is skipped in the callback and only if the video was rewarded; a video that is closed
// early changes nothing.
void QuestBaseView::Skip() {
    AdService::Instance().ShowRewardedVideo("skip_quest", {this, [this](bool rewarded) {
                                                               if (rewarded) {
                                                                   SkipQuest();
                                                               }
                                                           }});
}

void QuestBaseView::Get() {
    AdService::Instance().ShowRewardedVideo("get_quest", {this, [this](bool rewarded) {
                                                              if (rewarded) {
                                                                  GetQuest();
                                                              }
                                                          }});
}

// Pays the full reward like a completed quest, but with a wait of 0 seconds, so the unlock time is
// the present moment.
void QuestBaseView::SkipQuest() {
    const QuestDataComponent& data = _linkedEntity.questData();
    TrackingService::Instance().TrackQuestSkip(data.CategoryIndex, data.GoalIndex, data.Type.Value);
    ClaimBonus(data.Reward, 0, *CoinSource);
    _linkedEntity.isQuestSkipped(true);
    Return(RowSeconds);
}

// Unlike SkipQuest this pays nothing and leaves the unlock time and the completed flag alone; the
// skipped flag is the one change to the entity.
void QuestBaseView::GetQuest() {
    _linkedEntity.isQuestSkipped(true);
    Return(GetReturnSeconds);
}

// The time is read from the linked entity and not from the argument, and a cooldown that has been
// removed leaves the text as it was. Rounding up shows 59.2 seconds as 00:01:00, so zeros do not
// appear while a fraction of a second is left.
void QuestBaseView::OnQuestCooldown(GameEntity /*entity*/, float /*value*/) {
    if (!_linkedEntity.hasQuestCooldown()) {
        return;
    }
    // Whole days are not shown: the hours run on from 00 each day.
    const auto seconds = static_cast<long long>(std::ceil(_linkedEntity.questCooldown().Value));
    DescriptionDeactiveLabel->SetText(Texts().QuestCooldownDescription(
        fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60)));
}

void QuestBaseView::OnQuestRefresh(GameEntity /*entity*/) {
    // Cleared right away, so that a later refresh can set it anew.
    _linkedEntity.isQuestRefresh(false);
    engine::tween::Fade(*CanvasGroup, 0, RefreshSeconds)
        .OnComplete([this] {
            // The new quest's texts go in while the row is invisible, so the change is not seen.
            Setup();
            UpdateProgress();
            engine::tween::Fade(*CanvasGroup, 1, RefreshSeconds).Play();
        })
        .Play();
}

// --- The locked panel ---

void QuestLockedView::Show(Contexts& contexts) {
    constexpr float FadeSeconds = 0.5F;
    constexpr float FillSeconds = 0.5F;
    const int completed = LevelService::CompletedLevels();
    // The bar moves from the completed levels to one more. With a goal of 10 and 6 completed it
    // goes from 0.6 to 0.7, the label from 6 to 7, and 3 levels are left. The saturating add keeps
    // the largest count from overflowing.
    const int progress = engine::SaturatingAdd(completed, 1);
    const int shown = progress < 1 ? 0 : completed;
    const int goal = std::max(contexts.config.brevanor().QuestUnlockLevel(), 1);
    const int left = goal - progress;
    UnlockLabel->gameObject().SetActive(left != 0);
    if (left != 0) {
        UnlockLabel->SetText(left <= 1 ? Texts().QuestUnlocksInLevel(std::to_string(left))
                                       : Texts().QuestUnlocksInLevels(std::to_string(left)));
    }
    ProgressImage->SetFillAmount(static_cast<float>(shown) / goal);
    ProgressLabel->SetText(Texts().QuestsProgress(std::to_string(shown), std::to_string(goal)));
    _sequence.Kill();
    _sequence =
        engine::tween::Sequence(*this)
            .Append(engine::tween::Fade(*PanelCanvas, 1, FadeSeconds).WithDelay(left > 0 ? 2.0F : 1.0F))
            .Append(engine::tween::Property(*ProgressImage, &engine::Image::FillAmount,
                                            &engine::Image::SetFillAmount,
                                            static_cast<float>(progress) / goal, FillSeconds)
                        .WithEase(engine::Ease::InOutSine))
            .AppendCallback([this, left, progress, goal] {
                // Nothing left means this level opens the quests, so the lock plays after the bar
                // has filled.
                if (left == 0) {
                    engine::tween::DelayedCall(*this, 0.3F, [this] { Unlock(); }).Unscaled();
                }
                ProgressLabel->SetText(
                    Texts().QuestsProgress(std::to_string(progress), std::to_string(goal)));
            })
            .Play();
}

// The turn, the shake and the scaling run side by side. Only the scaling leads on: its end starts
// AnimateLock, whose end fades the panel out.
void QuestLockedView::Unlock() {
    using namespace engine::tween;
    LocalRotate(Lock, engine::FromEuler(engine::Vec3(0, 0, 5)), 0.5F)
        .WithEase(engine::Ease::InOutSine)
        .WithDelay(0.2F)
        .Play();
    ShakePosition(Lock, 0.45F, engine::Vec3(4, 4, 0), 10, 90).Play();
    Scale(Lock, 0.85F, 0.2F)
        .WithEase(engine::Ease::InOutSine)
        .OnComplete([this] {
            Scale(Lock, 1.15F, 0.45F)
                .WithEase(engine::Ease::OutBack)
                .OnComplete([this] { AnimateLock([this] { Fade(*PanelCanvas, 0, 0.5F).Play(); }); })
                .Play();
        })
        .Play();
}

// Steps through the lock's pictures, then shrinks the lock away and calls `complete`, which may be
// empty. The loop begins at 1, as picture 0 is the one before the first step. A sheet of 3 gives
// two steps of 0.6 seconds each; an empty sheet goes straight to the shrinking.
void QuestLockedView::AnimateLock(std::function<void()> complete) {
    using namespace engine::tween;
    engine::Tween sequence = Sequence(*this);
    for (std::size_t frame = 1; frame < LockSpriteSheet.size(); ++frame) {
        sequence.AppendCallback([this, frame] {
            for (std::size_t other = 0; other < LockSpriteSheet.size(); ++other) {
                LockSpriteSheet[other]->gameObject().SetActive(other == frame);
            }
        });
        sequence.Append(PunchScale(Lock, engine::Vec3(-0.8F), 0.2F, 0, 1));
        sequence.AppendInterval(0.4F);
    }
    sequence.Append(Scale(Lock, 0.0F, 0.3F).WithEase(engine::Ease::InBack).OnComplete([complete] {
        if (complete) {
            complete();
        }
    }));
    sequence.Play();
}

// --- The list ---

void QuestsView::Awake() {
    if (_contexts.config.brevanor().QuestsEnabled() && _contexts.config.hasQuestConfig()) {
        const int count = static_cast<int>(_contexts.config.quest().QuestData().Collections.size());
        for (int category = 0; category < count; ++category) {
            // After unreadable remote data a collection has no quest, and so no row.
            const GameEntity quest = _contexts.game.GetEntityWithQuestData(category);
            if (!quest) {
                continue;
            }
            auto& row = questBaseView->Instantiate<QuestBaseView>(&CanvasGroup->transform());
            // Link comes first, because Setup reads the linked entity.
            row.Link(_contexts, quest);
            row.Setup();
            _quests.emplace_back(row);
        }
    }
    Hide();
}

// The rows have an alpha of their own besides the group's, so fading in the group shows no row
// until its UpdateProgress runs.
void QuestsView::Hide() {
    QuestLockedView->Hide();
    CanvasGroup->SetAlpha(0);
    for (const engine::Ref<QuestBaseView>& row : _quests) {
        if (row) {
            row->Hide();
        }
    }
}

// With an unlock level of 5, 3 completed levels show the panel alone, 4 show the panel and then
// the list, and 5 show the list alone.
void QuestsView::Show(float duration, float delay) {
    if (!_contexts.config.brevanor().QuestsEnabled()) {
        return;
    }
    const int completed = LevelService::CompletedLevels();
    const int unlock = _contexts.config.brevanor().QuestUnlockLevel();
    if (completed < unlock - 1) {
        QuestLockedView->Show(_contexts);
        return;
    }
    if (completed == unlock - 1) {
        QuestLockedView->Show(_contexts);
        // A fixed wait, not tied to the end of the panel's animation. Each further picture in
        // LockSpriteSheet makes that animation 0.6 seconds longer, and UnlockSeconds has to keep
        // up.
        delay += UnlockSeconds;
    }
    _fade.Kill();
    _fade = engine::tween::Fade(*CanvasGroup, 1, duration)
                .WithDelay(delay)
                .OnComplete([this] {
                    // Started after the group's fade, so that the bars do not fill while the list
                    // is still invisible.
                    for (const engine::Ref<QuestBaseView>& row : _quests) {
                        if (row) {
                            row->UpdateProgress();
                        }
                    }
                })
                .Play();
}

} // namespace Tolvane
