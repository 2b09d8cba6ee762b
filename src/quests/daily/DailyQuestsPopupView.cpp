// The daily quest screen: the day's tasks, the star bar with its three chests, and the time to new tasks.
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tweens.h"
#include "model/config/DailyQuestsConfig.h"
#include "quests/daily/Bounce.h"
#include "quests/daily/DailyQuestElement.h"
#include "quests/daily/DailyQuestService.h"
#include "services/localization/Localization.h"
#include "ui/modals/ModalUiScreen.h"
#include "ui/views/ListenerEntity.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

#include <algorithm>
#include <array>

namespace Tolvane {

using engine::Ref;

/// The star count that opens each chest, and the bar's share at which its chest is shown reached.
struct DailyChest {
    int Threshold;
    float Share;
};
// The shares are the thresholds over `FullStars`, 15 / 50 and 30 / 50. The last is 0.99 because
// `OnBarStep` tests for strictly more, and a full bar ends at 1.
inline constexpr std::array<DailyChest, 3> DailyChests{{{15, 0.3F}, {30, 0.6F}, {50, 0.99F}}};
// Both the full length of the bar and the last chest's threshold, so the two have to move
// together.
inline constexpr int FullStars = 50;

/// A task and its place among today's tasks, for showing them in another order.
struct DailyTaskWrapper {
    DailyTask Task;
    // The place in the stored list, which `SetupQuests` hands to the element in spite of the
    // sorting.
    int Index = 0;
};

// The star bar is updated in two ways. `SetupGoals` sets bar, pictures and buttons straight from
// the state; `OnAnyDailyQuestState` runs the bar from the old count to the new one and ends in
// `SetupGoals`. `_stars` remembers the count last set or aimed for, which is where the next run
// starts.
class DailyQuestsPopupView final : public ModalUiScreen,
                                   public IModalDelegate,
                                   public IAnyDailyQuestStateListener,
                                   public IAnyDailyQuestReloadListener {
public:
    void Start() override;
    void Update() override;
    void OnDestroyed(GameEntity entity) override;
    void AddListeners() override;
    void RemoveListeners() override;

    void OnAnyDailyQuestState(GameEntity entity, int stars, bool collected1, bool collected2,
                              bool collected3) override;
    // `UpdateQuestsWhenDayEndsSystem` raises this after rolling, so both calls read the new day's
    // tasks and state.
    void OnAnyDailyQuestReload(GameEntity /*entity*/) override {
        SetupQuests();
        SetupGoals();
    }

    Ref<engine::Slider> ProgressBar;
    engine::Curve LoadCurve;
    Ref<engine::Transform> ElementParent;
    engine::Asset<engine::Template> ElementPrefab;
    Ref<UiLabel> Timer;
    Ref<engine::Image> Goal1;
    Ref<engine::Image> Goal2;
    Ref<engine::Image> Goal3;
    engine::Asset<engine::Sprite> Goal1Complete;
    engine::Asset<engine::Sprite> Goal2Complete;
    engine::Asset<engine::Sprite> Goal3Complete;
    Ref<engine::Transform> Gift1;
    Ref<engine::Transform> Gift2;
    Ref<engine::Transform> Gift3;
    Ref<UiButtonBase> Button1;
    Ref<UiButtonBase> Button2;
    Ref<UiButtonBase> Button3;
    Ref<engine::CanvasGroup> StarText1;
    Ref<engine::CanvasGroup> StarText2;
    Ref<engine::CanvasGroup> StarText3;
    /// The stars so far, of the most that a day gives.
    Ref<UiLabel> StarCount;

    ENGINE_FIELDS_AFTER(ModalUiScreen, ProgressBar, LoadCurve, ElementParent, ElementPrefab, Timer, Goal1,
                        Goal2, Goal3, Goal1Complete, Goal2Complete, Goal3Complete, Gift1, Gift2, Gift3,
                        Button1, Button2, Button3, StarText1, StarText2, StarText3, StarCount)

private:
    // One chest's parts, gathered so that the three can be handled by index. All of them are
    // references to the view's members: a `Chest` is made on demand, must not outlive the view,
    // and assigning to `Hop` changes the view's own tween.
    struct Chest {
        const Ref<engine::Image>& Goal;
        const engine::Asset<engine::Sprite>& Complete;
        const Ref<engine::Transform>& Gift;
        const Ref<UiButtonBase>& Button;
        const Ref<engine::CanvasGroup>& Hint;
        engine::Tween& Hop;
    };

    static constexpr float HintFadeSeconds = 0.5F;
    static constexpr float HintSeconds = 1;
    static constexpr float PunchSeconds = 0.5F;
    static constexpr float PunchScale = 0.2F;
    static constexpr float PunchPictureSeconds = 0.15F;

    Chest ChestAt(int index);
    static bool IsCollected(const DailyQuestStateComponent& state, int index);
    void SetupQuests();
    void SetupGoals();
    void OnButton(int index);
    void OnButton1() { OnButton(0); }
    void OnButton2() { OnButton(1); }
    void OnButton3() { OnButton(2); }
    void OnBarStep(float value);

    engine::Tween _seq1;
    engine::Tween _seq2;
    engine::Tween _seq3;
    engine::Tween _seq;
    engine::Tween _startTweener;
    int _stars = 0;
    // How many chests the running bar has already gone by.
    int _passed = 0;
    std::vector<engine::GameObject*> _elements;
    ListenerEntity<GameEntity> _listener;
};

ENGINE_COMPONENT(DailyQuestsPopupView);

// Any index other than 0 and 1 gives the third chest.
DailyQuestsPopupView::Chest DailyQuestsPopupView::ChestAt(int index) {
    switch (index) {
    case 0:
        return {Goal1, Goal1Complete, Gift1, Button1, StarText1, _seq1};
    case 1:
        return {Goal2, Goal2Complete, Gift2, Button2, StarText2, _seq2};
    default:
        return {Goal3, Goal3Complete, Gift3, Button3, StarText3, _seq3};
    }
}

bool DailyQuestsPopupView::IsCollected(const DailyQuestStateComponent& state, int index) {
    // The index is not checked and must be 0 to 2.
    return std::array{state.Collected1, state.Collected2, state.Collected3}[index];
}

void DailyQuestsPopupView::Start() {
    _listener.Create(_contexts).AddAnyDailyQuestStateListener(this);
    _listener->AddAnyDailyQuestReloadListener(this);
    const Localization& texts = *_contexts.app.localization().value;
    for (int index = 0; index < 3; ++index) {
        const Ref<engine::CanvasGroup>& hint = ChestAt(index).Hint;
        // Hints start out invisible and appear only when `OnButton` fades them in.
        hint->SetAlpha(0);
        hint->gameObject().GetComponentInChildren<UiLabel>()->SetText(
            texts.DailyQuestsChestHint(std::to_string(DailyChests[index].Threshold)));
    }
    SetupQuests();
    SetupGoals();
}

void DailyQuestsPopupView::Update() {
    const engine::DateTime now = engine::Clock::Now();
    // The time left until the next local midnight, the same local date that the day check uses. At
    // 21:45:30 this shows 02:14:30. At midnight sharp a whole day is left, and counting `Days` as
    // 24 hours shows 24:00:00 instead of 00:00:00.
    const engine::TimeSpan left = now.Date().AddDays(1) - now;
    const Localization& texts = *_contexts.app.localization().value;
    Timer->SetText(texts.DailyQuestsNewQuestsIn(
        fmt::format("{:02}:{:02}:{:02}", left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds())));
}

void DailyQuestsPopupView::SetupQuests() {
    // The list is rebuilt from nothing each time, so the old elements have to go first or the
    // tasks would appear twice.
    for (engine::GameObject* element : _elements) {
        element->Destroy();
    }
    _elements.clear();
    const QuestVersion* version = DailyQuestService::Version(_contexts.config.dailyQuests());
    const std::vector<DailyTask>& tasks = _contexts.game.todaysDailyQuests().Value;
    // Finished tasks waiting for collection come first, then unfinished ones, then collected ones.
    // A task missing from the catalogue ranks as unfinished until it is collected.
    const auto rank = [version](const DailyTask& task) {
        const Quest* quest = version ? DailyQuestService::FindQuest(*version, task.Key) : nullptr;
        if (task.Collected) {
            return 2;
        }
        return quest && task.Progress >= quest->Target ? 0 : 1;
    };
    std::vector<DailyTaskWrapper> order;
    for (int index = 0; index < static_cast<int>(tasks.size()); ++index) {
        order.push_back({tasks[index], index});
    }
    // The stable sort keeps the day's order within a rank: ranks 1, 2, 0, 1 show the tasks at
    // places 2, 0, 3, 1.
    std::ranges::stable_sort(order, {}, [&](const DailyTaskWrapper& wrapper) { return rank(wrapper.Task); });
    for (const DailyTaskWrapper& wrapper : order) {
        auto& element = ElementPrefab->Instantiate<DailyQuestElement>(ElementParent.Get());
        element.Setup(wrapper.Task, wrapper.Index);
        _elements.push_back(&element.gameObject());
    }
}

void DailyQuestsPopupView::SetupGoals() {
    const DailyQuestStateComponent& state = _contexts.game.dailyQuestState();
    _stars = state.Stars;
    StarCount->SetText(fmt::format("{}/{}", state.Stars, FullStars));
    ProgressBar->SetValue(LoadCurve.Evaluate(static_cast<float>(state.Stars) / FullStars));
    // Stops at the first chest not reached, which relies on ascending thresholds. With 32 stars
    // the first two are set up and the third is left as it is.
    for (int index = 0; index < 3 && DailyChests[index].Threshold <= state.Stars; ++index) {
        const Chest chest = ChestAt(index);
        const bool collected = IsCollected(state, index);
        // A reached chest can be pressed until it has been opened.
        chest.Button->IsInteractable = !collected;
        chest.Goal->SetSprite(chest.Complete);
        // Ends the previous hop before another starts, since this method runs again after each
        // change and two hops would move the same gift.
        chest.Hop.CompleteAndKill();
        if (!collected) {
            chest.Hop = Bounce(*this, chest.Gift);
        }
    }
}

void DailyQuestsPopupView::OnButton(int index) {
    // A copy, because the component is replaced below while these values are still needed.
    const DailyQuestStateComponent state = _contexts.game.dailyQuestState();
    const int threshold = DailyChests[index].Threshold;
    const bool reached = state.Stars >= threshold;
    // A chest already opened today opens no second time.
    if (reached && !IsCollected(state, index)) {
        std::array collected{state.Collected1, state.Collected2, state.Collected3};
        collected[index] = true;
        // Marked as opened before the loot is raised, so a second press already finds it
        // collected.
        _contexts.game.ReplaceDailyQuestState(state.Stars, collected[0], collected[1], collected[2]);
        SetupGoals();
        // `DailyQuestLootPopupSystem` reacts to this by opening the loot popup, which reads the
        // index to know its chest.
        _contexts.game.ReplaceDailyQuestLoot(index);
    }
    // The first two chests show their star count on any press that gets here, the third only while
    // it is not yet reached.
    if (index < 2 || !reached) {
        const Ref<engine::CanvasGroup>& hint = ChestAt(index).Hint;
        // The three hints share one tween. Completing it takes the previous hint to alpha 0 before
        // the next appears; a plain kill could leave it half visible.
        _seq.CompleteAndKill();
        _seq = engine::tween::Sequence(*this)
                   .Append(engine::tween::Fade(*hint, 1, HintFadeSeconds))
                   .AppendInterval(HintSeconds)
                   .Append(engine::tween::Fade(*hint, 0, HintFadeSeconds))
                   .Play();
    }
}

void DailyQuestsPopupView::OnAnyDailyQuestState(GameEntity /*entity*/, int stars, bool /*collected1*/,
                                                bool /*collected2*/, bool /*collected3*/) {
    const int old = _stars;
    // Counted from the old stars, so that chests reached earlier do not punch again during this
    // run.
    _passed = static_cast<int>(std::ranges::count_if(
        DailyChests, [old](const DailyChest& chest) { return old >= chest.Threshold; }));
    // Stops the earlier run where it is. The new run starts from the count that the earlier one
    // was heading for, and calls `SetupGoals` in its place.
    _startTweener.Kill();
    _stars = stars;
    // Fewer stars, as on a new day, go straight to the new value.
    const float seconds = std::max(0.0F, 2.0F * static_cast<float>(stars - old) / FullStars);
    // A full bar takes 2 seconds and shorter gains take their share: from 10 to 20 stars is 2 * 10
    // / 50 = 0.4 seconds. Opening a chest leaves the stars unchanged, so the run has no length.
    _startTweener = engine::tween::Value(*this, static_cast<float>(old) / FullStars,
                                         static_cast<float>(stars) / FullStars, seconds,
                                         [this](float value) { OnBarStep(value); })
                        .OnComplete([this] { SetupGoals(); })
                        .Play();
}

void DailyQuestsPopupView::OnBarStep(float value) {
    ProgressBar->SetValue(LoadCurve.Evaluate(value));
    // One step may cross several chests: from 0.2 to 0.65 it handles the first and the second. A
    // bar that stops exactly on a share does not punch; that chest gets its picture from
    // `SetupGoals` when the run ends.
    for (int index = _passed; index < 3 && value > DailyChests[index].Share; index = _passed) {
        // Raised before anything is played, so each chest punches once per run and the loop moves
        // on.
        ++_passed;
        const Chest chest = ChestAt(index);
        engine::tween::PunchScale(chest.Goal, engine::Vec3(PunchScale), PunchSeconds, 10, 1).Play();
        // The picture changes 0.15 seconds into the half-second punch, so the swap is covered by
        // the movement. The captures bind to the view's own members through the references in
        // `chest`, not to the local itself, which is gone by then.
        engine::tween::DelayedCall(
            *this, PunchPictureSeconds,
            [&chest = chest.Goal, &sprite = chest.Complete] { chest->SetSprite(sprite); });
    }
}

void DailyQuestsPopupView::AddListeners() {
    // Each button has its own method because the listener passes no chest index.
    Button1->AddClickListener({this, &DailyQuestsPopupView::OnButton1});
    Button2->AddClickListener({this, &DailyQuestsPopupView::OnButton2});
    Button3->AddClickListener({this, &DailyQuestsPopupView::OnButton3});
}

void DailyQuestsPopupView::RemoveListeners() {
    for (int index = 0; index < 3; ++index) {
        ChestAt(index).Button->RemoveAllClickListeners();
    }
}

void DailyQuestsPopupView::OnDestroyed(GameEntity entity) {
    ModalUiScreen::OnDestroyed(entity);
    // The bar's callbacks use `this`, and the hops and hints move parts of this view, so none may
    // go on after it.
    for (engine::Tween* tween : {&_seq1, &_seq2, &_seq3, &_seq, &_startTweener}) {
        tween->Kill();
    }
    _listener.Destroy();
}

} // namespace Tolvane
