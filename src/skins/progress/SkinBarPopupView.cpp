// Folding and opening the row of the popups with a bar towards a progress skin.
#include "skins/progress/SkinBarPopupView.h"

#include "economy/flying/BalanceCounters.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/LayoutGroups.h"
#include "engine/tween/Tweens.h"
#include "levels/levelend/RewardPanel.h"

namespace Tolvane {

namespace tween = engine::tween;

void SkinBarPopupView::Link(Contexts& contexts, GameEntity entity) {
    LevelCompletePopupView::Link(contexts, entity);
    // The row as designed, before the first entrance folds it.
    if (!std::exchange(_hasLayout, true)) {
        _initialPreferredSize = {RewardLayout().PreferredWidth(), RewardLayout().PreferredHeight()};
        _initialSpacing = HorizontalLayoutGroup->Spacing();
        UiElement& label = ContinueButton->Label->GetUiElement();
        _continueButtonLabelThemable = label.IsThemeable;
        label.IsThemeable = false;
    }
}

void SkinBarPopupView::OnDestroyed(GameEntity entity) {
    LevelCompletePopupView::OnDestroyed(entity);
    // The opening sequence must not go on moving the row of a popup whose entity is gone.
    _afterTween.Kill();
}

engine::CanvasGroup& SkinBarPopupView::Group(const engine::Component& part) {
    return part.gameObject().RequireComponent<engine::CanvasGroup>();
}

void SkinBarPopupView::ApplyThemeToContinueLabel() const {
    if (!_continueButtonLabelThemable) {
        return;
    }
    UiLabel& label = *ContinueButton->Label;
    // The flag is on just for this one update, which lets the label take the current theme, and
    // goes off again right after.
    label.GetUiElement().IsThemeable = true;
    label.UpdateState();
    label.GetUiElement().IsThemeable = false;
}

void SkinBarPopupView::ResetRow() {
    ApplyThemeToContinueLabel();
    // Killed before the row is folded; a sequence still running would open it again.
    _afterTween.Kill();
    CurrencyUiView->Hide(0, 0);
    Group(Reward()).SetAlpha(0);
    RewardLayout().SetPreferredWidth(0);
    HorizontalLayoutGroup->SetSpacing(0);
    // The button waits, unseen, until the bar is done.
    ContinueButton->IsInteractable = false;
    // The button may lack a canvas group, and then it is only made unresponsive.
    if (auto* const face = ContinueButton->GetComponent<engine::CanvasGroup>()) {
        face->SetAlpha(0);
    }
}

void SkinBarPopupView::RevealBar(const engine::Tween& entrance, engine::Component& bar) {
    Group(bar).SetAlpha(0);
    // The fade runs from 0.5 to 0.75 seconds of the entrance and the jolt from 0.6 to 1.1, so the
    // bar begins to swing while it is still appearing.
    entrance.Insert(BarAt, tween::Fade(Group(bar), 1, BarFadeSeconds))
        .Insert(BarPunchAt,
                tween::PunchScale(bar, engine::Vec3(BarPunch, BarPunch, 0), OpenSeconds, Vibrato, 1));
}

engine::Tween SkinBarPopupView::OpenRow(bool opensSpacing) {
    _afterTween.Kill();
    // The sequence is kept so that ResetRow and OnDestroyed can stop it, and returned so that the
    // caller can add its own steps, such as the coin panel's animation and the continue button.
    _afterTween = tween::Sequence(*this);
    if (opensSpacing) {
        _afterTween.Insert(0, tween::Property(*HorizontalLayoutGroup, &engine::HorizontalLayoutGroup::Spacing,
                                              &engine::HorizontalLayoutGroup::SetSpacing, _initialSpacing,
                                              OpenSeconds));
    }
    // The panel widens from its folded width to the designed one in 0.5 seconds, and is fully
    // visible after the first 0.25.
    _afterTween
        .Insert(0, tween::Property(RewardLayout(), &engine::LayoutElement::PreferredWidth,
                                   &engine::LayoutElement::SetPreferredWidth, _initialPreferredSize.x,
                                   OpenSeconds))
        .Insert(0, tween::Fade(Group(Reward()), 1, PanelFadeSeconds))
        .Insert(
            0, tween::PunchScale(Reward(), engine::Vec3(PanelPunch, PanelPunch, 0), OpenSeconds, Vibrato, 1));
    return _afterTween;
}

void SkinBarPopupView::StartNextLevel() {
    // Now and not a frame later, so that the coins are stored together with the new level.
    Reward().Settle();
    LevelCompletePopupView::StartNextLevel();
}

} // namespace Tolvane
