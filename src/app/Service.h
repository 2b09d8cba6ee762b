// Long-lived helpers that start-up creates and everybody reaches.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/PerRun.h"

#include <memory>

namespace Tolvane {

/// Gives `class Foo : public Service<Foo>` one instance for the run: `Foo::SetInstance(...)`,
/// `Foo::Instance()`.
template <class T>
class Service {
public:
    /// Throws until start-up has set it.
    static T& Instance() {
        if (!HasInstance()) {
            throw engine::Error("{} has not been created yet", engine::TypeName(typeid(T)));
        }
        return **_instance;
    }

    static bool HasInstance() { return _instance.IfMade() && *_instance; }
    static void SetInstance(std::unique_ptr<T> instance) { *_instance = std::move(instance); }

private:
    static inline engine::PerRun<std::unique_ptr<T>> _instance;
};

} // namespace Tolvane
