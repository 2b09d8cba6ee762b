// The looks that the two bars towards a progress skin share.
#include "skins/progress/SkinBarLook.h"

#include "engine/canvas/Image.h"
#include "engine/tween/Tweens.h"
#include "model/config/SkinConfig.h"
#include "services/localization/Localization.h"
#include "ui/widgets/Labels.h"

namespace Tolvane::SkinBarLook {

namespace {

constexpr float GrowSeconds = 1;
constexpr float GrownScale = 1.1F;

} // namespace

void ShowLockedSkin(engine::Image& icon, const SkinData& skin, const ISkinConfig& config) {
    icon.SetMaterial(config.SkinProgressLockedIcon());
    // The skin's own picture for the bar goes first; its ordinary icon serves only when there is
    // none.
    icon.SetSprite(skin.ProgressIconOverride ? skin.ProgressIconOverride : skin.Icon);
}

void ShowProgress(UiLabel& text, engine::Image& fill, const Localization& texts, int rounded,
                  float progress) {
    // The text takes the rounded value and the fill the exact one, so the bar moves smoothly
    // between whole numbers: 45.4 can read 45 while the fill stands at 0.454.
    text.SetText(texts.SkinProgressProgressLabel(std::to_string(rounded)));
    fill.SetFillAmount(progress / 100);
}

void ShowTaken(UiLabel& text, engine::Image& icon, engine::GameObject& flare, const Localization& texts) {
    // Both scales stay at 1.1 afterwards, so a view that is shown again has to set them back to 1
    // itself.
    engine::tween::Scale(text, GrownScale, GrowSeconds).WithEase(engine::Ease::OutElastic);
    engine::tween::Scale(icon, GrownScale, GrowSeconds).WithEase(engine::Ease::OutElastic);
    flare.SetActive(true);
    text.SetText(texts.SkinProgressUnlockedLabel());
}

} // namespace Tolvane::SkinBarLook
