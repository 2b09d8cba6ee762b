/*
 * Draws the star bar from the game context and writes back the outcome of its animations. Update
 * waits until the needed state exists; Begin then registers the listeners and paints the first
 * state, after which changes of star or gift status redraw the bar. UpdateStarStatus paints the
 * stars already landed and hands a new one to JumpIn after a win, or to FlyIn at the next level
 * start. A completed FlyIn clears the star status and, for the last star, makes the gift ready;
 * Tick and OnSkipClicked end a rest by making the gift active.
 */
#include "levels/stars/StarLevelGiftProgressView.h"

#include "ads/AdService.h"
#include "analytics/TrackingService.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/core/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/stars/StarLevelRules.h"
#include "services/audio/AudioRequests.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

namespace tween = engine::tween;
using engine::CanvasGroup;
using engine::Ease;
using engine::FromEuler;
using engine::Vec3;

namespace {

constexpr float GroupFadeSeconds = 0.3F;
constexpr float FlyPause = 0.2F;
constexpr float FlySeconds = 0.8F;
constexpr float FlyScaleSeconds = 0.6F;
constexpr float Punch = 0.2F;
constexpr float PunchSeconds = 0.3F;
constexpr float JumpSeconds = 0.8F;
constexpr float FallHeight = -1600;
constexpr float FallSeconds = 1;
constexpr float BadgePunch = 0.5F;
constexpr float EffectAt = 0.3F;
constexpr float WobbleDegrees = 10;
// The tilts of a wobble take 0.1 + 0.2 + 0.2 + 0.1 = 0.6 s, so with these pauses it repeats every
// 1.2 s or 1.4 s.
constexpr float StartWobblePause = 0.6F;
constexpr float ReadyWobblePause = 0.8F;

void Burst(engine::GameObject& effect) {
    effect.SetActive(true);
    if (auto* const particles = effect.GetComponent<engine::ParticleSystem>()) {
        particles->Play();
    }
}

} // namespace

void StarLevelGiftProgressView::Update() {
    // The game screen shows the bar once star levels are active; it begins with their state.
    const GameContext& game = _contexts.game;
    // Star levels can become active in mid-run, at a level start, so the test is repeated until
    // Begin has run once. Begin and JumpIn read the gift status without a check of their own.
    if (!_hasStarted && game.isStarLevelActivated() && game.hasStarLevelGiftStatus() &&
        game.hasStarAmount()) {
        Begin();
    }
}

void StarLevelGiftProgressView::Begin() {
    // The listeners come first because StartCountdown below may find the rest already over and set
    // the gift active at once; that change has to reach ShowGroups through them.
    _listener.Create(_contexts).AddAnyStarAmountListener(this);
    _listener->AddAnyStarStatusListener(this);
    _listener->AddAnyStarLevelGiftStatusListener(this);
    UpdateStarStatus();
    const StarLevelGiftStatus status = _contexts.game.starLevelGiftStatus().Value;
    ShowGroups(status, false);
    if (status == StarLevelGiftStatus::Cooldown) {
        StartCountdown();
    } else if (status == StarLevelGiftStatus::Ready) {
        _wobble.CompleteAndKill();
        WobbleGiftImage();
    }
    OpenGiftButton->AddClickListener({this, &StarLevelGiftProgressView::OnOpenClicked});
    SkipCdButton->AddClickListener({this, &StarLevelGiftProgressView::OnSkipClicked});
    _hasStarted = true;
}

void StarLevelGiftProgressView::OnEnable() {
    // A hidden bar's countdown begins again from the stored moment when the bar returns.
    const GameContext& game = _contexts.game;
    if (_hasStarted && game.hasStarLevelGiftStatus() &&
        game.starLevelGiftStatus().Value == StarLevelGiftStatus::Cooldown) {
        StartCountdown();
    }
}

void StarLevelGiftProgressView::OnDisable() {
    StopCountdown();
}

void StarLevelGiftProgressView::OnDestroy() {
    // The listener goes first: completing _collectAnim runs its end callback, which writes the
    // star and gift status, and this view must no longer answer. A star in flight is thereby still
    // settled.
    _listener.Destroy();
    OpenGiftButton->RemoveAllClickListeners();
    SkipCdButton->RemoveAllClickListeners();
    _jumpAnim.CompleteAndKill();
    _collectAnim.CompleteAndKill();
    for (engine::Tween& fade : _groupFades) {
        fade.CompleteAndKill();
    }
    StopCountdown();
}

void StarLevelGiftProgressView::UpdateStarStatus() {
    const GameContext& game = _contexts.game;
    if (!game.hasStarAmount() || !game.hasStarStatus()) {
        return;
    }
    const StarStatus status = game.starStatus().Value;
    const int needed = game.starAmount().MaxValue;
    // The count already includes a star that is yet to land, so it is left out here. With 2 of 3
    // and status Collecting, stars is 1: slot 0 is painted full and Stars[1] becomes the target.
    const int stars = game.starAmount().Value - (status != StarStatus::None ? 1 : 0);
    // The gift itself takes the last star, so the bar has needed - 1 slots: two for 3 stars, three
    // for 4.
    ThirdStarGroup->SetActive(needed == StarLevelRules::LongCycleStars);
    for (int k = 0; k < static_cast<int>(Stars.size()); ++k) {
        UiImage& star = *Stars[k];
        star.gameObject().SetActive(k < stars);
        star.rectTransform().SetAnchoredPosition({0, 0});
        star.transform().SetLocalScale(Vec3(1));
    }
    for (int k = 0; k < static_cast<int>(StarNodes.size()); ++k) {
        StarNodes[k]->SetColor(k < stars ? StarNodeActiveColor : engine::Color::White());
    }
    for (int k = 0; k < static_cast<int>(Connections.size()); ++k) {
        // Connection k is full once the stars of slots k and k + 1 have landed: with 2 stars, that
        // is connection 0.
        Connections[k]->Image->SetFillAmount(k < stars - 1 ? 1 : 0);
    }
    for (const engine::Ref<engine::GameObject>& effect : Particles) {
        effect->SetActive(false);
    }
    GiftStar->gameObject().SetActive(false);
    // With 3 needed, stars = 2 fails 2 < 2 and selects GiftStar. stars can be -1 when JumpIn has
    // emptied the count and the status is still ReadyToCollect.
    UiImage& target = stars < needed - 1 && stars >= 0 && stars < static_cast<int>(Stars.size())
                          ? *Stars[stars]
                          : *GiftStar;
    if (status == StarStatus::Collecting) {
        FlyIn(target, stars, needed);
    } else if (status == StarStatus::ReadyToCollect) {
        JumpIn(target, stars, needed);
    }
}

// StarFlyStartPos is measured in Parent, while the flight ends at 0,0 of the image's own parent;
// hence the move under Parent for placing, and back again.
void StarLevelGiftProgressView::PlaceAtStart(engine::RectTransform& image, Vec3 scale) {
    engine::Transform* const home = image.Parent();
    image.SetParent(&*Parent);
    image.SetAnchoredPosition(StarFlyStartPos);
    image.SetLocalScale(scale);
    engine::RebuildLayouts();
    image.SetParent(home);
}

void StarLevelGiftProgressView::FlyIn(UiImage& target, int stars, int needed) {
    target.gameObject().SetActive(true);
    PlaceAtStart(target.rectTransform(), StarFlyStartScale);
    _collectAnim.CompleteAndKill();
    // The star waits 0.2 s, then moves until 1.0 s while its scale settles by 0.8 s; colour and
    // sound follow the landing, and the punch lasts until 1.3 s.
    _collectAnim = tween::Sequence(this).AppendInterval(FlyPause);
    const float at = FlyPause;
    if (stars > 0 && static_cast<int>(Connections.size()) >= stars) {
        engine::Image& connection = *Connections[stars - 1]->Image;
        _collectAnim.Insert(at, tween::To(
                                    this, [&connection] { return connection.FillAmount(); },
                                    [&connection](float amount) { connection.SetFillAmount(amount); }, 1.0F,
                                    FlySeconds));
    }
    _collectAnim.Insert(at, tween::AnchoredMove(target.rectTransform(), {0, 0}, FlySeconds))
        .Insert(at, tween::Scale(target.transform(), 1, FlyScaleSeconds));
    if (stars < needed - 1 && stars < static_cast<int>(StarNodes.size())) {
        UiImage& node = *StarNodes[stars];
        _collectAnim.AppendCallback([this, &node] { node.SetColor(StarNodeActiveColor); });
    }
    _collectAnim
        .AppendCallback([this] { GameAudioContextExtenstion::CreateGameAudio(_contexts.audio, StarSfx); })
        .Append(tween::PunchScale(target.transform(), Vec3(Punch), PunchSeconds, 10, 1))
        .OnComplete([this, stars, needed] {
            GameContext& game = _contexts.game;
            // stars leaves out the one landing now: with 3 needed, stars = 2 means that this is
            // the third and the gift is full.
            if (stars >= needed - 1) {
                game.ReplaceStarLevelGiftStatus(StarLevelGiftStatus::Ready);
                Burst(*GiftParticle);
            }
            // Until this is None again, ReadyToCollectStarSystem counts no further star.
            game.ReplaceStarStatus(StarStatus::None);
        });
}

void StarLevelGiftProgressView::JumpIn(UiImage& target, int stars, int needed) {
    GameContext& game = _contexts.game;
    const bool collecting = game.starLevelGiftStatus().Value == StarLevelGiftStatus::Active;
    UiImage& image = collecting ? target : *FakeStar;
    engine::GameObject& effect =
        stars < needed - 1 && stars < static_cast<int>(Particles.size()) ? *Particles[stars] : *GiftParticle;
    image.gameObject().SetActive(true);
    // The star grows from nothing at the start point, where FlyIn later picks it up with the same
    // position and scale.
    PlaceAtStart(image.rectTransform(), Vec3(0));
    _jumpAnim.CompleteAndKill();
    _jumpAnim = tween::Sequence(this).Append(
        tween::Scale(image.transform(), StarFlyStartScale, JumpSeconds).WithEase(Ease::OutBounce));
    if (!collecting) {
        // The gift takes no star now: it falls away, and the count is emptied at once.
        _jumpAnim
            .Append(
                tween::AnchoredMoveY(image.rectTransform(), FallHeight, FallSeconds).WithEase(Ease::InQuad))
            .Join(tween::LocalRotate(image.transform(), FromEuler(Vec3(0, 0, 180)), FallSeconds)
                      .WithEase(Ease::InQuad))
            .Join(tween::PunchScale(*CdLabel->transform().Parent(), Vec3(BadgePunch), 0.8F, 10, 1))
            .OnComplete([&image] {
                // Turned upright again, or the next fall would begin upside down.
                image.transform().SetLocalRotation(engine::NoRotation);
                image.gameObject().SetActive(false);
            });
        // OnAnyStarAmount does nothing, so this change does not restart the fall. The status stays
        // ReadyToCollect until CollectStarSystem clears it at the next level start.
        game.ReplaceStarAmount(0, game.starAmount().MaxValue);
        return;
    }
    _jumpAnim.InsertCallback(EffectAt, [&effect] { Burst(effect); });
    // The new star is added back: the second of 3 is tracked as 2 and 3. A falling star has
    // returned above and is not tracked.
    TrackingService::Instance().TrackStarLevelGift(stars + 1, needed);
}

void StarLevelGiftProgressView::OnAnyStarLevelGiftStatus(GameEntity, StarLevelGiftStatus value) {
    ShowGroups(value, true);
    _wobble.CompleteAndKill();
    if (value != StarLevelGiftStatus::Ready) {
        // The glow that marked the gift filling belongs to a ready gift; a paid or skipped one loses it.
        GiftParticle->SetActive(false);
    }
    if (value != StarLevelGiftStatus::Cooldown) {
        // A countdown that outlived its rest, as after the skip, would later take a ready gift back.
        StopCountdown();
    }
    // The stars are redrawn at every change, so that a gift that starts to rest shows its stars spent.
    UpdateStarStatus();
    switch (value) {
    case StarLevelGiftStatus::Active:
        break;
    case StarLevelGiftStatus::Ready:
        Wobble(*ReadyGiftImage, ReadyWobblePause, -1);
        break;
    case StarLevelGiftStatus::Cooldown:
        StartCountdown();
        break;
    }
}

void StarLevelGiftProgressView::ShowGroups(StarLevelGiftStatus status, bool animate) {
    CanvasGroup* const groups[] = {&*GiftOnGroup, &*GiftReadyGroup, &*GiftCdGroup};
    // The number of the status picks the group, so this array and StarLevelGiftStatus have to keep
    // the same order.
    for (int k = 0; k < 3; ++k) {
        CanvasGroup& group = *groups[k];
        const bool isShown = static_cast<int>(status) == k;
        // Completing the old fade runs its end callback, so the group is settled before it gets a
        // new goal.
        _groupFades[k].CompleteAndKill();
        if (!animate) {
            group.gameObject().SetActive(isShown);
            group.SetAlpha(isShown ? 1 : 0);
            continue;
        }
        _groupFades[k] = tween::Fade(group, isShown ? 1.0F : 0.0F, GroupFadeSeconds)
                             .OnComplete([this, &group, isShown, k] {
                                 group.SetAlpha(isShown ? 1 : 0);
                                 group.gameObject().SetActive(isShown);
                                 // The burst marks a gift that has just become ready; Begin does
                                 // not animate, and so shows a ready gift without it.
                                 if (isShown && k == static_cast<int>(StarLevelGiftStatus::Ready)) {
                                     Burst(*GiftReadyParticle);
                                 }
                             });
    }
}

// Tilts to 10, -10, 10 and back to 0 degrees, then pauses. The loop count also picks the handle: a
// negative one, endless, uses _wobble and any other _timerWobble, so a shaken badge leaves the
// gift's wobble alone. Callers end the old tween first.
void StarLevelGiftProgressView::Wobble(engine::Transform& target, float pause, int loops) {
    const auto tilt = [&target](float degrees, float seconds) {
        return tween::LocalRotate(target, FromEuler(Vec3(0, 0, degrees)), seconds);
    };
    engine::Tween& wobble = loops < 0 ? _wobble : _timerWobble;
    wobble = tween::Sequence(this)
                 .Append(tilt(WobbleDegrees, 0.1F))
                 .Append(tilt(-WobbleDegrees, 0.2F))
                 .Append(tilt(WobbleDegrees, 0.2F))
                 .Append(tilt(0, 0.1F))
                 .AppendInterval(pause)
                 .WithLoops(loops);
}

void StarLevelGiftProgressView::WobbleGiftImage() {
    Wobble(*ReadyGiftImage, StartWobblePause, -1);
}

void StarLevelGiftProgressView::OnCooldownGiftClicked() {
    _timerWobble.CompleteAndKill();
    engine::Transform& badge = *CdLabel->transform().Parent();
    Wobble(badge, StartWobblePause, 2);
    _timerWobble.OnComplete([&badge] { tween::LocalRotate(badge, engine::NoRotation, 0.1F); });
}

// The parts are not padded: 5 minutes and 3 seconds give "5m:3s". From exactly one hour on, the
// seconds are dropped, giving "1h:0m".
std::string StarLevelGiftProgressView::CountdownText(engine::TimeSpan left) {
    if (left.TotalHours() < 1) {
        return fmt::format("{}m:{}s", left.Minutes(), left.Seconds());
    }
    return fmt::format("{}h:{}m", static_cast<int>(left.TotalHours()), left.Minutes());
}

void StarLevelGiftProgressView::StartCountdown() {
    StopCountdown();
    const engine::DateTime began = _contexts.game.starLevelCdStarTime().Value;
    // Without this first call the label would keep its old text for a second.
    Tick(began);
    _countdown =
        tween::Sequence(this).AppendInterval(1).AppendCallback([this, began] { Tick(began); }).WithLoops(-1);
}

void StarLevelGiftProgressView::Tick(engine::DateTime began) {
    const engine::TimeSpan rest = engine::TimeSpan::FromHours(StarLevelRules::CooldownHours);
    const engine::TimeSpan passed = engine::Clock::Now() - began;
    // Time is measured from the stored moment, not counted in ticks, so a rest goes on while the
    // bar is hidden. Begun at 12:00, it shows "50m:0s" at 13:10; at exactly 2 hours it is over.
    if (passed < rest) {
        CdLabel->SetText(CountdownText(rest - passed));
        return;
    }
    StopCountdown();
    _contexts.game.ReplaceStarLevelGiftStatus(StarLevelGiftStatus::Active);
}

void StarLevelGiftProgressView::OnSkipClicked(UiButtonBase&) {
    AdService::Instance().ShowRewardedVideo(
        "skip_chest_cooldown", {this, [this](bool watched) {
                                    if (!watched) {
                                        return;
                                    }
                                    GameContext& game = _contexts.game;
                                    // The start time is replaced as well as the status because
                                    // GiftAvailableNotificationSystem reacts to the time alone;
                                    // finding the gift no longer in cooldown, it only cancels the
                                    // planned reminder.
                                    game.ReplaceStarLevelCdStarTime(StarLevelRules::NoCooldown());
                                    game.ReplaceStarLevelGiftStatus(StarLevelGiftStatus::Active);
                                }});
}

void StarLevelGiftProgressView::OnOpenClicked(UiButtonBase&) {
    ViewGameContextExtension::CreateGamePopup(_contexts.game, "StarLevelGiftPopUp");
}

ENGINE_COMPONENT(StarLevelGiftProgressView);

} // namespace Tolvane
