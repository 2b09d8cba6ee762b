/*
 * Drives each frame as a fixed order of module phases and component updates, and bounds a run by
 * the lifetime of one Engine.
 */
#include "engine/scene/Engine.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Error.h"
#include "engine/core/Guarded.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine() : _scene(std::make_unique<Scene>()) {
    if (current) {
        // The destructor does not run after this throw, so the engine that is already running
        // stays current.
        throw Error("An Engine is already running");
    }
    current = this;
}

Engine::~Engine() {
    Coroutine::DestroyAll();
    _scene->DestroyAll();
    // The last hooks may have started more.
    Coroutine::DestroyAll();
    // The engine is still current here and during the hooks above, so code that runs as things go
    // can call Current().
    EndRun();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) {
        throw Error("No Engine is running");
    }
    return *current;
}

void Engine::RunFrame(float seconds) {
    Time::BeginFrame(seconds);
    Run(Phase::Input);
    while (Time::BeginFixedStep()) {
        _scene->FixedUpdate();
        Run(Phase::Physics);
    }
    Run(Phase::AfterPhysics);
    _scene->Update();
    Run(Phase::Routines);
    Run(Phase::Tweens);
    _scene->LateUpdate();
    Run(Phase::Layout);
    Run(Phase::Effects);
    _scene->DestroyDoomed();
    Coroutine::DestroyAbandoned();
}

void Engine::SetPaused(bool isPaused) {
    // The exchange lets only a change through, so setting the same state twice sends nothing.
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        _scene->SendPause(isPaused);
    }
}

void Engine::Quit() {
    _scene->SendQuit();
}

void Engine::Run(Phase phase) {
    Guarded(At(phase));
}

} // namespace engine
