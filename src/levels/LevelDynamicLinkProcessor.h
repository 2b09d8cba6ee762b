// The link that starts a level.
#pragma once

#include "analytics/firebase/DynamicLinks.h"

namespace Tolvane {

/// "...?level=12" starts the level of that number, counted from 0.
class LevelDynamicLinkProcessor : public AbstractDynamicLinkProcessor {
private:
    std::vector<std::string> RequiredKeys() const override { return {"level"}; }
    void Execute(Contexts& contexts) override;
    /// -1 when the link gives no integer.
    int Level() const;
};

} // namespace Tolvane
