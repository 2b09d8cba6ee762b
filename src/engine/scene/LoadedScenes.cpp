/*
 * Takes additive scenes through the stages from request to removal. LoadAdditive and Unload only
 * note a wish in the entry list; Step, which runs in the Routines phase, hands the ids to Advance,
 * which wakes or destroys the objects and raises the signals. An object belongs to a scene by the
 * id it carries, and a new one takes the active id kept in Scene. Handles are plain ids that are
 * looked up anew on each use, so they may outlive their entries.
 */
#include "engine/scene/LoadedScenes.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Guarded.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FreedMemory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(SceneEnvironment);

namespace {

const std::string noName;

} // namespace

bool SceneHandle::IsValid() const {
    return Engine::Get<LoadedScenes>().Lookup(*this) != nullptr;
}

bool SceneHandle::IsLoaded() const {
    const LoadedScenes::Entry* const entry = Engine::Get<LoadedScenes>().Lookup(*this);
    return entry && entry->At == LoadedScenes::Stage::Loaded;
}

const std::string& SceneHandle::Name() const {
    const LoadedScenes::Entry* const entry = Engine::Get<LoadedScenes>().Lookup(*this, true);
    // The reference is into the entry list, so it holds only until a scene is added or erased.
    return entry ? entry->Name : noName;
}

LoadedScenes::LoadedScenes() {
    // The first scene is there from the start, with the id 0 that Scene also starts with as its
    // active one, so SetActive finds a previous entry from the first call on.
    _entries.push_back({.Id = FirstId, .Name = {}, .At = Stage::Loaded});
    Engine::At(Phase::Routines).Add({this, &LoadedScenes::Step});
}

SceneHandle LoadedScenes::Active() const {
    return SceneHandle(Scene::Current()._activeSceneId);
}

SceneHandle LoadedScenes::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_entries, [name](const Entry& entry) {
        // A scene that is to be unloaded no longer counts, so loading its name again makes a
        // second entry with a new id while the old one is still going.
        return entry.Id != FirstId && entry.Name == name && !entry.isUnloadWanted &&
               entry.At != Stage::Unloaded;
    });
    return found == _entries.end() ? SceneHandle() : SceneHandle(found->Id);
}

SceneHandle LoadedScenes::SceneOf(const GameObject& object) const {
    const SceneHandle scene(object.SceneId());
    return Lookup(scene) ? scene : SceneHandle();
}

void LoadedScenes::MoveToScene(GameObject& top, SceneHandle scene) {
    const Entry& entry = Require(scene, "move an object to");
    if (entry.At != Stage::Loaded) {
        throw Error("'{}' cannot be moved to scene '{}' before it has loaded", top.Path(), entry.Name);
    }
    if (top.transform().Parent()) {
        throw Error("'{}' is not a top object: it is in the scene of the one it is below", top.Path());
    }
    Scene::MoveToScene(top, entry.Id);
}

SceneHandle LoadedScenes::LoadAdditive(const std::string& name) {
    if (const SceneHandle there = Find(name); there.IsValid()) {
        return there;
    }
    // Asked now, so that a misspelt name fails where it was written.
    Resources::Current().Require<Template>(name);
    // Ids count up and are not reused, so a handle to a scene that went cannot come to mean a
    // later one of the same name.
    _entries.push_back({.Id = _nextId++, .Name = name, .RequestFrame = Time::FrameCount()});
    return SceneHandle(_entries.back().Id);
}

void LoadedScenes::Unload(SceneHandle scene) {
    Entry& entry = Require(scene, "unload");
    if (entry.Id == FirstId) {
        throw Error("The first scene cannot be unloaded");
    }
    // Only a flag, so a scene that is still loading finishes first. Loaded and unloaded in frame
    // 10, it wakes and raises Loaded in 11, has its objects destroyed in 12 and raises Unloaded in
    // 13.
    entry.isUnloadWanted = true;
}

void LoadedScenes::SetActive(SceneHandle scene) {
    Entry& next = Require(scene, "make active");
    if (next.At != Stage::Loaded) {
        throw Error("Scene '{}' cannot be made active before it has loaded", next.Name);
    }
    Scene& objects = Scene::Current();
    Entry* const previous = Lookup(SceneHandle(objects._activeSceneId));
    if (previous == &next) {
        return;
    }
    auto& settings = Engine::Get<RenderSettings>();
    if (previous) {
        // The settings in force are stored with the scene that is left, so changes made while it
        // was active come back with it.
        previous->Environment = settings;
    }
    // A scene with no settings of its own leaves those in force as they are.
    if (next.Environment) {
        // The pipeline is the game's to choose, whichever scene is active.
        const RenderPipelineAsset pipeline = settings.Pipeline;
        settings = *next.Environment;
        settings.Pipeline = pipeline;
    }
    objects._activeSceneId = next.Id;
}

std::vector<GameObject*> LoadedScenes::Roots(SceneHandle scene) const {
    std::vector<GameObject*> roots;
    for (const Transform* root : Scene::Current().Roots()) {
        // A handle of none has the id -1, which no object carries, so it gives an empty list.
        if (root->gameObject().SceneId() == scene._id) {
            roots.push_back(&root->gameObject());
        }
    }
    return roots;
}

// The pointer is into the vector of entries: a load or an erased entry makes it invalid, so look
// the scene up again after calling code that may do either.
LoadedScenes::Entry* LoadedScenes::Lookup(SceneHandle scene, bool includeGone) {
    const auto found = std::ranges::find(_entries, scene._id, &Entry::Id);
    return found == _entries.end() || (found->At == Stage::Unloaded && !includeGone) ? nullptr : &*found;
}

const LoadedScenes::Entry* LoadedScenes::Lookup(SceneHandle scene, bool includeGone) const {
    // The lookup itself changes nothing, so const can be cast away here to share one search.
    return const_cast<LoadedScenes*>(this)->Lookup(scene, includeGone);
}

LoadedScenes::Entry& LoadedScenes::Require(SceneHandle scene, std::string_view doing) {
    Entry* const entry = Lookup(scene);
    if (!entry) {
        throw Error("Cannot {} a scene that is not there", doing);
    }
    return *entry;
}

void LoadedScenes::Step() {
    // By id, because a signal's listener may load or unload more. The list is kept, so that a frame in
    // which no scene comes or goes allocates nothing.
    _stepIds.clear();
    for (const Entry& entry : _entries) {
        // An entry added by a listener during this step is not among the ids and is first looked
        // at in the next step.
        _stepIds.push_back(entry.Id);
    }
    for (const int id : _stepIds) {
        Advance(id);
    }
}

void LoadedScenes::Advance(int id) {
    Entry* const entry = Lookup(SceneHandle(id), true);
    if (!entry || entry->Id == FirstId) {
        return;
    }
    switch (entry->At) {
    case Stage::Requested:
        // When Wake fails it has already set the stage to Unloaded, so the next step raises
        // Unloaded for a scene whose Loaded was not raised.
        if (Time::FrameCount() > entry->RequestFrame && Wake(*entry)) {
            // Before any of its objects has started, as the scene that will be active when they do.
            Loaded(SceneHandle(id));
        }
        return;
    case Stage::Loaded:
        if (entry->isUnloadWanted) {
            DestroyObjects(*entry);
            // The signal waits for the next step, by which time the objects have gone.
            entry->At = Stage::Unloading;
        }
        return;
    case Stage::Unloading:
    case Stage::Unloaded:
        // Kept through the signal, so that its listeners can still ask for the name.
        entry->At = Stage::Unloaded;
        Unloaded(SceneHandle(id));
        // Erased by id and not through the pointer, because a listener that loaded a scene may
        // have moved the entries.
        std::erase_if(_entries, [id](const Entry& each) { return each.Id == id; });
        FreedMemory::Return();
        return;
    }
}

bool LoadedScenes::Wake(Entry& entry) {
    Scene& objects = Scene::Current();
    // The scene's id is the active one only while its objects are created, since
    // Scene::CreateInactive stamps them with it. Both ways out of the try block put the old id
    // back.
    const int active = std::exchange(objects._activeSceneId, entry.Id);
    GameObject* top = nullptr;
    try {
        // If this throws, MakeCopy has already destroyed the unfinished objects.
        top = &Resources::Current().Require<Template>(entry.Name)->InstantiateInactive();
    } catch (...) {
        objects._activeSceneId = active;
        // It ends as a scene that has gone, so that whoever waits for it can go on.
        entry.At = Stage::Unloaded;
        ReportUnhandled(std::current_exception());
        return false;
    }
    objects._activeSceneId = active;
    if (const auto* const designed = top->GetComponent<SceneEnvironment>()) {
        // Pipeline stays at its default here, because SetActive replaces it with the one in use.
        entry.Environment = RenderSettings{.AmbientLight = designed->AmbientLight,
                                           .Fog = designed->Fog,
                                           .FogColor = designed->FogColor,
                                           .FogMode = designed->FogMode,
                                           .FogDensity = designed->FogDensity,
                                           .FogStartDistance = designed->FogStartDistance,
                                           .FogEndDistance = designed->FogEndDistance};
    }
    // Set before the objects wake, so that their hooks can already make the scene active or move
    // objects to it. The entry is not touched after that, because a hook that loads a scene may
    // move it.
    entry.At = Stage::Loaded;
    // Its objects wake as part of the scene that is active, so what they make goes there.
    top->SetActive(true);
    return true;
}

void LoadedScenes::DestroyObjects(const Entry& entry) {
    // The active scene is switched first, so that its settings are stored and anything created
    // from here on joins the first scene instead of one that is going.
    if (Scene::Current()._activeSceneId == entry.Id) {
        SetActive(First());
    }
    // Roots returns its own list, so the scene's may change during the loop.
    for (GameObject* root : Roots(SceneHandle(entry.Id))) {
        root->Destroy();
    }
}

} // namespace engine
