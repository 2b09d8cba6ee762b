// Scenes loaded beside one another, and the one that new objects join.
#pragma once

#include "engine/core/Signal.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneHandle.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A scene's own light and air, on the top object of its template. While the scene is the active one they
/// are in force. Without it a scene starts with the light and air of the scene that was active before.
class SceneEnvironment : public Component {
public:
    Color AmbientLight{0.75F, 0.75F, 0.75F};
    bool Fog = false;
    Color FogColor = Color::Grey();
    engine::FogMode FogMode = FogMode::ExponentialSquared;
    float FogDensity = 0.01F;
    float FogStartDistance = 0;
    float FogEndDistance = 300;

    ENGINE_FIELDS_AFTER(Component, AmbientLight, Fog, FogColor, FogMode, FogDensity, FogStartDistance,
                        FogEndDistance)
};

/// `Engine::Get<LoadedScenes>()`. A scene is a template. Loading one makes its objects in the next frame
/// beside those already there; unloading destroys them, together with every top object that was made while
/// it was the active scene. The run starts in a first scene, which has no name and is never unloaded.
///
/// Loads and unloads finish in a later frame than their request, in the order they were asked for, and
/// each ends with its signal: a scene that loads is unloaded only after its Loaded has been raised, so every
/// Loaded is followed by one Unloaded.
class LoadedScenes final : public Tracked {
public:
    LoadedScenes();

    /// Raised as soon as the scene's objects have woken and been enabled, before any of them starts.
    Signal<SceneHandle> Loaded;
    /// Raised the frame after its objects were destroyed.
    Signal<SceneHandle> Unloaded;

    SceneHandle First() const { return SceneHandle(FirstId); }
    SceneHandle Active() const;
    /// The scene of that name that is loading or loaded, or none.
    SceneHandle Find(std::string_view name) const;
    /// The loaded scene that an object belongs to.
    SceneHandle SceneOf(const GameObject& object) const;
    /// Gives a top object, and all below it, to another loaded scene, with which it then goes: one made
    /// while a scene was active that is not the one it is for. Throws for an object below another, whose
    /// scene is its top object's, and for a scene that is not loaded.
    void MoveToScene(GameObject& top, SceneHandle scene);

    /// Starts to load the template of that name. A scene of that name that is loading or loaded is not
    /// loaded twice: its handle comes back. A template that is missing or broken throws at once.
    SceneHandle LoadAdditive(const std::string& name);
    /// Starts to unload, or to unload once the load has finished; asking again changes nothing. The first
    /// scene cannot be unloaded, and a handle of none or of a scene that went throws.
    void Unload(SceneHandle scene);

    /// New top objects join this scene, and its light and air come into force. Throws unless it is loaded.
    /// Unloading the active scene makes the first one active.
    void SetActive(SceneHandle scene);

    /// Its top objects.
    std::vector<GameObject*> Roots(SceneHandle scene) const;

private:
    friend class SceneHandle;

    static constexpr int FirstId = 0;

    enum class Stage { Requested, Loaded, Unloading, Unloaded };

    struct Entry {
        int Id;
        std::string Name;
        Stage At = Stage::Requested;
        /// The frame of the request: a scene asked for inside a frame loads in the next.
        std::int64_t RequestFrame = 0;
        bool isUnloadWanted = false;
        /// The light and air it had when it last stopped being active; until then its designed ones, if any.
        std::optional<RenderSettings> Environment;
    };

    /// A scene that has gone counts only with `includeGone`, until its Unloaded has been raised.
    Entry* Lookup(SceneHandle scene, bool includeGone = false);
    const Entry* Lookup(SceneHandle scene, bool includeGone = false) const;
    Entry& Require(SceneHandle scene, std::string_view doing);
    void Step();
    void Advance(int id);
    /// Whether it worked.
    bool Wake(Entry& entry);
    void DestroyObjects(const Entry& entry);

    std::vector<Entry> _entries;
    /// The ids that a step walks.
    std::vector<int> _stepIds;
    int _nextId = FirstId + 1;
};

} // namespace engine
