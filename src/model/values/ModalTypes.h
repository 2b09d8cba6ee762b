// The stacks and transitions of screens and popups, and what the back key does to them.
#pragma once

#include "engine/assets/DesignerFields.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

/// Each category has a stack of its own.
ENGINE_ENUM(ModalCategory, Screen, Popup, ModalPopup);

/// The transitions that a stack asks of its views.
enum class ModalState { Show, Hide, Suspend, Resume };

/// What the back key would do to a view that is shown. An action that does nothing keeps the key from what
/// lies behind the view.
struct GoBackAction {
    engine::Callback<> Run;
    engine::Ref<const engine::GameObject> View;
};

} // namespace Tolvane
