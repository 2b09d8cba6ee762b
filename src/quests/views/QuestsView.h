// The list of quests on a level-complete popup: one row per collection, or the panel that counts the levels
// until quests open.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"
#include "levels/views/IQuestsPanel.h"
#include "ui/views/UnityView.h"

#include <vector>

namespace engine {
class Template;
}

namespace Tolvane {

class UiButton;
class UiLabel;

class IQuest {
public:
    virtual ~IQuest() = default;
    virtual void Setup() = 0;
    virtual void UpdateProgress() = 0;
    virtual void Hide() = 0;
};

/// A panel of a row that shows while the quest is, or is not, completed.
class QuestStatusView final : public UnityView {
public:
    void UpdateStatus(bool isActive) { gameObject().SetActive(isActive); }
};

/// One collection's current quest: its progress, its reward and the time until the next one, with a video
/// to skip it for its reward or to get another.
class QuestBaseView final : public UnityView,
                            public IQuest,
                            public IQuestCooldownListener,
                            public IQuestRefreshListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void Setup() override;
    void UpdateProgress() override;
    void Hide() override { CanvasGroup->SetAlpha(0); }
    void OnQuestCooldown(GameEntity entity, float value) override;
    void OnQuestRefresh(GameEntity entity) override;

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Image> ProgressEarnedImage;
    engine::Ref<engine::Image> ProgressImage;
    engine::Ref<engine::Image> Icon;
    engine::Ref<QuestStatusView> QuestActive;
    engine::Ref<QuestStatusView> QuestDeactive;
    engine::Ref<engine::Transform> CoinSource;
    engine::Ref<UiLabel> ProgressLabel;
    engine::Ref<UiLabel> DescriptionActiveLabel;
    engine::Ref<UiLabel> DescriptionDeactiveLabel;
    engine::Ref<engine::Image> RewardImage;
    engine::Ref<UiLabel> RewardLabel;
    engine::Ref<UiButton> SkipButton;
    engine::Ref<UiButton> GetButton;

    ENGINE_FIELDS_AFTER(UnityView, CanvasGroup, ProgressEarnedImage, ProgressImage, Icon, QuestActive,
                        QuestDeactive, CoinSource, ProgressLabel, DescriptionActiveLabel,
                        DescriptionDeactiveLabel, RewardImage, RewardLabel, SkipButton, GetButton)

private:
    void UpdateStatus(bool isCompleted, bool skipProgress);
    void ClaimBonus(int amount, float seconds, const engine::Transform& source);
    void Skip();
    void Get();
    void SkipQuest();
    void GetQuest();
    void CompleteQuest();
    /// Shows the row again after `seconds`, in whatever state the quest then is.
    void Return(float seconds);
    bool IsCompleted() const { return _linkedEntity.isQuestCompleted(); }

    engine::Tween _fadeTween;
};

/// Counts the levels until quests open, and opens its lock on the level that opens them.
class QuestLockedView final : public engine::Component {
public:
    void Hide() { PanelCanvas->SetAlpha(0); }
    void Show(Contexts& contexts);
    void AnimateLock(std::function<void()> complete);

    engine::Ref<engine::CanvasGroup> PanelCanvas;
    engine::Ref<engine::Image> ProgressImage;
    engine::Ref<UiLabel> ProgressLabel;
    engine::Ref<UiLabel> UnlockLabel;
    engine::Ref<engine::Transform> Lock;
    std::vector<engine::Ref<engine::Image>> LockSpriteSheet;

    ENGINE_FIELDS(PanelCanvas, ProgressImage, ProgressLabel, UnlockLabel, Lock, LockSpriteSheet)

private:
    void Start() override { Hide(); }
    void Unlock();

    engine::Tween _sequence;
};

class QuestsView final : public engine::Component, public IQuestsPanel {
public:
    void Hide() override;
    /// Fades the list in after `delay`, then lets each row show its progress; on the level that opens quests,
    /// the lock opens first.
    void Show(float duration, float delay) override;
    engine::CanvasGroup& Group() const override { return *CanvasGroup; }

    engine::Asset<engine::Template> questBaseView;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<Tolvane::QuestLockedView> QuestLockedView;

    ENGINE_FIELDS(questBaseView, CanvasGroup, QuestLockedView)

private:
    static constexpr float UnlockSeconds = 4.5F;

    void Awake() override;

    Contexts& _contexts = Contexts::sharedInstance();
    std::vector<engine::Ref<QuestBaseView>> _quests;
    engine::Tween _fade;
};

} // namespace Tolvane
