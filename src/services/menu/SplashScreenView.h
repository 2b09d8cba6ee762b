// The screen that covers the start-up.
#pragma once

#include "engine/canvas/Slider.h"
#include "model/Contexts.h"
#include "ui/views/ListenerEntity.h"

namespace Tolvane {

/// Shows the mean of all loading progress, steps aside for start-up popups, and goes when the game is ready.
class SplashScreenView final : public engine::Component,
                               public IAnyProgressListener,
                               public IAnyGameReadyListener,
                               public IAnySplashScreenHiddenListener,
                               public IAnySplashScreenHiddenRemovedListener {
public:
    /// For as long as no event system runs yet.
    void UpdateProgress(float progress) { Slider->SetValue(progress); }

    void OnAnyProgress(AppEntity, float) override { ShowMeanProgress(); }
    void OnAnyGameReady(AppEntity) override { gameObject().Destroy(); }
    void OnAnySplashScreenHidden(AppEntity) override { UpdateVisible(); }
    void OnAnySplashScreenHiddenRemoved(AppEntity) override { UpdateVisible(); }

    engine::Ref<engine::Slider> Slider;

    ENGINE_FIELDS_AFTER(Component, Slider)

private:
    void Awake() override;
    void ShowMeanProgress();
    void UpdateVisible() { gameObject().SetActive(!_appContext.isSplashScreenHidden()); }

    AppContext& _appContext = Contexts::sharedInstance().app;
    Group<AppEntity> _progress = _appContext.GetGroup(AppMatcher::Progress());
    ListenerEntity<AppEntity> _appListener;
};

} // namespace Tolvane
