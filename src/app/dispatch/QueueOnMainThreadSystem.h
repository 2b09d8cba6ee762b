// Runs, once a frame, what other threads have queued.
#pragma once

#include "app/dispatch/Dispatcher.h"
#include "model/Systems.h"

namespace Tolvane {

// Owns the frame's call to the dispatcher and publishes it in the app context between Initialize
// and TearDown.
class QueueOnMainThreadSystem : public System {
public:
    QueueOnMainThreadSystem(Contexts& contexts, std::thread::id mainThread)
        : System(contexts), _dispatcher(std::make_shared<Dispatcher>(mainThread)) {}

    void Initialize() override { _contexts.app.SetMainThreadDispatcher(_dispatcher); }
    void TearDown() override { _contexts.app.RemoveMainThreadDispatcher(); }

    void Execute() override {
        // While the app is paused, queued actions stay in the dispatcher and run at the first
        // Execute afterwards.
        if (!_contexts.app.isAppPaused()) {
            _dispatcher->Run();
        }
    }

private:
    std::shared_ptr<Dispatcher> _dispatcher;
};

} // namespace Tolvane
