// The cells that show how far a locked skin still is, and the Instagram cell.
#include "skins/cells/SkinSelectionCells.h"

#include "analytics/TrackingService.h"
#include "app/time/TimeService.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "levels/LevelService.h"
#include "platform/Platform.h"
#include "services/localization/Localization.h"

#include <algorithm>
#include <fmt/format.h>

namespace Tolvane {

ENGINE_COMPONENT(SkinSelectionLevelUnlockView);
ENGINE_COMPONENT(SkinSelectionGoalUnlockView);
ENGINE_COMPONENT(SkinSelectionTimeUnlockView);
ENGINE_COMPONENT(SkinSelectionInstagramUnlockView);

namespace {

constexpr engine::Logger Log("SkinCells");

const Localization& Texts(Contexts& contexts) {
    return *contexts.app.localization().value;
}

/// "3/10" on a label that shows only while the skin is locked.
void ShowCount(Contexts& contexts, UiLabel& label, bool isUnlocked, int current, int total) {
    // The text is set even while the label is hidden, and `current` goes in as it is, not capped
    // at `total`.
    label.gameObject().SetActive(!isUnlocked);
    label.SetText(
        Texts(contexts).SkinSelectorSkinButtonLevelLock(std::to_string(current), std::to_string(total)));
}

bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

} // namespace

void SkinSelectionLevelUnlockView::Link(Contexts& contexts, GameEntity entity) {
    SkinSelectionBase::Link(contexts, entity);
    // The base Link has already drawn the first count through RefreshView; this listener serves
    // the later changes.
    _levelListener.Create(contexts).AddAnyCurrentLevelListener(this);
}

void SkinSelectionLevelUnlockView::Unlink() {
    _levelListener.Destroy();
    SkinSelectionBase::Unlink();
}

void SkinSelectionLevelUnlockView::RefreshView() {
    SkinSelectionBase::RefreshView();
    UpdateText();
}

void SkinSelectionLevelUnlockView::UpdateText() {
    // The skin's unlock order serves as the threshold: an order of 10 with 3 levels completed
    // gives the counts 3 and 10.
    if (_linkedEntity) {
        ShowCount(_contexts, *_levelText, IsUnlocked(), LevelService::CompletedLevels(),
                  _linkedEntity.skinUnlockOrder().Value);
    }
}

void SkinSelectionGoalUnlockView::Link(Contexts& contexts, GameEntity entity) {
    SkinSelectionBase::Link(contexts, entity);
    _questListener.Create(contexts).AddAnyTotalQuestsCompletedListener(this);
}

void SkinSelectionGoalUnlockView::Unlink() {
    _questListener.Destroy();
    SkinSelectionBase::Unlink();
}

void SkinSelectionGoalUnlockView::RefreshView() {
    SkinSelectionBase::RefreshView();
    if (!_linkedEntity) {
        return;
    }
    // Nothing counts quests while they are off, and none have been completed then.
    const int completed =
        _contexts.game.hasTotalQuestsCompleted() ? _contexts.game.totalQuestsCompleted().Value : 0;
    // Drawn anew on each change of the quest count, since the listener calls the whole RefreshView
    // and not just a text update.
    ShowCount(_contexts, *_questText, IsUnlocked(), completed, _linkedEntity.skinUnlockOrder().Value);
}

void SkinSelectionTimeUnlockView::Link(Contexts& contexts, GameEntity entity) {
    SkinSelectionBase::Link(contexts, entity);
    // Link and OnEnable may come in either order. Link starts the countdown only if the cell is
    // already active, OnEnable only if it is already linked, so whichever comes second starts it.
    if (gameObject().ActiveInHierarchy()) {
        StartCountdown();
    }
}

void SkinSelectionTimeUnlockView::OnEnable() {
    if (_linkedEntity) {
        StartCountdown();
    }
}

void SkinSelectionTimeUnlockView::StartCountdown() {
    // Drops the pending call, so that a second start does not leave two chains of ticks running
    // side by side.
    _countdown.Kill();
    Tick();
}

void SkinSelectionTimeUnlockView::Tick() {
    // Without an unlock time the chain ends here and the label keeps its text.
    if (!_linkedEntity || !_linkedEntity.hasSkinUnlockTime()) {
        return;
    }
    const engine::DateTime target = _linkedEntity.skinUnlockTime().Value;
    const engine::DateTime now = TimeService::Instance().UtcNow();
    _remainingTime->SetText(TimeService::GetReadableTimeSpan(now, target));
    // The label has been written by now, so the last reading is shown before the ticks stop. The
    // skin is not unlocked here; the lock changes when the entity's flag does.
    if (target <= now) {
        return;
    }
    // The next reading falls on the next whole second.
    const float wait = std::clamp((1000 - now.TimeOfDay().Milliseconds()) / 1000.0F, 0.0F, 1.0F);
    // At 250 ms past a second the wait is 0.75 s, and exactly on a second it is 1 s. As each wait
    // is worked out from the clock anew, late calls do not add up.
    _countdown = engine::tween::DelayedCall(*this, wait, [this] { Tick(); });
}

void SkinSelectionInstagramUnlockView::OnClicked() {
    // Selects the skin if it is owned already; the check below then keeps such a tap from counting
    // as a visit.
    SkinSelectionBase::OnClicked();
    if (IsUnlocked()) {
        return;
    }
    TrackingService::Instance().TrackInstagramSkinButton();
    // The address is a text, so it may be anything: only a web page is opened, and never through a shell.
    const std::string address = Texts(_contexts).LinksInstagram();
    if (IsWebAddress(address)) {
        platform::Platform::OpenUrl(address);
    } else {
        Log.Warn("Links.Instagram is no web address: '{}'", address);
    }
    // Runs whether or not a page was opened. Unscaled, so a slowed or stopped game time does not
    // hold it back.
    engine::tween::DelayedCall(*this, UnlockDelaySeconds, [this] { Unlock(); }).Unscaled();
}

void SkinSelectionInstagramUnlockView::Unlock() {
    // The cell may have been unlinked during the delay. The unlock comes before ApplySkin so that
    // the skin is owned by the time it is selected.
    if (_linkedEntity) {
        _linkedEntity.isSkinUnlocked(true);
        ApplySkin();
    }
}

} // namespace Tolvane
