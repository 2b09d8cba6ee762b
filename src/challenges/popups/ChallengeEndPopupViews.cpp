#include "challenges/popups/ChallengeEndPopupViews.h"

#include "ads/AdButtons.h"
#include "analytics/TrackingService.h"
#include "challenges/CurrentChallenge.h"
#include "challenges/IChallengeLevelProvider.h"
#include "economy/Payouts.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "services/localization/Localization.h"
#include "ui/modals/ModalService.h"

#include <fmt/format.h>

namespace Tolvane {

namespace tween = engine::tween;

ENGINE_COMPONENT(ChallengeCompletePopupView);
ENGINE_COMPONENT(ChallengeFailPopupView);
ENGINE_COMPONENT(ChallengeRewardUiView);
ENGINE_COMPONENT(CustomChallengeFailPopup);

void ReturnFromChallenge(Contexts& contexts, bool isScreenPooled) {
    ModalService::Instance().CloseAllScreens();
    LevelService::StartCurrentLevel();
    OpenChallengesScreen(contexts, isScreenPooled);
}

// --- Won ---

namespace {

constexpr float RewardAt = 0.4F;
/// Once the reward has popped in, its coins fly.
constexpr float PayAt = 0.8F;
constexpr float CompleteButtonAt = 1.4F;

constexpr float RetryAt = 1.5F;
constexpr float GiveUpAt = 3.4F;
constexpr float RiseDistance = 50;

} // namespace

const char* ChallengeCompletePopupView::TitlesKey() const {
    return Localization::KeyLevelCompleteTitle;
}

int ChallengeCompletePopupView::Amount() const {
    const GameEntity challenge = CurrentChallenge(_contexts.game);
    const int reward = challenge.challengeReward().Value;
    return challenge.isChallengeRewardClaimed() ? reward / RepeatWinDivisor : reward;
}

void ChallengeCompletePopupView::ExtendEntrance(const engine::Tween& entrance) {
    Reward->Setup();
    entrance.InsertCallback(RewardAt, [this] {
        Reward->SetReward(Amount());
        Reward->Show({});
    });
    entrance.InsertCallback(PayAt, [this] { Pay(); });
    RevealContinueButton(entrance, CompleteButtonAt, CompleteButtonAt + RevealSeconds);
}

void ChallengeCompletePopupView::Pay() {
    GameContext& game = _contexts.game;
    const GameEntity challenge = CurrentChallenge(game);
    const int amount = Amount();
    const engine::Vec2 source = engine::ScreenRect(Reward->rectTransform()).Center();
    Payouts::Pay<Coins>(game, amount,
                        {"challenge_complete", fmt::format("challenge_{}", challenge.challengeLevel().Value)},
                        source);
    challenge.isChallengeRewardClaimed(true);
}

void ChallengeCompletePopupView::Continue(UiButtonBase& button) {
    AdServiceUiButtonExtension::ShowInterstitial(button, "challenge_complete",
                                                 {this, [this] {
                                                      ReturnFromChallenge(_contexts);
                                                      DestroyLinkedEntity();
                                                  }});
}

// --- Lost ---

namespace {

/// Which of a challenge's limits have run out.
struct RunOut {
    bool Moves = false;
    bool Time = false;

    [[nodiscard]] bool Any() const { return Moves || Time; }
};

bool HasPinLeft(GameContext& game) {
    const auto pins = game.GetGroup(
        GameMatcher::AllOf(GameMatcher::BrevanorStickData()).NoneOf(GameMatcher::BrevanorStickComplete()));
    return pins.begin() != pins.end();
}

/// What a lost challenge of `kind` has run out of. An arena that the puzzle's own rules lost, or one with
/// moves run out and no pin left to spend new ones on, can only be played again from its start: then
/// nothing counts as run out, so that the popup offers a fresh try and not more of the limit.
RunOut RunOutOf(GameContext& game, std::string_view kind) {
    constexpr float TimeOutSeconds = 0.1F;
    if (game.isLevelLostByRule()) {
        return {};
    }
    RunOut out;
    if (kind == ChallengeTypes::Moves && game.hasChallengeRemainingMoves()) {
        out.Moves = game.challengeRemainingMoves().Value <= 0;
    } else if (kind == ChallengeTypes::Time && game.hasChallengeRemainingTime()) {
        // The clock stops on its last positive value, which one frame's step, at most 0.1 s, took below 0.
        out.Time = game.challengeRemainingTime().Value <= TimeOutSeconds;
    } else if (kind == ChallengeTypes::MovesAndTime && game.hasChallengeRemainingMovesAndTime()) {
        const auto left = game.challengeRemainingMovesAndTime();
        out = {.Moves = left.Moves <= 0, .Time = left.Time <= TimeOutSeconds};
    }
    return out.Moves && !HasPinLeft(game) ? RunOut{} : out;
}

std::string KindOfCurrent(const GameContext& game) {
    const GameEntity challenge = CurrentChallenge(game);
    return challenge ? challenge.challengeType().Value : "";
}

} // namespace

void ChallengeFailPopupView::Link(Contexts& contexts, GameEntity entity) {
    LevelEndPopupView::Link(contexts, entity);
    // Named by what ran out; an accident, with nothing run out, offers the challenge again.
    const RunOut out = RunOutOf(_contexts.game, KindOfCurrent(_contexts.game));
    const Localization& texts = *_contexts.app.localization().value;
    if (out.Moves && out.Time) {
        Title->SetText(texts.ChallengeFailPopupTitleMovesAndTime());
        RetryButton->SetText(texts.ChallengeFailPopupReviveMovesAndTime());
    } else if (out.Moves) {
        Title->SetText(texts.ChallengeFailPopupTitleMoves());
        RetryButton->SetText(texts.ChallengeFailPopupReviveMoves());
    } else if (out.Time) {
        Title->SetText(texts.ChallengeFailPopupTitleTime());
        RetryButton->SetText(texts.ChallengeFailPopupReviveTime());
    } else {
        Title->SetText(texts.ChallengeFailPopupTitleAccident());
        RetryButton->SetText(texts.ChallengeFailPopupRetry());
    }
}

void ChallengeFailPopupView::AddListeners() {
    LevelEndPopupView::AddListeners();
    RetryButton->AddClickListener({this, &ChallengeFailPopupView::Retry});
}

void ChallengeFailPopupView::RemoveListeners() {
    LevelEndPopupView::RemoveListeners();
    RetryButton->RemoveClickListener({this, &ChallengeFailPopupView::Retry});
}

void ChallengeFailPopupView::ExtendEntrance(const engine::Tween& entrance) {
    // The video is not offered before it can be read, nor the way out before the video.
    auto& face = RetryButton->gameObject().RequireComponent<engine::CanvasGroup>();
    engine::RectTransform& place = RetryButton->rectTransform();
    const engine::Vec2 rest = place.AnchoredPosition() + engine::Vec2(0, _isRetryLowered ? RiseDistance : 0);
    place.SetAnchoredPosition({rest.x, rest.y - RiseDistance});
    _isRetryLowered = true;
    face.SetAlpha(0);
    RetryButton->IsInteractable = false;
    entrance.Insert(RetryAt, tween::Fade(face, 1, RevealSeconds))
        .Insert(RetryAt, tween::AnchoredMove(*RetryButton, rest, RevealSeconds))
        .InsertCallback(RetryAt + RevealSeconds, [this] {
            RetryButton->IsInteractable = true;
            _isRetryLowered = false;
        });
    RevealContinueButton(entrance, GiveUpAt, GiveUpAt + RevealSeconds);
}

void ChallengeFailPopupView::Retry(UiButtonBase& button) {
    AdServiceUiButtonExtension::ShowRewardedVideo(button, "challenge_fail_retry",
                                                  {this, [this] { Revive(); }});
}

void ChallengeFailPopupView::Revive() {
    GameContext& game = _contexts.game;
    const std::string kind = KindOfCurrent(game);
    // Judged again now: the arena may have been lost to its rules while the popup was open.
    const RunOut out = RunOutOf(game, kind);
    if (!out.Any()) {
        // Nothing a revive could give back: the challenge starts again, and so it always comes to an end.
        game.CreateEntity().AddStartChallenge(LevelService::CurrentLevel(), LevelUnlockType::Rewarded);
        TrackRetryAndClose();
        return;
    }
    game.isLevelComplete(false);
    game.isLevelFailed(false);
    if (kind == ChallengeTypes::Moves) {
        game.ReplaceChallengeRemainingMoves(
            engine::SaturatingAdd(game.challengeRemainingMoves().Value, ReviveMoves));
    } else if (kind == ChallengeTypes::Time) {
        game.ReplaceChallengeRemainingTime(game.challengeRemainingTime().Value + ReviveSeconds);
    } else {
        const auto left = game.challengeRemainingMovesAndTime();
        game.ReplaceChallengeRemainingMovesAndTime(out.Moves ? engine::SaturatingAdd(left.Moves, ReviveMoves)
                                                             : left.Moves,
                                                   out.Time ? left.Time + ReviveSeconds : left.Time);
        game.isChallengeFirstMove(false);
    }
    // Balls that landed while the level stood lost have filled the cup; it is judged again now.
    const auto count = game.brevanorMinRingCount();
    game.ReplaceBrevanorMinRingCount(count.Current, count.Max);
    TrackRetryAndClose();
}

void ChallengeFailPopupView::TrackRetryAndClose() {
    TrackingService::Instance().TrackChallengeLevelRetry(LevelService::CurrentLevel(),
                                                         _contexts.game.currentLevelMetaData().Data);
    DestroyLinkedEntity();
}

void ChallengeFailPopupView::Continue(UiButtonBase& button) {
    AdServiceUiButtonExtension::ShowInterstitial(button, "challenge_fail",
                                                 {this, [this] {
                                                      TrackingService::Instance().TrackChallengeLevelFail(
                                                          LevelService::CurrentLevel(),
                                                          _contexts.game.currentLevelMetaData().Data);
                                                      ReturnFromChallenge(_contexts, IsScreenPooled());
                                                      DestroyLinkedEntity();
                                                  }});
}

// --- Lost, and offered again ---

void CustomChallengeFailPopup::Link(Contexts& contexts, GameEntity entity) {
    // Past the fail popup's own link on purpose: this variant's title is fixed and its retry button keeps the
    // template's words, whatever ran out.
    LevelEndPopupView::Link(contexts, entity); // NOLINT(bugprone-parent-virtual-call)
    Title->SetText("Challenge failed!");
}

void CustomChallengeFailPopup::Revive() {
    _contexts.game.CreateEntity().AddStartChallenge(LevelService::CurrentLevel(), LevelUnlockType::Rewarded);
    TrackRetryAndClose();
}

} // namespace Tolvane
