// The region lookup, and the consent that a start begins with.
#include "analytics/TrackingFixture.h"
#include "consent/GdprFeature.h"
#include "consent/LocaleService.h"
#include "roots/boot/SdkLoaders.h"
#include "support/TestServer.h"

namespace Tolvane {
namespace {

using enum GdprStatus;
using platform::Platform;

// Looks up the player's region, from a server or from the device's country, and checks the privacy
// flags and consents that follow from it. LookUp finishes the load before the Adjust and GDPR
// loaders read locale. LoadConsent calls it in turn and hands the resulting GDPR flag to the three
// consent loaders. The device's country, the preferences and the config therefore have to be set
// before either helper runs.
class RegionTest : public TrackingFixture {
protected:
    void LookUp() {
        const engine::Task<> load = locale.Load();
        StepUntil([&] { return load.IsCompleted(); });
        load.Result();
        AdjustLoader::Initialize(app, locale);
        GdprLoader::Initialize(app, locale);
    }

    void LoadConsent() {
        systems.Add<GdprFeature>(contexts);
        // This comes before the lookup, because waiting for the load already executes the systems.
        systems.Initialize();
        LookUp();
        GdprAgeUserLoader::Initialize(app, app.isUserAffectedByGdpr());
        GdprAnalyticsUserDataLoader::Initialize(app, app.isUserAffectedByGdpr());
        GdprAdvertisingUserDataLoader::Initialize(app, app.isUserAffectedByGdpr());
        Step();
    }

    LocaleService locale;
};

TEST_F(RegionTest, WithoutAHostTheDevicesCountryDecides) {
    const struct {
        const char* Country;
        bool Gdpr;
        bool Ccpa;
    } cases[] = {{"DE", true, false},
                 {"GB", true, false},
                 {"CH", false, false},
                 {"US", false, true},
                 {"", false, false}};
    // All rows share one service and one app, so CH after GB also shows that a flag once set is
    // cleared again.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Country);
        Platform::ThisDevice().Country = each.Country;
        LookUp();
        EXPECT_EQ(app.isUserAffectedByGdpr(), each.Gdpr);
        EXPECT_EQ(app.isUserAffectedByCcpa(), each.Ccpa);
    }
}

TEST_F(RegionTest, TheLastGoodAnswerOutlastsEveryKindOfFailure) {
    // The header names differ in case here and in the failures below; the lookup must not depend
    // on it.
    support::TestServer server({.Headers = {{"X-Client-Region", "US"}, {"x-client-sub-region", "USCA"}}});
    assets.Write("config/Locale Config.json", R"({"RegionLookupHost": ")" + server.Url("") + "\"}");
    Platform::ThisDevice().Country = "FR";
    LookUp();
    EXPECT_EQ(server.Requests().at(0).Path, "/b.txt");
    EXPECT_FALSE(app.isUserAffectedByLimitedAdjustTracking());

    // An error status with complete headers, an answer without the sub-region, and silence. DE
    // would show up if one of the first two were accepted, FR if the device's country took over.
    const support::TestServer::Reply failures[] = {
        {.Status = 503, .Headers = {{"x-client-region", "DE"}, {"x-client-sub-region", "DEBE"}}},
        {.Headers = {{"x-client-region", "DE"}}},
        {.IsSilent = true}};
    for (const auto& failure : failures) {
        server.SetReply(failure);
        LookUp();
        EXPECT_EQ(locale.Region() + "/" + locale.SubRegion(), "US/USCA");
    }
}

TEST_F(RegionTest, AnAbsentOrDamagedConsentIsARefusalUnderTheGdprAndIsStored) {
    Platform::ThisDevice().Country = "FR";
    Platform::Prefs().SetInt("Tolvane.Gdpr.Consent.Age", 1);
    // 3 is no valid answer and must be read as a refusal, just like the missing advertising value,
    // which is stored as 2.
    Platform::Prefs().SetInt("Tolvane.Gdpr.Consent.Analytics", 3);
    LoadConsent();
    EXPECT_EQ(app.gdprAge().Value, OptIn);
    EXPECT_EQ(app.gdprAnalytics().Value, OptOut);
    EXPECT_EQ(Platform::Prefs().GetInt("Tolvane.Gdpr.Consent.Advertising"), 2);
}

TEST_F(RegionTest, TheOldSingleConsentIsCarriedOver) {
    Platform::Prefs().SetInt(GdprLoader::ForcePopupKey, 1);
    // The old key has a numbering of its own: 2 becomes OptIn for all three consents here, while 2
    // under the newer keys is a refusal.
    Platform::Prefs().SetInt("Tolvane.Gdpr.Consent", 2);
    LoadConsent();
    EXPECT_TRUE(app.isUserAffectedByGdpr() && app.isUserAffectedByCcpa());
    EXPECT_THAT((std::vector{app.gdprAge().Value, app.gdprAnalytics().Value, app.gdprAdvertising().Value}),
                testing::Each(OptIn));
    // With the old key gone, a later start cannot carry it over again.
    EXPECT_FALSE(Platform::Prefs().HasKey("Tolvane.Gdpr.Consent"));
}

} // namespace
} // namespace Tolvane
