// The back key, and the list of what it does.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Runs the last go-back action when the back key goes down.
class GoBackSystem : public System {
public:
    using System::System;

    void Initialize() override;
    void Execute() override;
};

/// A view's place in the go-back list, which it holds at most once.
class GoBackEntry {
public:
    /// Appends the action, unless the entry is listed already. An action that does nothing blocks the key.
    void Add(engine::Callback<> action);
    void Remove();

private:
    engine::Callback<> _action;
};

} // namespace Tolvane
