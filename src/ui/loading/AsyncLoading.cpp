// The loading overlay.
#include "ui/loading/AsyncLoading.h"

#include "app/time/TimeService.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/ThemeConfig.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {
namespace {

namespace tween = engine::tween;

constexpr float RingFadeSeconds = 0.5F;
constexpr float CancelDelaySeconds = 7;
constexpr float CancelFadeSeconds = 1;

} // namespace

ENGINE_COMPONENT(AsyncLoadingView);

AsyncLoadingSystem::AsyncLoadingSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::AsyncLoading().Added()) {}

// The entities are not looked at: one run creates one overlay, whatever triggered it.
void AsyncLoadingSystem::Execute(const Entities&) {
    ViewGameContextExtension::CreateUnsafeForegroundCanvasView(_contexts.game, "AsyncLoading", true);
}

void AsyncLoadingView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    _listener.Create().AddAnyAsyncLoadingRemovedListener(this);
    CloseButton->AddClickListener({this, &AsyncLoadingView::OnCloseButton});
    // Stays hidden unless the loading is cancelable, and then until the delay in ShowCancelButton
    // has passed.
    CloseButton->gameObject().SetActive(false);
    // The ring colors come before the fade, whose steps change only their alpha.
    UpdateState();

    // If the flag has been cleared already this is no entity, and the removal is still to be delivered.
    const AppEntity loading = contexts.app.asyncLoadingEntity();
    // With no entity the overlay appears at once and without a cancel button, until the removal
    // arrives and ends it.
    if (loading && loading.isAsyncLoadingFadeIn()) {
        FadeIn();
    } else {
        ShowInstantly();
    }
    if (loading && loading.isCancelable()) {
        ShowCancelButton();
    }
    _goBack.Add({this, &AsyncLoadingView::BlockGoBack}, gameObject());
}

// Takes back what Link set up. Both tweens have callbacks that use this view, so they must not run
// on after it; they are killed whether or not Link started them.
void AsyncLoadingView::OnDestroyed(GameEntity entity) {
    UnityView::OnDestroyed(entity);
    _listener.Destroy();
    CloseButton->RemoveAllClickListeners();
    _closeButtonTween.Kill();
    _fadeInTween.Kill();
    _goBack.Remove();
}

void AsyncLoadingView::OnAnyAsyncLoadingRemoved(AppEntity) {
    // A finished loading and a press of the close button both arrive here, as each clears the
    // flag.
    DestroyLinkedEntity();
}

void AsyncLoadingView::UpdateState() {
    if (IsThemeable()) {
        Inner->SetColor(Theme().AsyncLoadingInnerColor());
        Outer->SetColor(Theme().AsyncLoadingOuterColor());
    }
}

void AsyncLoadingView::Update() {
    engine::Transform& ring = Outer->transform();
    // Multiplied on the right, the step turns the ring about its own axes. RotationVector is in
    // degrees a second: 90 about z turns it 45 degrees in half a second, whatever the frame rate.
    ring.SetLocalRotation(ring.LocalRotation() *
                          engine::FromEuler(RotationVector * TimeService::Instance().DeltaTime()));
}

void AsyncLoadingView::ShowInstantly() {
    SetRingsActive(true);
    Background->SetColor(Theme().AsyncLoadingBackground().Color);
}

// The panel fades in alone, and the rings follow once it is done. With a panel fade of 0.3 seconds
// the rings start at 0.3 and are full at 0.8.
void AsyncLoadingView::FadeIn() {
    const engine::Color panel = Theme().AsyncLoadingBackground().Color;
    // The rings stay switched off during the panel's fade, since they would otherwise stand at
    // full color over a clear background.
    SetRingsActive(false);
    Background->SetColor(panel.WithAlpha(0));
    _fadeInTween = tween::Sequence(this)
                       .Append(tween::Tint(*Background, panel, Theme().AsyncLoadingFadeInDuration()))
                       .AppendCallback([this] {
                           // Switching on and clearing the alpha happen in one callback, so the
                           // rings do not flash before their fade.
                           SetRingsActive(true);
                           Disc->SetAlpha(0);
                           Inner->SetAlpha(0);
                           Outer->SetAlpha(0);
                       })
                       .Append(tween::Fade(*Disc, 1, RingFadeSeconds))
                       .Join(tween::Fade(*Inner, 1, RingFadeSeconds))
                       .Join(tween::Fade(*Outer, 1, RingFadeSeconds));
}

void AsyncLoadingView::ShowCancelButton() {
    // The button is a child of this view, and the tween ends with the view, so the reference stays good.
    engine::CanvasGroup& group = CloseButton->gameObject().RequireComponent<engine::CanvasGroup>();
    // The button starts to appear after 7 seconds and is full at 8. A loading that ends sooner
    // kills this tween in OnDestroyed, so the button is never seen.
    _closeButtonTween = tween::Sequence(this)
                            .WithDelay(CancelDelaySeconds)
                            .AppendCallback([this, &group] {
                                // Cleared before the button is switched on, so that it fades in
                                // from nothing.
                                group.SetAlpha(0);
                                CloseButton->gameObject().SetActive(true);
                            })
                            .Append(tween::Fade(group, 1, CancelFadeSeconds));
}

void AsyncLoadingView::SetRingsActive(bool isActive) {
    Disc->gameObject().SetActive(isActive);
    Inner->gameObject().SetActive(isActive);
    Outer->gameObject().SetActive(isActive);
}

void AsyncLoadingView::OnCloseButton() {
    // Clears the flag and leaves the view alone; the view ends when the removal is delivered to
    // its listener, by the same path as a loading that finished.
    _contexts.app.isAsyncLoading(false);
}

} // namespace Tolvane
