// Over the world while a gold rush is on offer or running: its start button, then its countdown.
#include "idle/goldrush/IdleGoldRushUiView.h"

#include "app/time/TimeService.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "idle/goldrush/IdleGoldRush.h"
#include "model/config/IdleConfig.h"
#include "ui/views/ViewGameContextExtension.h"

#include <cmath>

namespace Tolvane {

// Switches between an offer button and a running countdown, following the rush flags in the game
// context. Linking reads the current state once, and from then on the listeners drive it. While a
// rush runs, a looping tween recomputes the time left from the stored start time at each tick, so
// no remaining time is kept here. When the offer is withdrawn, the view marks its own entity as
// destroyed.
ENGINE_COMPONENT(IdleGoldRushUiView);

void IdleGoldRushUiView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    // A rush may already be running when the view is linked, so its state is read here and not
    // awaited as an event.
    const bool active = contexts.game.isIdleGoldRushActive();
    UpdateState(active);
    if (active) {
        StartCountdown();
    }
    _listener.Create(contexts);
    _listener->AddAnyIdleGoldRushActiveListener(this);
    _listener->AddAnyIdleGoldRushActiveRemovedListener(this);
    _listener->AddAnyIdleGoldRushEnabledRemovedListener(this);
    idleGoldRushButton->AddClickListener({this, &IdleGoldRushUiView::OpenIntro});
}

void IdleGoldRushUiView::OnDestroyed(GameEntity entity) {
    UnityView::OnDestroyed(entity);
    _countdown.Kill();
    _listener.Destroy();
}

void IdleGoldRushUiView::OnDestroy() {
    _countdown.Kill();
    _listener.Destroy();
}

// Minutes come from whole division and seconds are padded to two digits: 125 gives "2:05".
std::string IdleGoldRushUiView::FormatRemaining(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60, std::abs(seconds % 60));
}

void IdleGoldRushUiView::UpdateState(bool active) {
    idleGoldRushButton->gameObject().SetActive(!active);
    IdleGoldRushUi->SetActive(active);
}

void IdleGoldRushUiView::StartCountdown() {
    _countdown.Kill();
    // The loop waits a second before its first callback, so the label is filled once by hand.
    ShowRemaining();
    _countdown = engine::tween::Sequence(*this)
                     .AppendInterval(1)
                     .AppendCallback([this] { ShowRemaining(); })
                     .WithLoops(-1);
}

void IdleGoldRushUiView::ShowRemaining() {
    const GameContext& game = _contexts.game;
    // Without a start time there is nothing to count from, so the loop stops itself.
    if (!game.hasIdleGoldRushStartTime()) {
        _countdown.Kill();
        return;
    }
    // Fractions are dropped: with a duration of 60 and 12.7 seconds gone, 12 is subtracted and
    // "0:48" shown.
    const int elapsed = static_cast<int>(
        std::trunc((TimeService::Instance().Now() - game.idleGoldRushStartTime().Value).TotalSeconds()));
    TimerLable->SetText(FormatRemaining(_contexts.config.idle().IdleGoldRushDurationSeconds() - elapsed));
}

void IdleGoldRushUiView::OpenIntro(UiButtonBase&) {
    GameContext& game = _contexts.game;
    // Tested at the click, so no intro opens for an offer that has ended or a rush already under
    // way.
    if (game.isIdleGoldRushEnabled() && !game.isIdleGoldRushActive()) {
        ViewGameContextExtension::CreateAppPopup(game, IdleGoldRush::IntroPopup);
    }
}

void IdleGoldRushUiView::OnAnyIdleGoldRushActive(GameEntity) {
    UpdateState(true);
    StartCountdown();
}

void IdleGoldRushUiView::OnAnyIdleGoldRushActiveRemoved(GameEntity) {
    UpdateState(false);
    _countdown.Kill();
}

void IdleGoldRushUiView::OnAnyIdleGoldRushEnabledRemoved(GameEntity) {
    if (_linkedEntity) {
        _linkedEntity.isDestroyed(true);
    }
}

} // namespace Tolvane
