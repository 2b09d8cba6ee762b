// Choosing the language and building its texts.
#include "services/localization/LocalizationFeature.h"

#include "app/startup/StartupFailure.h"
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
        std::optional<std::string> base;
        try {
            base = ReadBase();
        } catch (const engine::Error& error) {
            // Every language falls back on these texts, so without them the game cannot start. Later, as
            // when a file in an --assets folder was changed, the texts that are shown stay.
            if (!_contexts.app.hasLocalization()) {
                StartupFailure::Report(error);
                throw;
            }
            Log.Error("{} (the texts shown stay)", error.what());
            return;
        }
        _contexts.app.ReplaceLocalization(Build(*base, _contexts.app.language().Value));
    }

    static std::string ReadBase() {
        const std::string path = LanguageUtil::PathOf("base");
        try {
            std::optional<std::string> base = LanguageUtil::ReadTexts("base");
            if (!base) {
                throw engine::Error("there is no such file");
            }
            [[maybe_unused]] const TextTable check{*base}; // refuses a line it cannot read
            return std::move(*base);
        } catch (const engine::Error& error) {
            throw engine::Error("{}: {}", path, error.what());
        }
    }

    /// A damaged translation must not leave the player without texts. The base texts are sound by now.
    static std::shared_ptr<Localization> Build(const std::string& base, const std::string& language) {
        try {
            return std::make_shared<Localization>(base, LanguageUtil::ReadTexts(language),
                                                  LanguageUtil::WordsKeptWithTheNext(language));
        } catch (const engine::Error& error) {
            Log.Error("{}: {} (the base texts are shown instead)", LanguageUtil::PathOf(language),
                      error.what());
            return std::make_shared<Localization>(base, std::nullopt);
        }
    }
};

} // namespace

LocalizationFeature::LocalizationFeature(Contexts& contexts) {
    Add<LanguageUserDataSystem>(contexts);
    Add<LocalizationSystem>(contexts);
}

} // namespace Tolvane
