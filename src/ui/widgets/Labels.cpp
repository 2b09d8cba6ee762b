// How labels find their text and their font.
#include "ui/widgets/Labels.h"

#include "engine/scene/ComponentRegistry.h"
#include "model/config/ThemeConfig.h"
#include "platform/Platform.h"
#include "services/localization/Localization.h"

#include <algorithm>

namespace Tolvane {
namespace {

using engine::Asset;
using engine::Font;

/// The entry for the present language, or null.
template <class Overwrite>
const Overwrite* FindOverwrite(const std::vector<Overwrite>& overwrites) {
    // Most of the work is skipped for a theme without overwrites, as the language is not even
    // looked up.
    if (overwrites.empty()) {
        return nullptr;
    }
    const AppContext& app = Contexts::sharedInstance().app;
    // Before the app has a language, the device's own stands in, so early labels can already get a
    // matching font.
    const std::string language =
        app.hasLanguage() ? app.language().Value : platform::Platform::ThisDevice().Language;
    // The match is exact: an entry for "en" does not serve "en-US". With two entries for one
    // language the first wins. The result points into the given list and is valid only as long as
    // that is.
    const auto match = std::ranges::find(overwrites, language, &Overwrite::Language);
    return match == overwrites.end() ? nullptr : &*match;
}

} // namespace

ENGINE_COMPONENT(UiLabel);
ENGINE_COMPONENT(WorldLabel);

void BaseLabel::SetLocalizeTextKey(std::string key) {
    // Kept even if nothing can be translated yet, so that OnAnyLocalization can fill in the text
    // once a localization arrives.
    _localizeTextKey = std::move(key);
    Localize();
}

void BaseLabel::Localize() {
    const AppContext& app = Contexts::sharedInstance().app;
    // A label that is not localizable, or that wakes before the localization is there, keeps the
    // text it has.
    if (IsLocalizable && app.hasLocalization()) {
        SetText(app.localization().value->Item(_localizeTextKey));
    }
}

void BaseLabel::OnAnyLocalization(AppEntity, const std::shared_ptr<Localization>&) {
    Localize();
}

const BaseLabel::DesignedFont& BaseLabel::Initial() const {
    // Code may fill a label that is still inactive, and so has not woken.
    if (!_initial) {
        // Taken once, on first request. For a label that the theme leaves alone, GetFont asks for
        // it before SetFont runs, so what is kept is the designed font and not a replacement.
        _initial = DesignedFont{Label->GetFont(), Label->GetMaterial()};
    }
    return *_initial;
}

void BaseLabel::OnEnable() {
    // A disabled label has no listener and misses language changes, so enabling has to bring style
    // and text up to date as well as listen again.
    _listener.Create().AddAnyLocalizationListener(this);
    UpdateState();
    Localize();
}

void BaseLabel::OnDisable() {
    _listener.Destroy();
}

const UiLabelStyleContent& UiLabel::GetStyleContent(UiLabelStyle style) const {
    // In the order of UiLabelStyle.
    static constexpr std::array Entries{&IThemeConfig::Copy,
                                        &IThemeConfig::Title,
                                        &IThemeConfig::PopupCopy,
                                        &IThemeConfig::PopupTitle,
                                        &IThemeConfig::GdprCopy,
                                        &IThemeConfig::GdprTitle,
                                        &IThemeConfig::ButtonText,
                                        &IThemeConfig::AccentButtonText,
                                        &IThemeConfig::DeclineButtonText,
                                        &IThemeConfig::SubtleButtonText,
                                        &IThemeConfig::LightButtonText,
                                        &IThemeConfig::InputFieldPopup,
                                        &IThemeConfig::InputFieldPlaceholderPopup};
    // The style is a position in the table: 2 gives PopupCopy. Anything past the 13 entries falls
    // back to Copy, including a negative value, which the cast makes huge. A new style needs its
    // entry at the same position.
    const auto index = static_cast<std::size_t>(style);
    return (Theme().*Entries[index < Entries.size() ? index : 0])();
}

Asset<Font> UiLabel::GetFont(const Asset<Font>& font) const {
    const Asset<Font>& plain = IsThemeable() ? font : Initial().Font;
    // An entry for the present language beats both the theme's font and the designed one, so even
    // an unthemed label changes font in such a language, and gets its own back in one without an
    // entry.
    const UiLabelFontOverwrite* const overwrite = FindOverwrite(Theme().FontOverwrite());
    return overwrite ? overwrite->Font : plain;
}

void UiLabel::SetText(std::string_view text) {
    // The font depends on the language, and a language change arrives here as a new text through
    // Localize, so it is chosen afresh each time. Colour and size are left to UpdateState.
    Label->SetFont(GetFont(GetStyleContent(Style).Font));
    Label->SetText(text);
}

void UiLabel::UpdateState() {
    if (IsThemeable()) {
        const UiLabelStyleContent& style = GetStyleContent(Style);
        Label->SetFont(GetFont(style.Font));
        Label->SetColor(style.Color);
        Label->SetFontSize(style.MaxSize);
    }
}

const WorldLabelStyleContent& WorldLabel::GetStyleContent(WorldLabelStyle) const {
    return Theme().WorldText();
}

Asset<Font> WorldLabel::GetFont(const Asset<Font>& font) const {
    const Asset<Font>& plain = IsThemeable() ? font : Initial().Font;
    // World labels have their own list, whose entries carry a material beside the font.
    const WorldLabelFontOverwrite* const overwrite = FindOverwrite(Theme().WorldFontOverwrite());
    return overwrite ? overwrite->Font : plain;
}

Asset<engine::TextMaterial> WorldLabel::GetFontMaterial(const Asset<engine::TextMaterial>& material) const {
    const Asset<engine::TextMaterial>& plain = IsThemeable() ? material : Initial().Material;
    // Follows the same order of preference as GetFont and searches the same list, so in
    // UpdateState font and material come from the same entry.
    const WorldLabelFontOverwrite* const overwrite = FindOverwrite(Theme().WorldFontOverwrite());
    return overwrite ? overwrite->Material : plain;
}

void WorldLabel::SetText(std::string_view text) {
    Label->SetFont(GetFont(GetStyleContent(Style).Font));
    Label->SetText(text);
}

void WorldLabel::UpdateState() {
    // An unthemed label keeps its designed colour and size.
    if (IsThemeable()) {
        const WorldLabelStyleContent& style = GetStyleContent(Style);
        Label->SetMaterial(GetFontMaterial(style.Material));
        Label->SetFont(GetFont(style.Font));
        Label->SetColor(style.Color);
        Label->SetFontSize(style.MaxSize);
    }
}

} // namespace Tolvane
