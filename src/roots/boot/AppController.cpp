/*
 * Passes the engine's callbacks on to the loading sequence and the root feature. Awake builds the
 * sequence and subscribes to its two signals, and Load then awaits it. The signals first hand over
 * the root feature and later allow it to run, so the frame loop can start it while loading is
 * still going on. Pausing and quitting each force one more pass through Update.
 */
#include "roots/boot/AppController.h"

#include "app/startup/StartupFailure.h"
#include "engine/core/Guarded.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "roots/boot/AppSystems.h"
#include "roots/boot/LoadingSequence.h"
#include "roots/boot/SdkLoaders.h"

namespace Tolvane {

ENGINE_COMPONENT(AppController);

AppController::AppController() : _contexts(Contexts::sharedInstance()) {}

AppController::~AppController() = default;

void AppController::Awake() try {
    InitUnityLoader::InitStepOne();
    engine::Engine::LowMemory().Add({this, &AppController::OnLowMemory});
    _loading = std::make_unique<LoadingSequence>(_contexts);
    _loading->OnAppSystemsCreated.Add({this, &AppController::AppSystemsCreatedHandler});
    _loading->OnAppSystemsInitialized.Add({this, &AppController::AppSystemsInitializedHandler});
} catch (const std::exception& error) {
    StartupFailure::Report(error);
    throw;
}

engine::Task<> AppController::Load() {
    // Awake has reported why there is no sequence.
    if (!_loading) {
        co_return;
    }
    try {
        co_await _loading->Start();
    } catch (const std::exception& error) {
        StartupFailure::Report(error);
        throw;
    }
    _loading.reset();
}

void AppController::Update() {
    if (_loading) {
        _loading->UpdateProgress();
    }
    // Until the sequence ends, both parts run in one frame. The progress comes first, so the
    // systems see this frame's value.
    if (_appSystemsInitialized) {
        _appSystems->Execute();
        _appSystems->Cleanup();
    }
}

void AppController::OnApplicationPause(bool isPaused) {
    _contexts.app.isAppPaused(isPaused);
    // No frame runs in the background, and the app may never come back from it.
    if (isPaused) {
        Update();
    }
}

void AppController::OnApplicationQuit() {
    if (!_appSystemsInitialized) {
        return;
    }
    // Most values are stored in the frame after they change.
    engine::Guarded([this] { Update(); });
    // Cleared before the teardown, so that a later Update or a second quit finds nothing to run.
    _appSystemsInitialized = false;
    _appSystems->TearDown();
}

void AppController::OnLowMemory() {
    engine::Resources::Current().UnloadUnused();
}

} // namespace Tolvane
