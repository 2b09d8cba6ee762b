// Asking for a switch to a game module.
#pragma once

#include "app/Service.h"

#include <memory>
#include <string>
#include <vector>

namespace Tolvane {

class Contexts;

/// Something that travels with a switch request, for the new module to read while it initialises.
class IGameSwitcherParameter {
public:
    virtual ~IGameSwitcherParameter() = default;
};

class GameSwitcherService : public Service<GameSwitcherService> {
public:
    using Parameters = std::vector<std::shared_ptr<IGameSwitcherParameter>>;

    explicit GameSwitcherService(Contexts& contexts) : _contexts(contexts) {}

    /// The switch happens at the end of the next execute pass, also to the module that is already active.
    void SwitchGame(const std::string& name, Parameters parameters = {});

    template <class T>
    std::vector<std::shared_ptr<T>> GetParameters() const {
        std::vector<std::shared_ptr<T>> matches;
        for (const auto& parameter : _parameters) {
            if (auto match = std::dynamic_pointer_cast<T>(parameter)) {
                matches.push_back(std::move(match));
            }
        }
        return matches;
    }

    /// The first parameter that is a T, or null.
    template <class T>
    std::shared_ptr<T> GetParameter() const {
        const auto matches = GetParameters<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    void ClearParameters() { _parameters.clear(); }

private:
    Contexts& _contexts;
    Parameters _parameters;
};

} // namespace Tolvane
