// What every skin is, whatever it restyles.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DesignerFields.h"
#include "model/values/SkinUnlockType.h"

#include <string>

namespace engine {
class Sprite;
} // namespace engine

namespace Tolvane {

/// One skin's designer record, shared by the catalogue, the skin's entity and the views.
struct SkinData {
    virtual ~SkinData() = default;

    /// One of the constants of `Brevanor::SkinType`.
    virtual std::string Type() const = 0;

    std::string Id;
    std::string LocalizedName;
    /// The rank among skins obtained the same way; also the threshold or price, where that way has one.
    int UnlockOrder = 0;
    bool UnlockedByDefault = false;
    SkinUnlockType UnlockType = SkinUnlockType::Money;
    engine::Asset<engine::Sprite> Icon;
    /// Shown instead of `Icon` by the progress and reward views.
    engine::Asset<engine::Sprite> ProgressIconOverride;
    int DisplayOrder = 0;

    ENGINE_FIELDS(Id, LocalizedName, UnlockOrder, UnlockedByDefault, UnlockType, Icon, ProgressIconOverride,
                  DisplayOrder)
};

} // namespace Tolvane
