// A level provider that offers the progress-skin popup after a won level.
#pragma once

#include "levels/AbstractDefaultLevelProvider.h"

namespace Tolvane {

/// After a won level it opens the skin popup while a progress skin is left to earn, and the chests when
/// they are ready.
class AbstractDefaultSkinLevelProvider : public AbstractDefaultLevelProvider {
public:
    using AbstractDefaultLevelProvider::AbstractDefaultLevelProvider;

    void OnLevelComplete(int level) override;

protected:
    void OpenDefaultCompletePopup(const std::string& popup) override;
};

} // namespace Tolvane
