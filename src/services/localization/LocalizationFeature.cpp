// Choosing the language and building its texts.
#include "services/localization/LocalizationFeature.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "services/localization/LanguageUtil.h"
#include "services/localization/Localization.h"

namespace Tolvane {

using platform::Platform;

namespace {

constexpr engine::Logger Log("Tolvane.LocalizationSystem");

class LanguageChangeSystem : public ReactiveSystem<AppEntity> {
public:
    explicit LanguageChangeSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::Language().Added()) {}

private:
    bool Filter(AppEntity entity) const override { return entity.hasLanguage(); }
};

/// The stored name is only a record: every start begins with the device's language.
class LanguageUserDataSystem : public LanguageChangeSystem {
public:
    using LanguageChangeSystem::LanguageChangeSystem;

    void Initialize() override { _contexts.app.SetLanguage(Platform::ThisDevice().Language); }

private:
    void Execute(const Entities&) override {
        Platform::Prefs().SetString("Tolvane.Localization.Language", _contexts.app.language().Value);
    }
};

class LocalizationSystem : public LanguageChangeSystem {
public:
    using LanguageChangeSystem::LanguageChangeSystem;

private:
    void Execute(const Entities&) override {
        const std::optional<std::string> base = LanguageUtil::ReadTexts("base");
        if (!base) {
            throw engine::Error("The text asset \"base\" is missing");
        }
        _contexts.app.ReplaceLocalization(Build(*base, _contexts.app.language().Value));
    }

    /// A damaged translation must not leave the player without texts.
    static std::shared_ptr<Localization> Build(const std::string& base, const std::string& language) {
        try {
            return std::make_shared<Localization>(base, LanguageUtil::ReadTexts(language));
        } catch (const engine::Error& error) {
            auto fallback = std::make_shared<Localization>(base, std::nullopt);
            Log.Error("{} (in the texts of {}; the base texts are shown instead)", error.what(), language);
            return fallback;
        }
    }
};

} // namespace

LocalizationFeature::LocalizationFeature(Contexts& contexts) {
    Add<LanguageUserDataSystem>(contexts);
    Add<LocalizationSystem>(contexts);
}

} // namespace Tolvane
