#include "challenges/popups/ChallengeEndPopupViews.h"

#include "ads/AdButtons.h"
#include "analytics/TrackingService.h"
#include "challenges/CurrentChallenge.h"
#include "challenges/IChallengeLevelProvider.h"
#include "economy/Grants.h"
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
    GameContextCurrencyExtensions::CollectCurrencyAt(game, source, amount);
    TrackingService::Instance().TrackCurrencyReceived(
        "challenge_complete", amount, engine::SaturatingAdd(game.currency().Value, amount),
        fmt::format("challenge_{}", challenge.challengeLevel().Value), "SoftCurrency");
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

/// Of a challenge against both: whether its moves and whether its seconds have run out.
struct RunOut {
    bool Moves = false;
    bool Time = false;
};

RunOut RunOutOf(const GameContext& game) {
    constexpr float TimeOutSeconds = 0.1F;
    if (!game.hasChallengeRemainingMovesAndTime()) {
        return {};
    }
    const auto left = game.challengeRemainingMovesAndTime();
    return {.Moves = left.Moves <= 0, .Time = left.Time <= TimeOutSeconds};
}

} // namespace

void ChallengeFailPopupView::Link(Contexts& contexts, GameEntity entity) {
    LevelEndPopupView::Link(contexts, entity);
    const GameEntity challenge = CurrentChallenge(_contexts.game);
    std::string kind = challenge ? challenge.challengeType().Value : "";
    const Localization& texts = *_contexts.app.localization().value;
    if (kind == ChallengeTypes::MovesAndTime) {
        // Named by what ran out; both or neither keep their own words.
        const RunOut out = RunOutOf(_contexts.game);
        kind = out.Moves && out.Time ? kind
               : out.Moves           ? ChallengeTypes::Moves
               : out.Time            ? ChallengeTypes::Time
                                     : "";
    }
    if (kind == ChallengeTypes::Moves) {
        Title->SetText(texts.ChallengeFailPopupTitleMoves());
        RetryButton->SetText(texts.ChallengeFailPopupReviveMoves());
    } else if (kind == ChallengeTypes::Time) {
        Title->SetText(texts.ChallengeFailPopupTitleTime());
        RetryButton->SetText(texts.ChallengeFailPopupReviveTime());
    } else if (kind == ChallengeTypes::MovesAndTime) {
        Title->SetText(texts.ChallengeFailPopupTitleMovesAndTime());
        RetryButton->SetText(texts.ChallengeFailPopupReviveMovesAndTime());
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
    const GameEntity challenge = CurrentChallenge(game);
    const std::string kind = challenge ? challenge.challengeType().Value : "";
    const RunOut out = RunOutOf(game);
    const bool isBoth = kind == ChallengeTypes::MovesAndTime;
    if (!(kind == ChallengeTypes::Moves || kind == ChallengeTypes::Time ||
          (isBoth && (out.Moves || out.Time)))) {
        // Lost to an accident with both budgets left: the challenge starts again.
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
