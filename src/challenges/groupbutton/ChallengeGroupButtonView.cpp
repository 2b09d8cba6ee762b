/*
 * Offers one challenge of the current difficulty on a button and acts on it when tapped. Linking,
 * showing again, a change of difficulty or coins and an unlocking tap all lead to SetupButton,
 * which picks the challenge, keeps it in _activeChallenge and its level in _found, clears the look
 * through Reset and lets one method per state switch on its own parts. The pointer handlers then
 * work from that kept choice and read its state afresh. Nothing is dressed until Start has run.
 */
#include "challenges/groupbutton/ChallengeGroupButtonView.h"

#include "challenges/CurrentChallenge.h"
#include "challenges/start/ChallengeStart.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "levels/LevelService.h"
#include "model/config/ChallengeConfig.h"
#include "services/localization/Localization.h"
#include "ui/animations/RefusalShake.h"

#include <algorithm>

namespace Tolvane {

ENGINE_COMPONENT(ChallengeGroupButtonView);

namespace {

bool Is(GameEntity challenge, ChallengeState state) {
    return challenge.challengeState().Value == state;
}

} // namespace

void ChallengeGroupButtonView::Start() {
    // Set before Link, which dresses the button at once: SetupButton returns without doing
    // anything while this is false.
    _isInitialised = true;
    Link(_contexts, _contexts.game.CreateEntity());
}

void ChallengeGroupButtonView::OnEnable() {
    // An enabling that comes before Start leaves the entity to Start, so that only one is created.
    if (!_isInitialised) {
        return;
    }
    // The menu shows again after challenges were played, and its game may have begun afresh meanwhile.
    if (!LinkedEntity()) {
        Link(_contexts, _contexts.game.CreateEntity());
    } else if (_contexts.game.hasCurrentChallengeDifficulty()) {
        SetupButton(Difficulty());
    }
}

void ChallengeGroupButtonView::OnDestroy() {
    // The entity is taken before Unlink ends the link it is read from; it is then marked for
    // destruction, if there was one.
    const GameEntity entity = LinkedEntity();
    Unlink();
    if (entity) {
        entity.isDestroyed(true);
    }
}

void ChallengeGroupButtonView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddAnyCurrentChallengeDifficultyListener(this);
    entity.AddAnyCurrencyListener(this);
    // A difficulty that was set before the listeners were added is dressed for here, without
    // waiting for its next change.
    if (contexts.game.hasCurrentChallengeDifficulty()) {
        SetupButton(Difficulty());
    }
}

void ChallengeGroupButtonView::OnAnyCurrentChallengeDifficulty(GameEntity, ChallengeDifficulty value) {
    SetupButton(value);
}

void ChallengeGroupButtonView::OnAnyCurrency(GameEntity, int) {
    // Coins decide whether the cost is covered, so the look is worked out again. Without a
    // difficulty there is no list to choose from, and under an inactive Parent the work is
    // skipped.
    if (_contexts.game.hasCurrentChallengeDifficulty() && (!Parent || Parent->ActiveSelf())) {
        SetupButton(Difficulty());
    }
}

void ChallengeGroupButtonView::SetupButton(ChallengeDifficulty difficulty) {
    if (!_isInitialised) {
        return;
    }
    std::vector<GameEntity> challenges = ChallengesOf(_contexts.game, difficulty);
    // Unlike the screen, the button goes by unlock level; equal ones keep the order of their numbers.
    std::ranges::stable_sort(challenges, {},
                             [](GameEntity challenge) { return challenge.challengeUnlockLevel().Value; });
    // The list is already sorted, so the first match is the one with the lowest unlock level. No
    // match gives an empty optional, which sends the choice on to the next pass.
    const auto first = [&](auto&& matches) -> std::optional<GameEntity> {
        const auto found = std::ranges::find_if(challenges, matches);
        return found == challenges.end() ? std::nullopt : std::optional(*found);
    };
    // Each pass runs only if those before it found nothing: a failed challenge with its free retry
    // due, then one available or unlocked, then any failed one, then an unavailable one. So a
    // challenge unlocked at level 10 goes before one failed at level 5 whose free retry is not
    // due. Completed ones are never chosen.
    std::optional<GameEntity> chosen;
    if (_contexts.config.challenge().EnableChallengeFreeRetry()) {
        chosen = first(
            [this](GameEntity c) { return Is(c, ChallengeState::Failed) && IsFreeRetryDue(_contexts, c); });
    }
    if (!chosen) {
        chosen = first(
            [](GameEntity c) { return Is(c, ChallengeState::Available) || Is(c, ChallengeState::Unlocked); });
    }
    if (!chosen) {
        chosen = first([](GameEntity c) { return Is(c, ChallengeState::Failed); });
    }
    if (!chosen) {
        chosen = first([](GameEntity c) { return Is(c, ChallengeState::Unavailable); });
    }
    if (chosen) {
        _activeChallenge = chosen;
        // Counted from zero for display: the texts show it plus one, so 0 reads as 1.
        // ChallengeStart gets it unchanged.
        _found = chosen->challengeLevel().Value;
    } else if (!_activeChallenge) {
        // A game without challenges has nothing to offer.
        gameObject().SetActive(false);
        return;
    }
    // Normal is open from the start. Hard waits for enough completed challenges: with a threshold
    // of 5, four keep it closed and the fifth opens it.
    const bool isOpen = difficulty == ChallengeDifficulty::Normal ||
                        LevelService::GetCompletedChallengeAmount() >=
                            _contexts.config.challenge().HardChallengeUnlockLevel();
    if (!chosen || !isOpen) {
        if (Parent) {
            Parent->SetActive(false);
        }
        return;
    }
    // Has to come before the switch: the setup methods only turn parts on, and SetupUnavailable
    // reads the title's place that is kept here.
    Reset();
    switch (chosen->challengeState().Value) {
    case ChallengeState::Unavailable:
        SetupUnavailable();
        break;
    case ChallengeState::Available:
        SetupAvailable();
        break;
    case ChallengeState::Unlocked:
        SetupUnlocked();
        break;
    case ChallengeState::Failed:
        SetupFailed();
        break;
    case ChallengeState::Completed:
        break;
    }
}

// Needs _activeChallenge to hold a value, since the reward and cost are read from it without a
// check.
void ChallengeGroupButtonView::Reset() {
    const Localization& texts = *_contexts.app.localization().value;
    LevelLabel->SetText(texts.ChallengeGroupVariantLevel(std::to_string(_found + 1)));
    engine::RectTransform& title = LevelLabel->rectTransform();
    // Taken once, before SetupUnavailable first moves the title. Read again later, the moved
    // position would pass for the designer's.
    if (!_titlePlace) {
        _titlePlace = title.AnchoredPosition();
    }
    title.SetAnchoredPosition(*_titlePlace);
    Frame->SetSprite(Normal);
    for (const auto& label : {FailedLabel, NewChallengeLabel, Reach}) {
        label->gameObject().SetActive(false);
    }
    for (const auto& part : {CoinParent, CoinParentOnButton, Smiley, Unlocked, Locked, PlayButton,
                             RetryParent, RetryRewardedVideo, RetryForFree}) {
        part->SetActive(false);
    }
    // The default colour, which an unavailable challenge or one that costs too much replaces
    // afterwards.
    Button->SetColor(ButtonActive);
    if (Parent) {
        Parent->SetActive(false);
    }
    CoinCostLabel->SetText(std::to_string(_activeChallenge->challengeReward().Value));
    CoinCostLabelOnButton->SetText(std::to_string(_activeChallenge->challengeCosts().Value));
}

void ChallengeGroupButtonView::SetupUnavailable() {
    const Localization& texts = *_contexts.app.localization().value;
    // Not "New!": it cannot be had yet, and says instead what opens it. Alone, the title stands in the
    // middle.
    engine::RectTransform& title = LevelLabel->rectTransform();
    // The place's own height cancels out, leaving (title height - button height) / 2. With a
    // button 200 high, a title 40 high and y at -20, this is -20 - (200 - 40 - 40) / 2 = -80:
    // measured down from the top edge, the title covers 80 to 120, around the middle at 100.
    title.SetAnchoredPosition(
        {_titlePlace->x,
         _titlePlace->y - (rectTransform().Size().y + 2 * _titlePlace->y - title.Size().y) / 2});
    Locked->SetActive(true);
    Button->SetColor(ButtonInactive);
    const int unlockLevel = _activeChallenge->challengeUnlockLevel().Value;
    if (Difficulty() == ChallengeDifficulty::Hard) {
        Reach->gameObject().SetActive(true);
        Reach->SetText(texts.ChallengeGroupVariantReachHard(std::to_string(_found + 1)));
    } else if (LevelService::CurrentLevel() < unlockLevel) {
        Reach->gameObject().SetActive(true);
        Reach->SetText(texts.ChallengeGroupVariantReach(std::to_string(unlockLevel)));
    } else {
        // The level is reached but the challenge is still unavailable, so the cost is shown in
        // place of a level to reach.
        CoinParentOnButton->SetActive(true);
    }
}

void ChallengeGroupButtonView::SetupAvailable() {
    NewChallengeLabel->gameObject().SetActive(true);
    CoinParentOnButton->SetActive(true);
    Locked->SetActive(true);
    // Coins equal to the cost are enough: with a cost of 100, 99 greys the button and 100 does
    // not.
    if (_contexts.game.currency().Value < _activeChallenge->challengeCosts().Value) {
        Button->SetColor(ButtonInactive);
    }
}

void ChallengeGroupButtonView::SetupUnlocked() {
    CoinParent->SetActive(true);
    PlayButton->SetActive(true);
    Unlocked->SetActive(true);
}

void ChallengeGroupButtonView::SetupFailed() {
    FailedLabel->gameObject().SetActive(true);
    CoinParent->SetActive(true);
    Smiley->SetActive(true);
    Frame->SetSprite(Failed);
    // Lives take precedence over both other ways to retry; the video is left for when no free
    // retry is due.
    if (_contexts.config.challenge().LivesEnabled()) {
        RetryParent->SetActive(true);
    } else if (IsFreeRetryDue(_contexts, *_activeChallenge)) {
        RetryForFree->SetActive(true);
    } else {
        RetryRewardedVideo->SetActive(true);
    }
}

// Governs the press colours and the refusal of an available challenge. What a tap starts is
// decided by the state in OnPointerClick.
bool ChallengeGroupButtonView::IsPressable() const {
    return _activeChallenge && !Is(*_activeChallenge, ChallengeState::Unavailable) &&
           _contexts.game.currency().Value >= _activeChallenge->challengeCosts().Value;
}

void ChallengeGroupButtonView::OnPointerDown(const engine::PointerEvent&) {
    if (IsPressable()) {
        Button->SetColor(ButtonActiveClick);
    }
}

void ChallengeGroupButtonView::OnPointerUp(const engine::PointerEvent&) {
    // The same test as on the way down, so that releasing a greyed button does not paint it
    // active.
    if (IsPressable()) {
        Button->SetColor(ButtonActive);
    }
}

void ChallengeGroupButtonView::OnPointerClick(const engine::PointerEvent&) {
    if (!_activeChallenge) {
        return;
    }
    GameContext& game = _contexts.game;
    // Raised by every tap while a challenge is offered, even one that is then refused.
    game.hasChallengeGroupUsedButton(true);
    const GameEntity challenge = *_activeChallenge;
    switch (challenge.challengeState().Value) {
    case ChallengeState::Available:
        if (!IsPressable()) {
            ShakeNo(*this);
        }
        challenge.isChallengeUnlock(true);
        if (game.hasCurrentChallengeDifficulty()) {
            SetupButton(Difficulty());
        }
        break;
    case ChallengeState::Unlocked:
        ChallengeStart::BehindFade(_contexts, this, _found, LevelUnlockType::Coin);
        break;
    case ChallengeState::Failed:
        // Whether the retry is free is asked again at the tap, since it may have changed after the
        // button was dressed.
        ChallengeStart::RetryFailed(_contexts, this, _found, IsFreeRetryDue(_contexts, challenge));
        break;
    case ChallengeState::Unavailable:
        ShakeNo(*this);
        break;
    case ChallengeState::Completed:
        break;
    }
}

} // namespace Tolvane
