// One run of the engine, and the order of a frame.
#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"

#include <array>
#include <memory>

namespace engine {

class Scene;

/// The moments of a frame at which modules do their work, in order. Drawing is none of them: the host asks
/// for it between frames, and only when it has somewhere to draw.
enum class Phase {
    Input,
    /// Once per fixed step, after the components' FixedUpdate.
    Physics,
    /// After the frame's last fixed step, also when there was none. The components' Update follows.
    AfterPhysics,
    Routines,
    /// The components' LateUpdate follows.
    Tweens,
    Layout,
    /// Particles, trails and sound. Destroyed objects go after this.
    Effects,
};

/// There is one at a time. Destroying it ends the run: the scene, the coroutines and every PerRun value go.
/// It is also the Owner for what should last the whole run.
class Engine final : public Tracked {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() override;

    /// Throws when there is none.
    static Engine& Current();

    /// The run's one T, such as the physics world, made on first use. Its constructor joins the phases it
    /// needs, and it outlives every scene object.
    template <class T>
    static T& Get() {
        static PerRun<T> module;
        return *module;
    }

    /// `Engine::At(Phase::Tweens).Add({this, &Tweener::Step})`
    static Signal<>& At(Phase phase) { return Current()._phases[static_cast<std::size_t>(phase)]; }
    static Signal<>& LowMemory() { return Current()._lowMemory; }

    /// Asks the host to quit after this frame.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    // For the host. None of these throws: see UnhandledErrors.
    void RunFrame(float seconds);
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }
    void Quit();

private:
    friend class Scene;

    void Run(Phase phase);

    std::unique_ptr<Scene> _scene;
    std::array<Signal<>, static_cast<std::size_t>(Phase::Effects) + 1> _phases;
    Signal<> _lowMemory;
    bool _isPaused = false;
    bool _isQuitRequested = false;
};

} // namespace engine
