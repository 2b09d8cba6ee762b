// The back key, and the list of what it does.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Runs the action of the frontmost view that listed one when the back key goes down.
class GoBackSystem : public System {
public:
    using System::System;

    void Initialize() override;
    void Execute() override;
};

/// A view's place in the go-back list, which it holds at most once.
class GoBackEntry {
public:
    /// Appends the action for the view, unless the entry is listed already. An action that does nothing
    /// blocks the key.
    void Add(engine::Callback<> action, const engine::GameObject& view);
    void Remove();

private:
    engine::Callback<> _action;
};

} // namespace Tolvane
