/*
 * Draws what lies over an event level and follows the game state through listeners. The progress
 * bar, clock and level number rewrite themselves when the level type, index or timer changes. The
 * cancel button leaves for the normal level by way of an interstitial. The veil fades in, destroys
 * its own entity and uses that destruction to start its fade out.
 */
#include "puzzles/events/views/EventLevelsGameUiViews.h"

#include "ads/AdButtons.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "puzzles/events/EventLevelsTimes.h"
#include "services/localization/Localization.h"

namespace Tolvane {

namespace tween = engine::tween;
using engine::GameObject;
using engine::Ref;

ENGINE_COMPONENT(EventLevelsGameUiView);
ENGINE_COMPONENT(EventLevelsTimerView);
ENGINE_COMPONENT(CurrentEventLevelView);
ENGINE_COMPONENT(EventLevelsCancelButton);
ENGINE_COMPONENT(EventLevelsFadeView);

// --- Progress ---

EventLevelsGameUiView::EventLevelsGameUiView()
    : _splitterPool([this] { return Ref<GameObject>(SplitterPrefab->Instantiate(&*SplitterParent)); },
                    [](const Ref<GameObject>& splitter, bool IsTaken) { splitter->SetActive(IsTaken); }) {}

void EventLevelsGameUiView::Link(Contexts& contexts, GameEntity entity) {
    GameUiView::Link(contexts, entity);
    entity.AddAnyLevelTypeListener(this);
    entity.AddAnyCurrentLevelListener(this);
    // Ten levels need nine marks; without a count the result is held at 0. The loops below only
    // make up the difference, so linking again reuses the marks already there.
    const int wanted = std::max(Count() - 1, 0);
    while (std::ssize(_splitters) > wanted) {
        _splitterPool.Push(_splitters.back());
        _splitters.pop_back();
    }
    while (std::ssize(_splitters) < wanted) {
        _splitters.push_back(_splitterPool.Get());
    }
    // Each mark stands where one level ends and the next begins.
    for (int mark = 0; mark < wanted; ++mark) {
        // With four levels the marks stand at 0.25, 0.5 and 0.75 of the width. Equal left and
        // right anchors pin a mark to that point, while 0 to 1 stretches it over the full height.
        const float share = static_cast<float>(mark + 1) / static_cast<float>(Count());
        _splitters[mark]->rectTransform().SetAnchors({share, 0}, {share, 1});
    }
    // The listeners report later changes, so the present state is drawn here once.
    UpdateBar();
    UpdateVisible();
}

bool EventLevelsGameUiView::IsVisible() const {
    return GameUiView::IsVisible() && IsLevelType(_contexts.game, LevelTypes::Event);
}

int EventLevelsGameUiView::Count() const {
    return _contexts.game.hasEventLevelsCount() ? _contexts.game.eventLevelsCount().Value : 0;
}

void EventLevelsGameUiView::UpdateBar() {
    // Guards the division. The level in play counts as filled: index 2 of 10 fills 0.3, up to the
    // third mark.
    if (Count() > 0) {
        ProgressBar->SetFillAmount(static_cast<float>(LevelService::CurrentLevel() + 1) /
                                   static_cast<float>(Count()));
    }
}

// --- Time ---

void EventLevelsTimerView::Link(Contexts& contexts, GameEntity entity) {
    GameUiView::Link(contexts, entity);
    entity.AddAnyEventLevelsTimerListener(this);
}

void EventLevelsTimerView::OnAnyEventLevelsTimer(GameEntity, float value) {
    RemainingTimeLabel->SetText(FormatEventLevelsTime(value));
}

// --- The level's number ---

void CurrentEventLevelView::OnAnyCurrentLevel(GameEntity, int value) {
    const GameContext& game = Contexts::sharedInstance().game;
    const int total = game.hasEventLevelsCount() ? game.eventLevelsCount().Value : 0;
    // Widened before the addition, so that the largest int cannot overflow.
    _levelText->SetText(Contexts::sharedInstance().app.localization().value->EventLevelsGameUiEventLevel(
        std::to_string(std::int64_t{value} + 1), std::to_string(total)));
}

// Writes the number for a level that was set before the listener was created in Awake, since no
// call comes for that one.
void CurrentEventLevelView::OnEnable() {
    if (const GameContext& game = Contexts::sharedInstance().game; game.hasCurrentLevel()) {
        OnAnyCurrentLevel(game.currentLevelEntity(), game.currentLevel().Value);
    }
}

// --- The way out ---

void EventLevelsCancelButton::OnEnable() {
    Button->AddClickListener({this, &EventLevelsCancelButton::Cancel});
}

// Mirrors OnEnable with the same target and method; otherwise enabling the button again would add
// a second listener.
void EventLevelsCancelButton::OnDisable() {
    Button->RemoveClickListener({this, &EventLevelsCancelButton::Cancel});
}

void EventLevelsCancelButton::Cancel(UiButtonBase& button) {
    AdServiceUiButtonExtension::ShowInterstitial(button, "event_levels_cancel",
                                                 {this, [] { LevelService::StartCurrentLevel(); }});
}

// --- The veil ---

void EventLevelsFadeView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    Image->SetColor(Image->GetColor().WithAlpha(0));
    // Unscaled time lets the veil come up even while the game's time is stopped. Destroying the
    // entity at full cover leads on to OnDestroyed.
    tween::Fade(*Image, 1, FadeSeconds).Unscaled().OnComplete([this] { DestroyLinkedEntity(); });
}

void EventLevelsFadeView::OnDestroyed(GameEntity entity) {
    // Instead of going at once, it lifts once the next level stands behind it.
    const bool isPooled = entity.isPooled();
    tween::Sequence(this)
        .AppendInterval(HoldSeconds)
        .Append(tween::Fade(*Image, 0, FadeSeconds))
        .AppendCallback([this, isPooled] { Cleanup(isPooled); })
        .Unscaled();
}

} // namespace Tolvane
