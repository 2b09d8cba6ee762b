// The back key, and the list of what it does.
#include "ui/modals/GoBackSystem.h"

#include "engine/canvas/CanvasTree.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "ui/views/UnityView.h"

namespace Tolvane {
namespace {

/// The actions, less those of views that were destroyed without hiding.
std::vector<GoBackAction>& LiveActions() {
    auto& actions = Contexts::sharedInstance().app.goBackActions().Value;
    std::erase_if(actions, [](const GoBackAction& action) { return !action.Run || !action.View; });
    return actions;
}

/// A screen or popup that another of its stack has covered keeps its action for when it is on top again.
bool IsCovered(const GoBackAction& action) {
    const auto* const view = action.View->GetComponent<UnityView>();
    const GameEntity entity = view ? view->LinkedEntity() : GameEntity();
    return entity && entity.isModal() && !entity.isTopModal();
}

/// The key belongs to what the player sees in front. That is nearly always the view that was shown last, but
/// not always: a screen and a popup that open in one frame show in the order of their stacks, whatever the
/// order in which they were laid on the canvas, and the app's canvas lies over the game's.
const GoBackAction* Frontmost(const std::vector<GoBackAction>& actions) {
    const GoBackAction* front = nullptr;
    for (const GoBackAction& action : actions) {
        if (!IsCovered(action) && (!front || !engine::IsDrawnOver(*front->View, *action.View))) {
            front = &action;
        }
    }
    return front;
}

} // namespace

void GoBackSystem::Initialize() {
    _contexts.app.SetGoBackActions({});
}

void GoBackSystem::Execute() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) {
        return;
    }
    if (const GoBackAction* const front = Frontmost(LiveActions())) {
        // The action usually takes itself off the list.
        const engine::Callback<> action = front->Run;
        action();
    }
}

void GoBackEntry::Add(engine::Callback<> action, const engine::GameObject& view) {
    if (action && !_action) {
        _action = std::move(action);
        LiveActions().push_back({_action, &view});
    }
}

void GoBackEntry::Remove() {
    std::erase_if(LiveActions(), [this](const GoBackAction& action) { return action.Run == _action; });
    _action = nullptr;
}

} // namespace Tolvane
