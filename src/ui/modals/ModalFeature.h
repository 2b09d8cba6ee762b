// The systems behind the stacks of screens and popups.
#pragma once

#include "model/Systems.h"

#include <vector>

namespace Tolvane {

/// Keeps one stack for each category, and the order in which modals came to the top. It never touches a view:
/// it sets `TopModal` and `ModalState`, whose events the views follow.
class ModalFeature : public Feature {
public:
    ModalFeature(Contexts& contexts, const std::vector<ModalCategory>& categories);
};

} // namespace Tolvane
