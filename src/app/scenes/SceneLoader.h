// Loading the scenes of the build by their number.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadedScenes.h"

#include <memory>
#include <vector>

namespace Tolvane {

enum class LoadSceneMode { Single, Additive };

/// A scene load. One that fails never gets done.
class AsyncOperation {
public:
    explicit AsyncOperation(engine::Task<engine::Ref<engine::GameObject>> load) : _load(std::move(load)) {}

    bool IsDone() const { return _load.IsCompleted() && !_load.IsFaulted(); }
    /// The top object of the scene, once the load is done.
    engine::Ref<engine::GameObject> LoadedScene() const { return _load.Result(); }

private:
    engine::Task<engine::Ref<engine::GameObject>> _load;
};

/// The record "Build Scenes" numbers the scenes by which the boot sequence loads them (LoadedScenes does the
/// loading). A load in Single mode replaces the scenes that were loaded here; the first scene, which holds
/// the AppController, stays for the whole run.
class SceneLoader : public engine::Tracked {
public:
    std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex, LoadSceneMode mode);

private:
    engine::Task<engine::Ref<engine::GameObject>> Load(int buildIndex, LoadSceneMode mode);

    std::vector<engine::SceneHandle> _openScenes;
};

} // namespace Tolvane
