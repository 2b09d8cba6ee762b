// The way into the event levels: the buttons that open the event's screen, and the screen with its ranks and
// its start button.
#pragma once

#include "engine/tween/Tween.h"
#include "puzzles/events/EventLevelsTimes.h"
#include "ui/modals/ModalUiScreen.h"
#include "ui/views/ListenerEntity.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Images.h"
#include "ui/widgets/Labels.h"

#include <functional>
#include <vector>

namespace Tolvane {

/// Opens the event's screen.
void OpenEventLevelsScreen();

/// Writes the time left until `to` into `label` with one pair of keys, and again every second while it shows
/// the clock, through `routine`; once `to` has come it calls `onReached` instead.
void CountDown(engine::Owner owner, engine::Tween& routine, engine::DateTime to, BaseLabel& label,
               EventCountdown::DaysAndHours daysAndHours, EventCountdown::Clock clock,
               const std::function<void()>& onReached);

/// A chest still to be won hops twice and rests, over and over, from where it stands.
engine::Tween BounceChest(engine::Owner owner, engine::RectTransform& chest);

/// One button that opens the event's screen.
class EventLevelButtonView : public engine::Component {
public:
    engine::Ref<UiButtonBase> Button;

    ENGINE_FIELDS_AFTER(Component, Button)

private:
    void Start() override;
};

/// Once the player has come far enough, counts down to the event's start on one button, and to its end on
/// the other while it is open; either opens the event's screen. Without an event, or without event levels,
/// both stay hidden.
class StartEventLevelsButton : public engine::Component,
                               public IAnyCompletedLevelsListener,
                               public IAnyCurrentLevelListener {
public:
    void OnAnyCompletedLevels(GameEntity, int) override { UpdateStatus(); }
    /// The menu is made before the event's record is loaded, so every level start looks again.
    void OnAnyCurrentLevel(GameEntity, int) override { UpdateStatus(); }
    /// The badge is nobody's to light.
    void UpdateNotification() {}

    engine::Ref<UiButtonBase> ActiveButton;
    engine::Ref<BaseLabel> ActiveCountDownLabel;
    engine::Ref<UiButtonBase> InactiveButton;
    engine::Ref<BaseLabel> InActiveCountDownLabel;
    engine::Ref<engine::GameObject> Notification;

    ENGINE_FIELDS_AFTER(Component, ActiveButton, ActiveCountDownLabel, InactiveButton, InActiveCountDownLabel,
                        Notification)

private:
    void Awake() override {
        _gameListener.Create().AddAnyCompletedLevelsListener(this);
        _gameListener->AddAnyCurrentLevelListener(this);
    }
    void OnDestroy() override { _gameListener.Destroy(); }
    void OnEnable() override;
    void OnDisable() override;

    void UpdateStatus();
    void CountDownToStart();
    void CountDownToEnd();

    ListenerEntity<GameEntity> _gameListener;
    engine::Tween _countdown;
};

/// The three times to beat with their chests, and the start button while the event is open, or the time
/// until it opens.
class EventLevelScreen : public ModalUiScreen, public IModalDelegate {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void AddListeners() override;
    void RemoveListeners() override;

    engine::Ref<BaseLabel> BronzeTime;
    engine::Ref<BaseLabel> SilverTime;
    engine::Ref<BaseLabel> GoldTime;
    engine::Ref<BaseLabel> Subtitle;
    engine::Ref<UiButton> Button;
    /// By rank: gold, silver, bronze.
    std::vector<engine::Ref<UiImage>> Chests;
    std::vector<engine::Asset<engine::Sprite>> OpenChestSprites;
    engine::Ref<engine::GameObject> Timer;
    engine::Ref<BaseLabel> TimerLable;

    ENGINE_FIELDS_AFTER(ModalUiScreen, BronzeTime, SilverTime, GoldTime, Subtitle, Button, Chests,
                        OpenChestSprites, Timer, TimerLable)

private:
    void ShowStart(bool isOpen);
    void CountDown();
    void StartRun();

    std::vector<engine::Tween> _bounces;
    engine::Tween _countdown;
};

} // namespace Tolvane
