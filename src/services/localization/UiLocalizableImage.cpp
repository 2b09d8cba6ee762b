// A picture that follows the language.
#include "services/localization/UiLocalizableImage.h"

#include "app/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/localization/Localization.h"

namespace Tolvane {

// Turns a text key into a picture: Localize looks up the key's text, tries it as a sprite name and
// sets the first sprite that loads. It runs when the key is set, when the component is enabled and
// when new texts arrive, and does nothing before there are any texts.
ENGINE_COMPONENT(UiLocalizableImage);

void UiLocalizableImage::SetLocalizeImageKey(std::string key) {
    _localizeImageKey = std::move(key);
    Localize();
}

void UiLocalizableImage::Localize() {
    AppContext& app = Contexts::sharedInstance().app;
    if (!IsLocalizable || !app.hasLocalization()) {
        return;
    }
    const std::string path = app.localization().value->Item(_localizeImageKey);
    // With the text "Logo" and the language "de" this tries "Logo_de" and then "Logo".
    for (const std::string& name : {path + "_" + app.language().Value, path}) {
        if (const auto sprite = Assets::Load<engine::Sprite>(false, name)) {
            SetSprite(sprite);
            return;
        }
    }
}

void UiLocalizableImage::OnEnable() {
    _listener.Create().AddAnyLocalizationListener(this);
    // The listener is gone while the component is disabled, so a change of language in that time
    // is caught up here.
    Localize();
}

} // namespace Tolvane
