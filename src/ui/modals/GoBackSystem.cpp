// The back key, and the list of what it does.
#include "ui/modals/GoBackSystem.h"

#include "engine/input/Input.h"

namespace Tolvane {
namespace {

/// The actions, less those of views that were destroyed without hiding.
std::vector<engine::Callback<>>& LiveActions() {
    auto& actions = Contexts::sharedInstance().app.goBackActions().Value;
    std::erase_if(actions, [](const auto& action) { return !action; });
    return actions;
}

} // namespace

void GoBackSystem::Initialize() {
    _contexts.app.SetGoBackActions({});
}

void GoBackSystem::Execute() {
    if (engine::Input::GetKeyDown(engine::Key::Escape) && !LiveActions().empty()) {
        const engine::Callback<> action = LiveActions().back();
        action();
    }
}

void GoBackEntry::Add(engine::Callback<> action) {
    if (action && !_action) {
        _action = std::move(action);
        LiveActions().push_back(_action);
    }
}

void GoBackEntry::Remove() {
    std::erase(LiveActions(), std::exchange(_action, nullptr));
}

} // namespace Tolvane
