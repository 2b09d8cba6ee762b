// Star levels: cycles of levels that end in a star level, stars collected towards a gift, and its cooldown.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

class StarLevelFeature : public Feature {
public:
    explicit StarLevelFeature(Contexts& contexts);
};

} // namespace Tolvane
