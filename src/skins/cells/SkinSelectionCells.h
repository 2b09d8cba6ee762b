// The cells of the skins that a level count, a quest count or a wait unlocks, and of the Instagram skin.
#pragma once

#include "engine/tween/Tween.h"
#include "skins/cells/SkinSelectionBase.h"

namespace Tolvane {

/// Counts the completed levels up to the skin's threshold.
class SkinSelectionLevelUnlockView : public SkinSelectionBase, public IAnyCurrentLevelListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void OnAnyCurrentLevel(GameEntity, int) override { UpdateText(); }

    ENGINE_FIELDS_AFTER(SkinSelectionBase, _levelText)

protected:
    void RefreshView() override;

private:
    void UpdateText();

    engine::Ref<UiLabel> _levelText;
    ListenerEntity<GameEntity> _levelListener;
};

/// Counts the completed quests up to the skin's threshold; none while quests are off.
class SkinSelectionGoalUnlockView : public SkinSelectionBase, public IAnyTotalQuestsCompletedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void OnAnyTotalQuestsCompleted(GameEntity, int, int) override { RefreshView(); }

    ENGINE_FIELDS_AFTER(SkinSelectionBase, _questText)

protected:
    void RefreshView() override;

private:
    engine::Ref<UiLabel> _questText;
    ListenerEntity<GameEntity> _questListener;
};

/// Counts down, a second at a time, to the moment at which the skin unlocks by itself.
class SkinSelectionTimeUnlockView : public SkinSelectionBase {
public:
    void Link(Contexts& contexts, GameEntity entity) override;

    ENGINE_FIELDS_AFTER(SkinSelectionBase, _remainingTime)

private:
    void OnEnable() override;
    void StartCountdown();
    void Tick();

    engine::Ref<UiLabel> _remainingTime;
    engine::Tween _countdown;
};

/// Opens the game's Instagram page, and gives the skin for the visit.
class SkinSelectionInstagramUnlockView : public SkinSelectionBase {
protected:
    void OnClicked() override;

private:
    static constexpr float UnlockDelaySeconds = 0.5F;

    void Unlock();
};

} // namespace Tolvane
