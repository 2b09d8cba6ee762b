// The widgets that show a text.
#pragma once

#include "engine/canvas/Text.h"
#include "model/values/StyleContent.h"
#include "ui/themes/UiElement.h"

#include <string>
#include <string_view>

namespace Tolvane {

ENGINE_ENUM(WorldLabelStyle, Text);

/// A text that follows the language and the theme.
class BaseLabel : public Themed<>, public IAnyLocalizationListener {
public:
    const std::string& Text() const { return Label->GetText(); }
    /// Also picks the font for the present language.
    virtual void SetText(std::string_view text) = 0;

    engine::Color GetColor() const { return Label->GetColor(); }
    void SetColor(engine::Color color) { Label->SetColor(color); }

    const std::string& LocalizeTextKey() const { return _localizeTextKey; }
    void SetLocalizeTextKey(std::string key);
    /// Shows the text of the key, if the label is localizable and the texts are loaded.
    void Localize();
    void OnAnyLocalization(AppEntity entity, const std::shared_ptr<Localization>& value) override;

    engine::Ref<engine::Text> Label;
    /// Clear this on a label that code fills, or its text is replaced whenever it is enabled.
    bool IsLocalizable = true;

    ENGINE_FIELDS_AFTER(Component, Label, IsLocalizable, _localizeTextKey)

protected:
    /// What the template gave the text, whatever has been set since.
    struct DesignedFont {
        engine::Asset<engine::Font> Font;
        engine::Asset<engine::TextMaterial> Material;
    };

    const DesignedFont& Initial() const;

private:
    void Awake() override { Initial(); }
    void OnEnable() override;
    void OnDisable() override;

    std::string _localizeTextKey;
    mutable std::optional<DesignedFont> _initial;
    ListenerEntity<AppEntity> _listener;
};

/// A label of the interface.
class UiLabel : public BaseLabel {
public:
    const UiLabelStyleContent& GetStyleContent(UiLabelStyle style) const;
    /// The language's own font if the theme has one, else `font` if themeable, else the designed font.
    engine::Asset<engine::Font> GetFont(const engine::Asset<engine::Font>& font) const;
    void SetText(std::string_view text) override;
    void UpdateState() override;

    UiLabelStyle Style = UiLabelStyle::Copy;

    ENGINE_FIELDS_AFTER(BaseLabel, Style)
};

/// A label on a canvas in the world.
class WorldLabel : public BaseLabel {
public:
    const WorldLabelStyleContent& GetStyleContent(WorldLabelStyle style) const;
    engine::Asset<engine::Font> GetFont(const engine::Asset<engine::Font>& font) const;
    engine::Asset<engine::TextMaterial>
    GetFontMaterial(const engine::Asset<engine::TextMaterial>& material) const;
    void SetText(std::string_view text) override;
    void UpdateState() override;

    WorldLabelStyle Style = WorldLabelStyle::Text;

    ENGINE_FIELDS_AFTER(BaseLabel, Style)
};

} // namespace Tolvane
