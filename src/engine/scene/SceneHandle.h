// The name by which code keeps hold of a loaded scene.
#pragma once

#include <string>

namespace engine {

/// Names a scene that is loading or loaded; the default names none. It stays safe to keep and compare after
/// the scene has gone, and a scene loaded again gets a new one.
class SceneHandle {
public:
    SceneHandle() = default;

    /// From the request to load until its Unloaded is raised.
    bool IsValid() const;
    /// Its objects are there and the Loaded signal has been raised.
    bool IsLoaded() const;
    /// The name of its template, also while its Unloaded is raised; empty for the first scene and for none.
    const std::string& Name() const;

    bool operator==(const SceneHandle&) const = default;

private:
    friend class LoadedScenes;
    explicit SceneHandle(int id) : _id(id) {}

    int _id = -1;
};

} // namespace engine
