// The entry point: the one component of the first scene that the engine drives.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Tolvane {

class AppSystems;
class Contexts;
class LoadingSequence;

/// Runs the loading sequence, and from its middle on the root feature, once a frame.
class AppController final : public engine::Component {
public:
    AppController();
    ~AppController() override;

private:
    void Awake() override;
    void Start() override { Load(); }
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
    void OnLowMemory();

    engine::Task<> Load();
    void AppSystemsCreatedHandler(const std::shared_ptr<AppSystems>& appSystems) { _appSystems = appSystems; }
    void AppSystemsInitializedHandler() { _appSystemsInitialized = true; }

    Contexts& _contexts;
    std::shared_ptr<AppSystems> _appSystems;
    bool _appSystemsInitialized = false;
    std::unique_ptr<LoadingSequence> _loading; ///< until it has ended
};

} // namespace Tolvane
