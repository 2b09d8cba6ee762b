/*
 * Leads the player into the event: menu buttons open the event's screen, and the screen shows the
 * times to beat, the chests and either a start button or a countdown. Both views hand their own
 * `_countdown` tween to the free CountDown function, which rearms itself through it and calls back
 * once the moment has come, so that the view can switch its state. Each view must kill its tweens
 * before its widgets go, since the pending calls hold references to them. Starting a run only adds
 * a request entity to the game context and closes the screens.
 */
#include "puzzles/events/views/EventLevelsStartViews.h"

#include "analytics/TrackingService.h"
#include "app/time/TimeService.h"
#include "engine/core/Numbers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "model/config/EventLevelsConfig.h"
#include "puzzles/events/EventLevelsTimes.h"
#include "services/localization/Localization.h"
#include "ui/modals/ModalService.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

namespace tween = engine::tween;

ENGINE_COMPONENT(EventLevelButtonView);
ENGINE_COMPONENT(StartEventLevelsButton);
ENGINE_COMPONENT(EventLevelScreen);

namespace {

constexpr char Screen[] = "EventLevels Screen";
constexpr float TickSeconds = 1;
constexpr float HopHeight = 20;
constexpr float HopSeconds = 0.3F;
constexpr float RestSeconds = 1;

// Gives null when the context holds no event config, which UpdateStatus takes as a reason to hide
// both buttons. The caller does not own the pointer.
const IEventLevelsConfig* Config() {
    const ConfigContext& config = Contexts::sharedInstance().config;
    return config.hasEventLevelsConfig() ? config.eventLevelsConfig().value.get() : nullptr;
}

} // namespace

// The delayed call keeps `routine` and `label` by reference, so both must outlive it. The views
// pass a field as `routine` and kill it when they are disabled or destroyed.
void CountDown(engine::Owner owner, engine::Tween& routine, engine::DateTime to, BaseLabel& label,
               EventCountdown::DaysAndHours daysAndHours, EventCountdown::Clock clock,
               const std::function<void()>& onReached) {
    // A moment already past calls back at once, within the caller's own call, and leaves the label
    // as it was.
    if (TimeService::Instance().Now() >= to) {
        onReached();
        return;
    }
    const EventCountdown left(to);
    label.SetText(left.Text(daysAndHours, clock));
    // Without ticking the text is written once and nothing is scheduled, so `onReached` will not
    // follow from this call.
    if (left.IsTicking()) {
        routine = tween::DelayedCall(owner, TickSeconds, [=, &routine, &label] {
            CountDown(owner, routine, to, label, daysAndHours, clock, onReached);
        });
    }
}

void OpenEventLevelsScreen() {
    ViewGameContextExtension::CreateAppScreen(Contexts::sharedInstance().game, Screen, false);
}

engine::Tween BounceChest(engine::Owner owner, engine::RectTransform& chest) {
    // The resting height is read once, before anything moves, and both hops end on it, so the
    // chest does not drift however often the loop repeats.
    const float rest = chest.AnchoredPosition().y;
    const auto hop = [&chest, rest](const engine::Tween& sequence) {
        sequence
            .Append(tween::AnchoredMoveY(chest, rest + HopHeight, HopSeconds).WithEase(engine::Ease::OutQuad))
            .Append(tween::AnchoredMoveY(chest, rest, HopSeconds).WithEase(engine::Ease::InQuad));
    };
    const engine::Tween bounce = tween::Sequence(owner);
    hop(bounce);
    hop(bounce);
    // One round takes four moves of 0.3 seconds and a rest of 1, so 2.2 seconds. It has no end of
    // its own, so the caller has to keep the tween and kill it.
    return bounce.AppendInterval(RestSeconds).WithLoops(-1);
}

// --- The buttons ---

void EventLevelButtonView::Start() {
    Button->AddClickListener({this, [] { OpenEventLevelsScreen(); }});
}

void StartEventLevelsButton::OnEnable() {
    for (const engine::Ref<UiButtonBase>& button : {ActiveButton, InactiveButton}) {
        button->AddClickListener({this, [] { OpenEventLevelsScreen(); }});
    }
    // UpdateStatus starts no countdown while the object is inactive, so what changed in the
    // meantime is caught up with here.
    UpdateStatus();
}

void StartEventLevelsButton::OnDisable() {
    ActiveButton->RemoveAllClickListeners();
    InactiveButton->RemoveAllClickListeners();
    _countdown.Kill();
}

void StartEventLevelsButton::UpdateStatus() {
    const IEventLevelsConfig* config = Config();
    const GameContext& game = Contexts::sharedInstance().game;
    const bool hasLevels = game.hasEventLevelsCount() && game.eventLevelsCount().Value > 0;
    // Compares the level after the completed ones: with a minimum of 10, 8 completed levels give 9
    // and hide the buttons, while 9 give 10 and let them show. The saturating sum keeps the
    // largest count from wrapping round to a negative level.
    if (config == nullptr || !hasLevels ||
        engine::SaturatingAdd(LevelService::CompletedLevels(), 1) < config->MinLevelForEventLevels()) {
        ActiveButton->gameObject().SetActive(false);
        InactiveButton->gameObject().SetActive(false);
        return;
    }
    if (!gameObject().ActiveInHierarchy()) {
        return;
    }
    // The old countdown has to stop before the field takes a new one, or two chains of calls would
    // write the labels.
    _countdown.Kill();
    const bool isBefore = IsEventBeforeStart();
    const bool isOpen = IsEventOpen();
    // Once the event is over both flags are false, so both buttons go and no countdown starts.
    ActiveButton->gameObject().SetActive(isOpen);
    InactiveButton->gameObject().SetActive(isBefore);
    if (isBefore) {
        CountDownToStart();
    } else if (isOpen) {
        CountDownToEnd();
    }
}

void StartEventLevelsButton::CountDownToStart() {
    // At the start UpdateStatus runs again, swaps this button for the active one and begins the
    // count to the end.
    CountDown(this, _countdown, LevelService::GetEventStartTime(), *InActiveCountDownLabel,
              &Localization::EventLevelsGameUiStartTimerDaysAndHours,
              &Localization::EventLevelsGameUiStartTimerHHMMSS, [this] { UpdateStatus(); });
}

void StartEventLevelsButton::CountDownToEnd() {
    CountDown(this, _countdown, LevelService::GetEventEndTime(), *ActiveCountDownLabel,
              &Localization::EventLevelsGameUiEndTimerDaysAndHours,
              &Localization::EventLevelsGameUiEndTimerHHMMSS, [this] { UpdateStatus(); });
}

// --- The screen ---

void EventLevelScreen::Link(Contexts& contexts, GameEntity entity) {
    ModalUiScreen::Link(contexts, entity);
    const IEventLevelsConfig& config = *contexts.config.eventLevelsConfig().value;
    BronzeTime->SetText(FormatEventLevelsTime(config.BronzeRequiredTimesInSeconds()));
    SilverTime->SetText(FormatEventLevelsTime(config.SilverRequiredTimesInSeconds()));
    GoldTime->SetText(FormatEventLevelsTime(config.GoldRequiredTimesInSeconds()));
    Subtitle->SetText(contexts.app.localization().value->EventLevelsGameUiSubtitle());
    // The index is the rank, shared by the chests, the reward entities and the open sprites, so
    // the three must keep the same order. A claimed chest is shown open and stands still.
    for (int rank = 0; rank < std::ssize(Chests); ++rank) {
        if (contexts.game.GetEntityWithEventLevelsReward(rank).isEventLevelsRewardClaimed()) {
            Chests[rank]->SetSprite(OpenChestSprites.at(rank));
        } else {
            _bounces.push_back(BounceChest(this, Chests[rank]->rectTransform()));
        }
    }
    // After the event's end neither branch runs, and the button and the timer keep the state they
    // were loaded with.
    if (IsEventOpen()) {
        ShowStart(true);
    } else if (IsEventBeforeStart()) {
        ShowStart(false);
        CountDown();
    }
}

void EventLevelScreen::OnDestroyed(GameEntity entity) {
    // The tweens refer to this screen's label and chests, so they are killed before the base class
    // takes the screen down.
    _countdown.Kill();
    for (const engine::Tween& bounce : _bounces) {
        bounce.Kill();
    }
    _bounces.clear();
    ModalUiScreen::OnDestroyed(entity);
}

void EventLevelScreen::AddListeners() {
    Button->AddClickListener({this, &EventLevelScreen::StartRun});
}

void EventLevelScreen::RemoveListeners() {
    Button->RemoveAllClickListeners();
}

void EventLevelScreen::ShowStart(bool isOpen) {
    Button->gameObject().SetActive(isOpen);
    Timer->SetActive(!isOpen);
}

// The member's name hides the free function, hence the qualified call. When the start comes, the
// open screen swaps its timer for the start button.
void EventLevelScreen::CountDown() {
    ::Tolvane::CountDown(this, _countdown, LevelService::GetEventStartTime(), *TimerLable,
                         &Localization::EventLevelsGameUiTimerDaysAndHours,
                         &Localization::EventLevelsGameUiTimerHHMMSS, [this] { ShowStart(true); });
}

void EventLevelScreen::StartRun() {
    _contexts.game.CreateEntity().AddStartEventLevels(0);
    ModalService::Instance().CloseAllScreens();
    TrackingService::Instance().TrackEventLevelStart();
    // Comes last, because it gives up the entity that this screen is linked to.
    DestroyLinkedEntity();
}

} // namespace Tolvane
