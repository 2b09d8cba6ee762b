// The overlay that is up while the App flag `isAsyncLoading` is set.
#pragma once

#include "engine/tween/Tween.h"
#include "model/Systems.h"
#include "ui/modals/GoBackSystem.h"
#include "ui/views/UnityView.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

/// Opens the overlay when the flag is set.
class AsyncLoadingSystem : public ReactiveSystem<AppEntity> {
public:
    explicit AsyncLoadingSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override { return entity.isAsyncLoading(); }
    void Execute(const Entities& entities) override;
};

/// A spinner over a panel that swallows touches and the back key. It closes when the flag is cleared.
class AsyncLoadingView : public Themed<UnityView>, public IAnyAsyncLoadingRemovedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void OnAnyAsyncLoadingRemoved(AppEntity entity) override;
    void UpdateState() override;

    /// Behind the rings, and shown with them.
    engine::Ref<UiImage> Disc;
    engine::Ref<UiImage> Inner;
    engine::Ref<UiImage> Outer;
    engine::Ref<UiImageButton> CloseButton;
    engine::Ref<UiBackground> Background;
    /// Of the outer ring, in degrees a second.
    engine::Vec3 RotationVector{0};

    ENGINE_FIELDS_AFTER(UnityView, Disc, Inner, Outer, CloseButton, Background, RotationVector)

private:
    void Update() override;
    void ShowInstantly();
    void FadeIn();
    void ShowCancelButton();
    void SetRingsActive(bool isActive);
    /// Only clears the flag: whatever set it goes on.
    void OnCloseButton();
    void BlockGoBack() {}

    engine::Tween _closeButtonTween;
    engine::Tween _fadeInTween;
    ListenerEntity<AppEntity> _listener;
    GoBackEntry _goBack;
};

} // namespace Tolvane
