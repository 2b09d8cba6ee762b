// The screen that covers the start-up.
#include "services/menu/SplashScreenView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

ENGINE_COMPONENT(SplashScreenView);

void SplashScreenView::Start() {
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
