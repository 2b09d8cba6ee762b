// The reminder's three steps: each darkens the screen but for one control, points at it, and does its part.
#include "idle/reminder/IdleReminderTutorialPopups.h"

#include "analytics/TrackingService.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Layout.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routines.h"
#include "engine/tween/Tweens.h"
#include "idle/reminder/IdleReminderInput.h"
#include "idle/reminder/InfoPopupView.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/IdleConfig.h"

#include <limits>

namespace Tolvane {

namespace tween = engine::tween;

namespace {

// Runs the idle reminder as a chain of modal popups that share one base. Showing a step starts the
// mask's fade and a delayed bubble, while a separate coroutine begun in Start moves the popup over
// its anchor, so placing and fading run side by side. A tap goes to the step's own handler, which
// claims the step through TakeStep, changes the game context and destroys the popup's entity. The
// shared flag _isVisible decides whether a tap counts: Show sets it, and the claim or OnDestroyed
// clears it.
constexpr float MaskAlpha = 0.5F;
constexpr float MaskFadeSeconds = 1;
/// Canvas units between the bubble and the screen's side.
constexpr float BubbleMargin = 24;

} // namespace

void IdleReminderTutorialPopup::Link(Contexts& contexts, GameEntity entity) {
    ModalUiPopup::Link(contexts, entity);
    entity.isGameUiIgnoreModal(true);
}

void IdleReminderTutorialPopup::Show(Completion onComplete) {
    ModalUiPopup::Show(std::move(onComplete));
    InteractableImage->Image->SetRaycastTarget(true);
    // Arms TakeStep; until this point the flag is false and a tap is ignored.
    _isVisible = true;
    // The mask is the hole and the bands around it, which darken as one.
    const std::vector<UiImage*> mask = CutoutMaskUI->gameObject().GetComponentsInChildren<UiImage>(true);
    // Each band takes the hole's tint at alpha 0, so the fade below has to change alpha alone.
    for (UiImage* part : mask) {
        part->SetColor(InteractableImage->GetColor().WithAlpha(0));
    }
    DescLabel->SetLocalizeTextKey(DescriptionKey(_contexts.config.idle().UseChestSystem()));
    const Timing timing = StepTiming();
    _fadeSequence.Kill();
    // The lambda keeps its own copy of the vector, but the images in it are raw pointers, so this
    // fade must not outlive them; OnDestroyed kills it. With the base timing the mask darkens from
    // 0 s to 1 s and the bubble comes at 1 s; step 3 shifts both by a second to leave its panel
    // time to arrive.
    _fadeSequence = tween::Sequence(this).Insert(
        timing.FadeStart, tween::Value(this, 0.0F, MaskAlpha, MaskFadeSeconds, [mask](float alpha) {
            for (UiImage* part : mask) {
                part->SetAlpha(alpha);
            }
        }));
    _infoSequence.Kill();
    // The bubble stays for as long as the step does.
    _infoSequence = tween::Sequence(this).InsertCallback(timing.InfoStart, [this] {
        // The largest float lies above the bubble's EndlessSeconds limit, so no fade-out is ever
        // scheduled.
        InfoPopupView->ShowAndAutoHideAfter(std::numeric_limits<float>::max(),
                                            [this](Tolvane::InfoPopupView&) { DestroyLinkedEntity(); });
    });
    OnStepShown();
}

void IdleReminderTutorialPopup::RemoveListeners() {
    Button->RemoveAllClickListeners();
}

void IdleReminderTutorialPopup::OnDestroyed(GameEntity entity) {
    ModalUiPopup::OnDestroyed(entity);
    // A tap that still arrives while the popup goes now fails TakeStep.
    _isVisible = false;
    _fadeSequence.Kill();
    _infoSequence.Kill();
}

void IdleReminderTutorialPopup::Awake() {
    ModalUiPopup::Awake();
    // Kept before any placement moves the bubble, so that CenterOver can measure from the
    // template's position each time.
    _bubbleRest = InfoPopupView->rectTransform().AnchoredPosition();
}

void IdleReminderTutorialPopup::Start() {
    // The returned task is not waited on: Start goes on while the placement sits out its frames.
    PlaceOverAnchor();
}

// The anchor comes as a callable so that it is looked up after the wait and not at the call. It is
// taken by value, which keeps it in the coroutine's frame across the suspension.
engine::Task<> IdleReminderTutorialPopup::AttachTo(std::function<engine::Ref<engine::Transform>()> anchorOf) {
    co_await engine::NextFrame();
    // Read after the frame, once the screen that holds the anchor has come up, and with its rows laid out: a
    // button that has only just been shown has not yet been given its place in the row.
    engine::RebuildLayouts();
    const engine::Ref<engine::Transform> anchor = anchorOf();
    // An empty reference, or a transform that is no RectTransform, gives null here and leaves the
    // popup where it was.
    if (const auto* const rect =
            anchor ? dynamic_cast<const engine::RectTransform*>(anchor.Get()) : nullptr) {
        CenterOver(engine::ScreenRect(*rect).Center());
    }
}

// Turns the screen point into the parent's local space, moves the popup there without touching its
// depth, then pushes the bubble sideways if it would cross the screen's margin.
void IdleReminderTutorialPopup::CenterOver(engine::Vec2 screenPoint) {
    auto* const parent = dynamic_cast<engine::RectTransform*>(PopupRect->Parent());
    const std::optional<engine::Vec2> local =
        parent ? engine::ScreenToLocal(*parent, screenPoint) : std::nullopt;
    if (!local) {
        return;
    }
    PopupRect->SetLocalPosition({local->x, local->y, PopupRect->LocalPosition().z});
    // The bubble keeps to the screen, also over a control near its edge.
    engine::RectTransform& bubble = InfoPopupView->rectTransform();
    // Any earlier shift has to be undone before measuring, or the box would already include it and
    // the new shift would come out wrong.
    bubble.SetAnchoredPosition(_bubbleRest);
    // The parent's rectangle stands for the screen in the comparisons below.
    const engine::Rect screen = engine::ScreenRect(*parent);
    const engine::Rect box = engine::ScreenRect(bubble);
    // The width is a divisor further down, so a bubble without one keeps its rest position.
    if (box.Width() <= 0) {
        return;
    }
    // Box width over bubble size is the scale from canvas units to screen units. A bubble 400
    // units wide that covers 800 pixels has scale 2, so the margin of 24 becomes 48 pixels. With
    // its left edge at 10 and the screen starting at 0, the shift is 48 - 10 = 38 pixels, which
    // the last line turns back into 19 units.
    const float margin = BubbleMargin * box.Width() / bubble.Size().x;
    float shift = 0;
    // Only one side is corrected, and the left is tested first, so a bubble too wide for both
    // margins lines up on the left.
    if (box.Min.x < screen.Min.x + margin) {
        shift = screen.Min.x + margin - box.Min.x;
    } else if (box.Max.x > screen.Max.x - margin) {
        shift = screen.Max.x - margin - box.Max.x;
    }
    bubble.SetAnchoredPosition({_bubbleRest.x + shift * bubble.Size().x / box.Width(), _bubbleRest.y});
}

void IdleReminderTutorial1Popup::OnDestroyed(GameEntity entity) {
    IdleReminderTutorialPopup::OnDestroyed(entity);
    // However the step goes, the pins are the player's again.
    IdleReminderInput::Release(_contexts.game);
}

const char* IdleReminderTutorial1Popup::DescriptionKey(bool isChestMode) const {
    return isChestMode ? "IdleReminder.Info.StarDescription" : "IdleReminder.Info.Description";
}

engine::Task<> IdleReminderTutorial1Popup::PlaceOverAnchor() {
    co_await AttachTo([this] {
        const GameContext& game = _contexts.game;
        return game.hasIdleIconTransform() ? game.idleIconTransform().Value
                                           : engine::Ref<engine::Transform>();
    });
}

void IdleReminderTutorial1Popup::AddListeners() {
    Button->AddClickListener({this, &IdleReminderTutorial1Popup::OpenIdleWorld});
}

void IdleReminderTutorial1Popup::OpenIdleWorld(UiButtonBase&) {
    // Claiming the step before anything else keeps a second tap from creating another request
    // entity or tracking the step twice.
    if (!TakeStep()) {
        return;
    }
    _contexts.game.CreateEntity().isIdleOpenWorld(true);
    DestroyLinkedEntity();
    IdleReminderInput::Release(_contexts.game);
    TrackingService::Instance().TrackIdleTutorialComplete(1);
}

void IdleReminderTutorial2Popup::Link(Contexts& contexts, GameEntity entity) {
    IdleReminderTutorialPopup::Link(contexts, entity);
    // The world may close while this step is up; the callback then destroys the popup's entity.
    entity.AddAnyIdleWorldRemovedListener(this);
}

const char* IdleReminderTutorial2Popup::DescriptionKey(bool isChestMode) const {
    return isChestMode ? "IdleReminder.Info.StarBuildTutorial" : "IdleReminder.Info.BuildTutorial";
}

// This anchor stands in the world and not on a canvas, so it is projected through the world's
// camera instead of going through AttachTo.
engine::Task<> IdleReminderTutorial2Popup::PlaceOverAnchor() {
    co_await engine::NextFrame();
    const GameContext& game = _contexts.game;
    // Both the components and the references inside them can be empty; in either case the popup
    // stays at its template position.
    if (!game.hasIdleAreaTransform() || !game.idleAreaTransform().Value || !game.hasIdleWorldCamera() ||
        !game.idleWorldCamera().Value) {
        co_return;
    }
    const engine::Vec3 anchor = game.idleAreaTransform().Value->Position();
    CenterOver(engine::Vec2(game.idleWorldCamera().Value->WorldToScreenPoint(anchor)));
}

void IdleReminderTutorial2Popup::AddListeners() {
    Button->AddClickListener({this, &IdleReminderTutorial2Popup::OpenUpgradeMenu});
}

void IdleReminderTutorial2Popup::OpenUpgradeMenu(UiButtonBase&) {
    if (!TakeStep()) {
        return;
    }
    _contexts.game.ReplaceIdleAreaSelected(0, 0);
    DestroyLinkedEntity();
}

const char* IdleReminderTutorial3Popup::DescriptionKey(bool isChestMode) const {
    return isChestMode ? "IdleReminder.Info.StarBuildTutorial" : "IdleReminder.Info.BuildTutorial";
}

engine::Task<> IdleReminderTutorial3Popup::PlaceOverAnchor() {
    // The panel slides in first.
    co_await engine::WaitSeconds(PanelSeconds);
    co_await AttachTo([this] {
        const GameContext& game = _contexts.game;
        return game.hasIdleBuildingUpgradeTransform() ? game.idleBuildingUpgradeTransform().Value
                                                      : engine::Ref<engine::Transform>();
    });
}

void IdleReminderTutorial3Popup::OnStepShown() {
    // The first building must really be bought, in whatever the world charges for it.
    GameContext& game = _contexts.game;
    if (_contexts.config.brevanor().EnableHammer()) {
        const GameEntity building = game.GetEntityWithIdleBuilding(0, 0, 0);
        // A building that is not there, or has no cost yet, counts as price 0.
        const int price =
            building && building.hasIdleCurrencyCosts() ? building.idleCurrencyCosts().Value : 0;
        // The balance is raised to the price, not increased by it: 30 hammers against a price of
        // 50 become 50, while 80 stay 80. Coins follow the same rule with LeastCoins, so 40 become
        // 100.
        if (game.hammer().Value < price) {
            game.ReplaceHammer(price);
        }
    } else if (game.currency().Value < LeastCoins) {
        game.ReplaceCurrency(LeastCoins);
    }
}

void IdleReminderTutorial3Popup::AddListeners() {
    Button->AddClickListener({this, &IdleReminderTutorial3Popup::UpgradeIdleBuilding});
}

void IdleReminderTutorial3Popup::UpgradeIdleBuilding(UiButtonBase&) {
    if (!TakeStep()) {
        return;
    }
    GameContext& game = _contexts.game;
    if (game.hasIdleBuildingUpgradeTransform() && game.idleBuildingUpgradeTransform().OnClick) {
        // The purchase goes through the callback stored beside the button's transform, so the step
        // needs no buying logic of its own.
        game.idleBuildingUpgradeTransform().OnClick();
    }
    DestroyLinkedEntity();
    // The done flag goes up before the running flag comes down, so whatever reacts to the end
    // already finds the reminder marked as done.
    game.isIdleReminded(true);
    TrackingService::Instance().TrackIdleTutorialComplete(2);
    game.isIdleReminderRunning(false);
}

ENGINE_COMPONENT(IdleReminderTutorial1Popup);
ENGINE_COMPONENT(IdleReminderTutorial2Popup);
ENGINE_COMPONENT(IdleReminderTutorial3Popup);

} // namespace Tolvane
