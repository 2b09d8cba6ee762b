// How the bars towards a progress skin show their skin and their progress, on either popup.
#pragma once

#include "model/values/SkinData.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Tolvane {

class ISkinConfig;
class Localization;
class UiLabel;

namespace SkinBarLook {

/// The skin's picture for the bar, grey while it is still to be won.
void ShowLockedSkin(engine::Image& icon, const SkinData& skin, const ISkinConfig& config);
/// "45%" and the fill. `rounded` is how the text rounds the value.
void ShowProgress(UiLabel& text, engine::Image& fill, const Localization& texts, int rounded, float progress);
/// The skin is the player's: the text and the picture swell, and the rays come out.
void ShowTaken(UiLabel& text, engine::Image& icon, engine::GameObject& flare, const Localization& texts);

} // namespace SkinBarLook
} // namespace Tolvane
