/*
 * Runs the two popups that end an event level: one for a lost level, one for a finished run. The
 * first offers a rewarded video for another try at the same level, or the way back to the normal
 * road. The second compares the run's time with the three required times and gives out the reached
 * rank's reward together with those of the lower ranks. Rewards are granted while the popup is
 * being linked, and the animation merely shows them, so its buttons only have to leave.
 */
#include "puzzles/events/views/EventLevelsPopups.h"

#include "ads/AdButtons.h"
#include "analytics/TrackingService.h"
#include "app/random/RandomService.h"
#include "economy/Payouts.h"
#include "engine/core/Numbers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "model/config/EventLevelsConfig.h"
#include "puzzles/events/EventLevelsFeature.h"
#include "puzzles/events/EventLevelsRewardConfig.h"
#include "puzzles/events/EventLevelsTimes.h"
#include "puzzles/events/views/EventLevelsStartViews.h"
#include "services/localization/Localization.h"
#include "skins/SkinService.h"
#include "ui/modals/ModalService.h"

#include <algorithm>
#include <fmt/format.h>

namespace Tolvane {

namespace tween = engine::tween;

ENGINE_COMPONENT(EventLevelsFailPopup);
ENGINE_COMPONENT(EventLevelsCompletePopup);
ENGINE_COMPONENT(EventLevelsRewardUiView);

namespace {

// Seconds into the entrance. The way out starts 1.9 s after the video button.
constexpr float RetryAt = 1.5F;
constexpr float GiveUpAt = 3.4F;

/// Gold's frame comes last, so the best reward is the one that lands with the most weight.
constexpr float GoldFrameAt = 1.1F;
// Each rank starts this much before the next better one: bronze at 0.5 s, silver at 0.8 s, gold at
// 1.1 s.
constexpr float FrameStagger = 0.3F;
constexpr float FrameDrop = 150;
constexpr float FrameSeconds = 0.5F;
constexpr float ShineTurnSeconds = 5;
// One full turn, so that the endless loop restarts without a visible jump.
constexpr float ShineTurn = -360;
// Gold's frame has landed by 1.1 + 0.5 = 1.6 s, so the button follows it. Keep this in step when
// the frame times change.
constexpr float CollectAt = 1.8F;

// Gives 0 while no count is set, so that the subtitle can still be written.
int EventLevelsCount(const GameContext& game) {
    return game.hasEventLevelsCount() ? game.eventLevelsCount().Value : 0;
}

} // namespace

// --- A lost level ---

void EventLevelsFailPopup::Link(Contexts& contexts, GameEntity entity) {
    LevelEndPopupView::Link(contexts, entity);
    Subtitle->SetText(contexts.app.localization().value->EventLevelsGameUiFailSubTitle(
        std::to_string(std::int64_t{LevelService::CurrentLevel()} + 1),
        std::to_string(EventLevelsCount(contexts.game))));
}

void EventLevelsFailPopup::AddListeners() {
    LevelEndPopupView::AddListeners();
    RetryButton->AddClickListener({this, &EventLevelsFailPopup::Retry});
}

// Has to undo exactly what AddListeners did, with the same target and method.
void EventLevelsFailPopup::RemoveListeners() {
    LevelEndPopupView::RemoveListeners();
    RetryButton->RemoveClickListener({this, &EventLevelsFailPopup::Retry});
}

void EventLevelsFailPopup::ExtendEntrance(const engine::Tween& entrance) {
    // The video is offered once the loss can be read, and the way out only after it.
    RevealButton(entrance, *RetryButton, RetryAt, RetryAt + RevealSeconds);
    RevealContinueButton(entrance, GiveUpAt, GiveUpAt + RevealSeconds);
}

// Everything happens in the callback of the video. The level is not started here: a new request
// entity carries the same index to StartEventLevelsSystem, which also counts the retry.
void EventLevelsFailPopup::Retry(UiButtonBase& button) {
    AdServiceUiButtonExtension::ShowRewardedVideo(button, "event_timetrial_retry",
                                                  {this, [this] {
                                                       TrackingService::Instance().TrackEventLevelContinue();
                                                       DestroyLinkedEntity();
                                                       _contexts.game.CreateEntity().AddStartEventLevels(
                                                           LevelService::CurrentLevel());
                                                   }});
}

void EventLevelsFailPopup::Continue(UiButtonBase&) {
    OpenEventLevelsScreen();
    LevelService::StartCurrentLevel();
    TrackingService::Instance().TrackEventLevelHighest(LevelService::CurrentLevel());
    DestroyLinkedEntity();
}

// Returns to the normal level without opening the event's screen.
void EventLevelsFailPopup::CompleteChallenge() {
    LevelService::StartCurrentLevel();
    DestroyLinkedEntity();
}

// --- The run's end ---

void EventLevelsCompletePopup::Link(Contexts& contexts, GameEntity entity) {
    LevelEndPopupView::Link(contexts, entity);
    // Reported while the event level is still the current one; Continue later starts the normal
    // level.
    TrackingService::Instance().TrackEventLevelHighest(LevelService::CurrentLevel());
    const IEventLevelsConfig& config = *contexts.config.eventLevelsConfig().value;
    BronzeTime->SetText(FormatEventLevelsTime(config.BronzeRequiredTimesInSeconds()));
    SilverTime->SetText(FormatEventLevelsTime(config.SilverRequiredTimesInSeconds()));
    GoldTime->SetText(FormatEventLevelsTime(config.GoldRequiredTimesInSeconds()));
    // A run without a timer is written as "00:00".
    const float time = contexts.game.hasEventLevelsTimer() ? contexts.game.eventLevelsTimer().Value : 0;
    TimeLabel->SetText(
        contexts.app.localization().value->EventLevelsGameUiWinTime(FormatEventLevelsTime(time)));
    for (const engine::Ref<engine::CanvasGroup>& shine : ShineImages) {
        // Endless tweens do not finish by themselves, so they are kept in _loops for OnDestroyed
        // to kill.
        _loops.push_back(
            tween::LocalRotateBy(shine->transform(), {0, 0, ShineTurn}, ShineTurnSeconds).WithLoops(-1));
    }
    // Has to exist before the loop below, because RevealRank inserts its steps into it.
    _ranksTween = tween::Sequence(this);
    const int reached = EventLevelsRankOf(contexts.game);
    // Gold comes first and so draws from the locked skins before the lower ranks do. With no rank
    // reached, 3, each of three frames stays hidden and nothing is given.
    for (int rank = 0; rank < std::ssize(IconFrames); ++rank) {
        ShowRank(rank, reached);
    }
}

const char* EventLevelsCompletePopup::TitlesKey() const {
    return Localization::KeyLevelCompleteTitle;
}

// A smaller number is a better rank. For a silver run, reached is 1: gold's frame is hidden and
// its chest bounces, while silver and bronze are both revealed and rewarded. A rank claimed in an
// earlier run pays the repeat coins; a first claim gives a skin, or the fallback coins when no
// skin is left.
void EventLevelsCompletePopup::ShowRank(int rank, int reached) {
    IconFrames[rank]->gameObject().SetActive(rank >= reached);
    if (rank < reached) {
        _loops.push_back(BounceChest(this, ChestImages[rank]->rectTransform()));
        return;
    }
    RevealRank(rank);
    // Relies on a reward entity for this rank, made at start-up from the reward list.
    const GameEntity reward = _contexts.game.GetEntityWithEventLevelsReward(rank);
    if (reward.isEventLevelsRewardClaimed()) {
        ShowCoins(rank, LevelService::GetEventLevelRepeatCurrency(rank));
        return;
    }
    // Marked before anything is given, so that the next finished run takes the repeat branch
    // above.
    reward.isEventLevelsRewardClaimed(true);
    if (const SkinData* skin = GiveSkin(rank)) {
        // The parents are switched, not the label and image themselves, so that whatever surrounds
        // them goes along.
        CoinLabels[rank]->transform().Parent()->gameObject().SetActive(false);
        SkinImages[rank]->transform().Parent()->gameObject().SetActive(true);
        SkinImages[rank]->SetSprite(skin->Icon);
    } else {
        ShowCoins(rank, LevelService::GetEventLevelFallbackCurrency(rank));
    }
}

void EventLevelsCompletePopup::RevealRank(int rank) {
    engine::RectTransform& frame = *IconFrames[rank];
    // The laid-out position is the target of the move, so it has to be read before the frame is
    // shifted away from it.
    const engine::Vec2 rest = frame.AnchoredPosition();
    frame.SetLocalScale(engine::Vec3(0));
    frame.SetAnchoredPosition({rest.x, rest.y - FrameDrop});
    // Silver, rank 1, starts at 1.1 - 0.3 = 0.8 s and lands at 1.3 s. The chest opens at the same
    // moment as its frame starts to grow.
    const float at = GoldFrameAt - FrameStagger * static_cast<float>(rank);
    _ranksTween
        .InsertCallback(at,
                        [this, rank] {
                            // The list of open sprites may be shorter than that of the frames; a
                            // rank beyond it keeps its closed chest.
                            if (rank < std::ssize(OpenChestSprites)) {
                                ChestImages[rank]->SetSprite(OpenChestSprites[rank]);
                            }
                        })
        .Insert(at, tween::Scale(frame, 1, FrameSeconds))
        .Insert(at, tween::AnchoredMove(frame, rest, FrameSeconds));
    // The shine turns from the start but stays transparent until its frame has landed; gold's
    // fades in from 1.6 to 2.1 s.
    if (rank < std::ssize(ShineImages)) {
        ShineImages[rank]->SetAlpha(0);
        _ranksTween.Insert(at + FrameSeconds, tween::Fade(*ShineImages[rank], 1, FrameSeconds));
    }
}

// Picks a random locked skin of the rank's type, unlocks it at once and returns it, or returns
// null when none qualifies, which makes the caller pay coins.
const SkinData* EventLevelsCompletePopup::GiveSkin(int rank) {
    const std::string type =
        _contexts.game.GetEntityWithEventLevelsReward(rank).eventLevelsReward().Value->SkinType();
    const std::vector<SkinUnlockType>& forbidden =
        _contexts.config.eventLevelsConfig().value->ForbiddenSkinUnlockTypesForRewards();
    const auto isIn = [](const auto& list, const auto& value) {
        return std::ranges::find(list, value) != list.end();
    };
    // Leaves out skins whose way of unlocking the configuration forbids, those already given by
    // this popup, and those the player owns by default or by unlocking.
    const SkinService::SkinFilter isCandidate = [this, &forbidden, isIn](GameEntity skin) {
        return !isIn(forbidden, skin.skinUnlockType().Value) && !isIn(given, skin.skinId().Value) &&
               !skin.skinData().Value->UnlockedByDefault && !skin.isSkinUnlocked();
    };
    const auto candidates = SkinService::GetLockedSkins(type, isCandidate);
    // The random pick below needs at least one element.
    if (candidates.empty()) {
        return nullptr;
    }
    const SkinData& skin = *RandomService::Game().Element(candidates);
    given.push_back(skin.Id);
    _contexts.game.GetEntityWithSkinId(skin.Id).isSkinUnlocked(true);
    return &skin;
}

// Shows the coins in place of the skin and pays them in the same step, for the repeat and the
// fallback amounts alike.
void EventLevelsCompletePopup::ShowCoins(int rank, int amount) {
    CoinLabels[rank]->transform().Parent()->gameObject().SetActive(true);
    CoinLabels[rank]->SetText(fmt::format("+{}", amount));
    SkinImages[rank]->transform().Parent()->gameObject().SetActive(false);
    // The coins are paid with the claim, so that leaving the popup by any way keeps both.
    GameContext& game = _contexts.game;
    // The payout is labelled by rank number, so gold is "rank_0".
    Payouts::Pay<Coins>(game, amount, {"event_levels_complete", fmt::format("rank_{}", rank)});
}

void EventLevelsCompletePopup::ExtendEntrance(const engine::Tween& entrance) {
    RevealContinueButton(entrance, CollectAt, CollectAt + RevealSeconds);
}

// The rewards are already granted, so this only leaves: after the interstitial the screens close,
// the normal level starts and the popup goes.
void EventLevelsCompletePopup::Continue(UiButtonBase& button) {
    AdServiceUiButtonExtension::ShowInterstitial(button, "timetrial_complete",
                                                 {this, [this] {
                                                      ModalService::Instance().CloseAllScreens();
                                                      LevelService::StartCurrentLevel();
                                                      DestroyLinkedEntity();
                                                  }});
}

void EventLevelsCompletePopup::OnDestroyed(GameEntity entity) {
    LevelEndPopupView::OnDestroyed(entity);
    // The sequence may still be running when the popup goes, and its callbacks use this view's
    // images, so it is stopped along with the endless loops.
    _ranksTween.Kill();
    for (const engine::Tween& loop : _loops) {
        loop.Kill();
    }
    _loops.clear();
}

} // namespace Tolvane
