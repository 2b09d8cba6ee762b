/*
 * Three views show the moves, the time, or both, and follow the game's remaining-limit components
 * through listeners. The views with moves start at zero, wait for SetupDelay and then count up to
 * the budget; until that delay is over their listeners drop updates, because the count-up reads
 * the current budget itself. The plain timer has no such phase and writes every value it receives.
 * The combined view borrows its timings from ChallengeMovesView, so a change there alters both.
 */
#include "challenges/gameui/ChallengeLimitViews.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "services/localization/Localization.h"
#include "ui/looks/Looks.h"

#include <cmath>
#include <fmt/format.h>

namespace Tolvane {

ENGINE_COMPONENT(ChallengeMovesView);
ENGINE_COMPONENT(ChallengeTimerView);
ENGINE_COMPONENT(ChallengeMovesAndTimeView);

namespace {

constexpr char ThemeType[] = "Theme";
/// The one theme whose moves display stands on its own opaque plate.
constexpr char OpaqueTheme[] = "Theme8";

// The result can be null, so callers check it before they use the colours.
const Brevanor::ThemeSkinData* Theme(const std::string& id) {
    return Looks::Shown<Brevanor::ThemeSkinData>(id);
}

} // namespace

std::string FormatChallengeTime(float seconds) {
    // The fraction is cut off, not rounded, and a negative time shows as zero: 59.9 gives "00:59"
    // and -3 gives "00:00". Minutes do not roll over into hours, so 3661 gives "61:01".
    const int whole = std::max(static_cast<int>(std::trunc(seconds)), 0);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// --- Moves ---

void ChallengeMovesView::Link(Contexts& contexts, GameEntity entity) {
    GameUiView::Link(contexts, entity);
    entity.AddAnyChallengeRemainingMovesListener(this);
    entity.AddAnySkinSelectedListener(this);
    _isSetup = false;
    // A theme selected before this view was linked is applied here, as the listener is told of
    // selections, not of the state.
    if (const GameEntity selection = _contexts.game.GetEntityWithSkinSelected(ThemeType)) {
        ApplyTheme(selection.skinSelected().Id);
    }
    SetAmount(0);
    // A second Link must not leave an earlier delay or punch running beside the new one.
    _showSequence.Kill();
    _scaleSequence.Kill();
    _showSequence = engine::tween::DelayedCall(this, SetupDelay, [this] { Setup(); }).Unscaled();
}

void ChallengeMovesView::Setup() {
    _isSetup = true;
    // Read after the delay, so moves made while the listener was dropping updates are already
    // taken off.
    const int moves =
        _contexts.game.hasChallengeRemainingMoves() ? _contexts.game.challengeRemainingMoves().Value : 0;
    using namespace engine::tween;
    _showSequence = Sequence(this)
                        .Append(Scale(RemainingMovesLabel, 1, GrowSeconds))
                        .Append(Value(this, 0.0F, 1.0F, CountSeconds,
                                      [this, moves](float share) {
                                          // The share is cut to whole moves: with 25 moves, a
                                          // share of 0.5 shows 12 and a share of 1 shows 25.
                                          SetAmount(static_cast<int>(static_cast<float>(moves) * share));
                                      }))
                        .AppendCallback([this] {
                            // Kept in _scaleSequence, so that the next move can complete this
                            // punch before it starts its own.
                            _scaleSequence = PunchScale(RemainingMovesLabel, engine::Vec3(Punch),
                                                        SettlePunchSeconds, 0, 0);
                        });
}

void ChallengeMovesView::SetAmount(int value) {
    RemainingMovesLabel->SetText(
        _contexts.app.localization().value->ChallengeMovesMovesLeft(std::to_string(value)));
}

void ChallengeMovesView::OnAnyChallengeRemainingMoves(GameEntity, int value) {
    if (!_isSetup) {
        return;
    }
    // Ends a running punch at its final scale; a new one started midway would take the shrunken
    // label as its resting size.
    _scaleSequence.Complete();
    _scaleSequence =
        engine::tween::PunchScale(RemainingMovesLabel, engine::Vec3(Punch), MovePunchSeconds, 0, 0);
    SetAmount(value);
}

void ChallengeMovesView::OnAnySkinSelected(GameEntity, const std::string& type, const std::string& id) {
    if (type == ThemeType) {
        ApplyTheme(id);
    }
}

void ChallengeMovesView::ApplyTheme(const std::string& id) {
    const Brevanor::ThemeSkinData* theme = Theme(id);
    // An unknown theme leaves the present colours as they are.
    if (theme == nullptr) {
        return;
    }
    RemainingMovesLabel->SetColor(theme->OtherUiColor);
    Line->SetColor(theme->OtherUiColor);
    Lable->SetColor(theme->OtherUiColor);
    // Only the alpha changes; the plate keeps its own colour and is invisible in all themes but
    // one.
    Background->SetColor(Background->GetColor().WithAlpha(id == OpaqueTheme ? 1.0F : 0.0F));
}

// --- Time ---

void ChallengeTimerView::Link(Contexts& contexts, GameEntity entity) {
    GameUiView::Link(contexts, entity);
    entity.AddAnyChallengeRemainingTimeListener(this);
    entity.AddAnySkinSelectedListener(this);
}

void ChallengeTimerView::OnAnyChallengeRemainingTime(GameEntity, float value) {
    RemainingTimeLabel->SetText(FormatChallengeTime(value));
}

void ChallengeTimerView::OnAnySkinSelected(GameEntity, const std::string& type, const std::string& id) {
    if (type != ThemeType) {
        return;
    }
    if (const Brevanor::ThemeSkinData* theme = Theme(id)) {
        RemainingTimeLabel->SetColor(theme->OtherUiColor);
    }
}

// --- Moves and time ---

void ChallengeMovesAndTimeView::Link(Contexts& contexts, GameEntity entity) {
    GameUiView::Link(contexts, entity);
    entity.AddAnyChallengeRemainingMovesAndTimeListener(this);
    _isSetup = false;
    SetMoveAmount(0);
    SetTimeAmount(0);
    using namespace engine::tween;
    using Moves = ChallengeMovesView;
    // Called when the delay ends, not at Link, so it sees the budget of that moment, or a default
    // component if there is none.
    const auto budget = [this] {
        return _contexts.game.hasChallengeRemainingMovesAndTime()
                   ? _contexts.game.challengeRemainingMovesAndTime()
                   : ChallengeRemainingMovesAndTimeComponent{};
    };
    // The delay's callback puts the count-up into the same member that held the delay. Moves and
    // time run as two separate sequences side by side.
    _showMoveSequence =
        DelayedCall(this, Moves::SetupDelay, [this, budget] {
            // Opens the listener for the time as well as the moves.
            _isSetup = true;
            const int moves = budget().Moves;
            _showMoveSequence =
                Sequence(this)
                    .Append(Scale(RemainingMovesLabel, 1, Moves::GrowSeconds))
                    .Append(Value(this, 0.0F, 1.0F, Moves::CountSeconds,
                                  [this, moves](float share) {
                                      SetMoveAmount(static_cast<int>(static_cast<float>(moves) * share));
                                  }))
                    .Append(PunchScale(RemainingMovesLabel, engine::Vec3(Moves::Punch),
                                       Moves::SettlePunchSeconds, 0, 0));
        }).Unscaled();
    _showTimeSequence = DelayedCall(this, Moves::SetupDelay, [this, budget] {
                            const float time = budget().Time;
                            _showTimeSequence =
                                Sequence(this)
                                    .Append(Scale(RemainingTimeLabel, 1, Moves::GrowSeconds))
                                    .Append(Value(this, 0.0F, time, Moves::CountSeconds,
                                                  [this](float seconds) { SetTimeAmount(seconds); }))
                                    .Append(PunchScale(RemainingTimeLabel, engine::Vec3(Moves::Punch),
                                                       Moves::SettlePunchSeconds, 0, 0));
                        }).Unscaled();
}

void ChallengeMovesAndTimeView::SetMoveAmount(int value) {
    // Remembers the number on the label, which the listener compares with the next update.
    _currentValue = value;
    RemainingMovesLabel->SetText(
        _contexts.app.localization().value->ChallengeMovesMovesLeft(std::to_string(value)));
}

void ChallengeMovesAndTimeView::SetTimeAmount(float value) {
    RemainingTimeLabel->SetText(FormatChallengeTime(value));
}

void ChallengeMovesAndTimeView::OnAnyChallengeRemainingMovesAndTime(GameEntity, int moves, float time) {
    if (!_isSetup) {
        return;
    }
    // Moves and time arrive in one event, so the label must not punch when only the time has
    // changed: 12 moves at 30.0 and then 12 at 29.9 seconds touch just the time.
    if (moves != _currentValue) {
        _scaleMoveSequence.Complete();
        _scaleMoveSequence =
            engine::tween::PunchScale(RemainingMovesLabel, engine::Vec3(ChallengeMovesView::Punch),
                                      ChallengeMovesView::MovePunchSeconds, 0, 0);
        SetMoveAmount(moves);
    }
    SetTimeAmount(time);
}

} // namespace Tolvane
