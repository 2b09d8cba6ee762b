// What the level-complete popups with a bar towards a progress skin share: a row that holds the bar and,
// folded away at first, the level's coin panel.
#pragma once

#include "economy/flying/BalanceCounters.h"
#include "engine/canvas/LayoutGroups.h"
#include "engine/tween/Tween.h"
#include "levels/views/LevelCompletePopupView.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
} // namespace engine

namespace Tolvane {

class RewardPanel;

class SkinBarPopupView : public LevelCompletePopupView {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;

    engine::Ref<engine::HorizontalLayoutGroup> HorizontalLayoutGroup;
    engine::Ref<Tolvane::CurrencyUiView> CurrencyUiView;

    ENGINE_FIELDS_AFTER(LevelCompletePopupView, HorizontalLayoutGroup, CurrencyUiView)

protected:
    static constexpr float BarAt = 0.5F;
    static constexpr float BarFadeSeconds = 0.25F;
    static constexpr float BarDelay = 0.2F;
    static constexpr float BarPunchAt = 0.6F;
    static constexpr float BarPunch = 0.01F;
    static constexpr float PanelPunch = 0.1F;
    static constexpr int Vibrato = 7;
    static constexpr float OpenSeconds = 0.5F;
    static constexpr float PanelFadeSeconds = 0.25F;

    virtual RewardPanel& Reward() const = 0;
    virtual engine::LayoutElement& RewardLayout() const = 0;
    static engine::CanvasGroup& Group(const engine::Component& part);

    /// Gives the continue label the UI theme's look, hides the balance and the button, and folds the coin
    /// panel away.
    void ResetRow();
    /// Fades in and jolts the bar, `bar`, as the entrance goes.
    static void RevealBar(const engine::Tween& entrance, engine::Component& bar);
    /// Starts the sequence that opens the row: the spacing only when `opensSpacing`.
    engine::Tween OpenRow(bool opensSpacing);
    void StartNextLevel() override;

private:
    engine::Tween _afterTween;
    engine::Vec2 _initialPreferredSize{0};
    float _initialSpacing = 0;
    bool _hasLayout = false;
    /// Whether the designer let the continue label follow the UI theme. It follows it only at each entrance,
    /// so that a theme that changes meanwhile cannot undo the label's fade.
    bool _continueButtonLabelThemable = false;

    void ApplyThemeToContinueLabel() const;
};

} // namespace Tolvane
