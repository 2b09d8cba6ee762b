// The screen that covers the start-up.
#include "services/menu/SplashScreenView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

/// Stays behind the start-up popups while the splash screen steps aside, and goes when the splash does.
class StartupScenery final : public engine::Component, public IAnyGameReadyListener {
public:
    void OnAnyGameReady(AppEntity) override { gameObject().Destroy(); }

private:
    void Awake() override { _appListener.Create().AddAnyGameReadyListener(this); }

    ListenerEntity<AppEntity> _appListener;
};

ENGINE_COMPONENT(StartupScenery);
ENGINE_COMPONENT(SplashScreenView);

void SplashScreenView::Awake() {
    _appListener.Create().AddAnyProgressListener(this);
    _appListener->AddAnyGameReadyListener(this);
    _appListener->AddAnySplashScreenHiddenListener(this);
    _appListener->AddAnySplashScreenHiddenRemovedListener(this);
    ShowMeanProgress();
}

void SplashScreenView::ShowMeanProgress() {
    float sum = 0;
    for (const AppEntity entity : _progress) {
        sum += entity.progress().Value;
    }
    UpdateProgress(_progress.empty() ? 0 : sum / static_cast<float>(_progress.count()));
}

} // namespace Tolvane
