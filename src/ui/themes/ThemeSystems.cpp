// Loading the UI themes, and choosing the active one.
#include "ui/themes/ThemeSystems.h"

#include "app/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/TextMaterial.h"
#include "model/config/ThemeConfig.h"
#include "platform/Platform.h"

namespace Tolvane {
namespace {

// Loads the theme list into App entities, then picks one of them as the active theme.
// InitThemesSystem must run before ThemeUserDataSystem, which looks the themes up by id. Setting
// the active theme in the config triggers the reactive system, which writes its id to the
// preferences.
constexpr const char* ThemesRecord = "Themes Config";
constexpr const char* ThemeIdKey = "Tolvane.Theme.Id";

struct ScriptableThemesConfig : SearchableScriptableObject {
    std::vector<std::shared_ptr<PrefabThemeConfig>> Themes;

    ENGINE_FIELDS(Themes)
};

} // namespace

void InitThemesSystem::Initialize() {
    const auto record = Assets::Require<ScriptableThemesConfig>(false, ThemesRecord);
    // Checked before the first entity is made, because the loop below dereferences each entry.
    if (std::ranges::count(record->Themes, nullptr) > 0) {
        throw engine::Error("\"{}\" has an empty entry", ThemesRecord);
    }
    for (const auto& theme : record->Themes) {
        _contexts.app.CreateEntity().AddTheme(theme->Id(), theme);
    }
}

ThemeUserDataSystem::ThemeUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, ConfigMatcher::ThemeConfig().Added()) {}

std::string ThemeUserDataSystem::CurrentThemeId() {
    return platform::Platform::Prefs().GetString(ThemeIdKey, DefaultThemeId);
}

void ThemeUserDataSystem::Initialize() {
    // A stored id that no loaded theme has finds nothing here, and the default theme is tried
    // next. If that is absent too, initialisation fails with an error, as there would be nothing
    // to activate.
    AppEntity chosen = _contexts.app.GetEntityWithTheme(CurrentThemeId());
    if (!chosen) {
        chosen = _contexts.app.GetEntityWithTheme(DefaultThemeId);
    }
    if (!chosen) {
        throw engine::Error("\"{}\" has no theme with the id \"{}\"", ThemesRecord, DefaultThemeId);
    }
    // This also counts as an added theme config, so after a fallback Execute replaces the unknown
    // stored id with the default one.
    _contexts.config.SetThemeConfig(chosen.theme().Value);
}

void ThemeUserDataSystem::Execute(const Entities&) {
    platform::Platform::Prefs().SetString(ThemeIdKey, _contexts.config.theme().Id());
}

} // namespace Tolvane
