// The stacks and transitions of screens and popups.
#pragma once

#include "engine/assets/DesignerFields.h"

namespace Tolvane {

/// Each category has a stack of its own.
ENGINE_ENUM(ModalCategory, Screen, Popup, ModalPopup);

/// The transitions that a stack asks of its views.
enum class ModalState { Show, Hide, Suspend, Resume };

} // namespace Tolvane
