// The two popups that tell the player that there is no connection.
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

/// Only the next successful probe closes it. Retry starts no probe; it just fills the wait.
class ReachabilityPopupView final : public ModalUiPopup, public IModalDelegate {
public:
    void AddListeners() override { RetryButton->AddClickListener({this, &ReachabilityPopupView::Retry}); }
    void RemoveListeners() override { RetryButton->RemoveAllClickListeners(); }

    engine::Ref<UiButton> RetryButton;

    ENGINE_FIELDS_AFTER(ModalUiPopup, RetryButton)

private:
    static constexpr float RetrySeconds = 1;

    void Retry() {
        _contexts.app.isAsyncLoading(true);
        _retryTween = engine::tween::DelayedCall(this, RetrySeconds, [this] { StopWaiting(); }).Unscaled();
    }

    void StopWaiting() { _contexts.app.isAsyncLoading(false); }

    void OnDestroy() override {
        _retryTween.Kill();
        StopWaiting();
    }

    engine::Tween _retryTween;
};

class NoInternetPopupView final : public ModalUiPopup, public IModalDelegate {
public:
    void AddListeners() override {
        OkButton->AddClickListener({this, &NoInternetPopupView::DestroyLinkedEntity});
    }
    void RemoveListeners() override { OkButton->RemoveAllClickListeners(); }

    engine::Ref<UiButton> OkButton;

    ENGINE_FIELDS_AFTER(ModalUiPopup, OkButton)
};

ENGINE_COMPONENT(ReachabilityPopupView);
ENGINE_COMPONENT(NoInternetPopupView);

} // namespace Tolvane
