// A picture that follows the language.
#pragma once

#include "ui/widgets/Images.h"

#include <string>

namespace Tolvane {

/// The text of its key is a sprite's name. A sprite of that name followed by "_" and the language is
/// preferred; if there is neither, the picture stays as it is.
class UiLocalizableImage : public UiImage, public IAnyLocalizationListener {
public:
    const std::string& LocalizeImageKey() const { return _localizeImageKey; }
    void SetLocalizeImageKey(std::string key);
    void Localize();

    void OnAnyLocalization(AppEntity, const std::shared_ptr<Localization>&) override { Localize(); }

    bool IsLocalizable = true;

    ENGINE_FIELDS_AFTER(UiImage, IsLocalizable, _localizeImageKey)

private:
    void OnEnable() override;
    void OnDisable() override { _listener.Destroy(); }

    std::string _localizeImageKey;
    ListenerEntity<AppEntity> _listener;
};

} // namespace Tolvane
