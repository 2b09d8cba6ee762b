// The featured cells: the same ways to a skin as the plain cells, drawn with the skin in full colour and the
// lock as a small sign beside it.
#pragma once

#include "skins/cells/SkinSelectionCells.h"
#include "skins/cells/SkinSelectionPurchaseCells.h"

namespace Tolvane {

/// Counts the completed levels up to the skin's threshold, as `SkinSelectionLevelUnlockView` does.
class CustomSkinSelectionLevelUnlockView : public SkinSelectionLevelUnlockView {};

/// Opens the game's Instagram page and gives the skin for the visit, as `SkinSelectionInstagramUnlockView`
/// does.
class CustomSkinSelectionInstagramUnlockView : public SkinSelectionInstagramUnlockView {};

/// A progress skin shown in full colour from the start. Its lock sign stands where the video button comes
/// once the skin's bar has been let go.
class CustomSkinSelectionProgressUnlockView : public SkinSelectionProgressUnlockView {
public:
    engine::Ref<engine::GameObject> LockIcon;

    ENGINE_FIELDS_AFTER(SkinSelectionProgressUnlockView, LockIcon)

protected:
    void UpdateUnlocked() override;
};

} // namespace Tolvane
