// Which privacy rules apply to the player, and the stored answers to them.
#include "consent/GdprFeature.h"

#include "consent/LocaleService.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace Tolvane {

using platform::Platform;

namespace {

// These names are part of the saved data. After a rename, ReadConsent would find nothing and fall
// back to its default, losing the player's answer.
constexpr const char* AgeKey = "Tolvane.Gdpr.Consent.Age";
constexpr const char* AnalyticsKey = "Tolvane.Gdpr.Consent.Analytics";
constexpr const char* AdvertisingKey = "Tolvane.Gdpr.Consent.Advertising";

// A missing key reads as -1 and, like any number outside the range, counts as no answer. The check
// relies on NotAffected being the lowest status and OptOut the highest. A valid stored answer wins
// over the region: a saved OptIn stays OptIn wherever the player is now.
GdprStatus ReadConsent(const char* key, bool isUserAffectedByGdpr) {
    const auto stored = static_cast<GdprStatus>(Platform::Prefs().GetInt(key, -1));
    if (stored >= GdprStatus::NotAffected && stored <= GdprStatus::OptOut) {
        return stored;
    }
    return isUserAffectedByGdpr ? GdprStatus::OptOut : GdprStatus::NotAffected;
}

/// Only writes: the default depends on the region, which is not known yet when systems initialise.
template <class Component>
class ConsentUserDataSystem : public ReactiveSystem<AppEntity> {
public:
    ConsentUserDataSystem(Contexts& contexts, const ecs::Matcher<AppEntity>& matcher, const char* key)
        : ReactiveSystem(contexts, matcher.Added()), _key(key) {}

private:
    bool Filter(AppEntity entity) const override { return entity.Has<Component>(); }

    void Execute(const Entities& entities) override {
        // When several changes arrive in one batch, the last one is kept. The status is stored as
        // its number, so renumbering GdprStatus would change the meaning of existing saves.
        Platform::Prefs().SetInt(_key, static_cast<int>(entities.back().template Get<Component>().Value));
    }

    const char* _key;
};

using GdprAgeUserDataSystem = ConsentUserDataSystem<GdprAgeComponent>;
using GdprAnalyticsUserDataSystem = ConsentUserDataSystem<GdprAnalyticsComponent>;
using GdprAdvertisingUserDataSystem = ConsentUserDataSystem<GdprAdvertisingComponent>;

/// Versions before 0.39.0 kept one consent for everything.
class GdprMigration0390System : public System {
public:
    using System::System;

    // The old key itself marks that there is work to do. It is deleted last, so a run that was cut
    // short starts over at the next launch and writes the same values again.
    void Initialize() override {
        if (!Platform::Prefs().HasKey(OldKey)) {
            Log.Info("Gdpr migration 0.39.0: not necessary");
            return;
        }
        for (const char* key : {AdvertisingKey, AnalyticsKey, AgeKey}) {
            Migrate(key);
        }
        Platform::Prefs().DeleteKey(OldKey);
    }

private:
    static constexpr engine::Logger Log{"GdprMigration0390System"};
    static constexpr const char* OldKey = "Tolvane.Gdpr.Consent";
    static constexpr int OldOptIn = 2;

    static void Migrate(const char* key) {
        // Only an opt-in is carried over: an old value of 2 sets all three consents to OptIn. With
        // another value nothing is written, and ReadConsent later chooses the default.
        if (Platform::Prefs().GetInt(OldKey) == OldOptIn) {
            Platform::Prefs().SetInt(key, static_cast<int>(GdprStatus::OptIn));
            Log.Info("Gdpr migration 0.39.0: opt in consent for {}", key);
        } else {
            Log.Info("Gdpr migration 0.39.0 - not necessary: {}", key);
        }
    }
};

} // namespace

void GdprLoader::Initialize(AppContext& appContext, const LocaleService& localeService) {
    // The consent loaders take the GDPR flag as a parameter to choose their default, so it must be
    // settled before they run. The CCPA flag has no part in that default.
    const bool isForced = Platform::Prefs().GetInt(ForcePopupKey) == 1;
    appContext.isUserAffectedByGdpr(isForced || LocaleService::NeedsGdprConsent(localeService.Region()));
    appContext.isUserAffectedByCcpa(isForced || LocaleService::NeedsCcpaConsent(localeService.SubRegion()));
}

void GdprAgeUserLoader::Initialize(AppContext& appContext, bool isUserAffectedByGdpr) {
    appContext.SetGdprAge(ReadConsent(AgeKey, isUserAffectedByGdpr));
}

void GdprAnalyticsUserDataLoader::Initialize(AppContext& appContext, bool isUserAffectedByGdpr) {
    appContext.SetGdprAnalytics(ReadConsent(AnalyticsKey, isUserAffectedByGdpr));
}

void GdprAdvertisingUserDataLoader::Initialize(AppContext& appContext, bool isUserAffectedByGdpr) {
    appContext.SetGdprAdvertising(ReadConsent(AdvertisingKey, isUserAffectedByGdpr));
}

// In each line the system's component, the matcher and the key must belong to the same consent.
// The compiler does not check the key, and a wrong one would store one answer in place of another.
GdprFeature::GdprFeature(Contexts& contexts) {
    Add<GdprMigration0390System>(contexts);
    Add<GdprAdvertisingUserDataSystem>(contexts, AppMatcher::GdprAdvertising(), AdvertisingKey);
    Add<GdprAnalyticsUserDataSystem>(contexts, AppMatcher::GdprAnalytics(), AnalyticsKey);
    Add<GdprAgeUserDataSystem>(contexts, AppMatcher::GdprAge(), AgeKey);
}

} // namespace Tolvane
