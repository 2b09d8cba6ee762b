/*
 * Registers the three featured cells and lets the progress cell keep its full-colour icon in every
 * state.
 */
#include "skins/cells/CustomSkinSelectionCells.h"

#include "engine/scene/ComponentRegistry.h"
#include "model/config/SkinConfig.h"

namespace Tolvane {

ENGINE_COMPONENT(CustomSkinSelectionLevelUnlockView);
ENGINE_COMPONENT(CustomSkinSelectionInstagramUnlockView);
ENGINE_COMPONENT(CustomSkinSelectionProgressUnlockView);

void CustomSkinSelectionProgressUnlockView::UpdateUnlocked() {
    SkinSelectionProgressUnlockView::UpdateUnlocked();
    // Replaces the material that the base call has just chosen by state, so the base must run
    // first; the next line reads the button that it set.
    SetIconMaterial(_contexts.config.skin().SkinProgressUnlockedIcon());
    LockIcon->SetActive(!BuyButton->gameObject().ActiveSelf());
}

} // namespace Tolvane
