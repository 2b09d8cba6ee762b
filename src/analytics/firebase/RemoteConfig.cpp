// Fetching remote values, handing them to the configuration records, and reporting what changed.
#include "analytics/firebase/RemoteConfig.h"

#include "analytics/TrackingService.h"
#include "app/startup/AwaitSdk.h"
#include "app/storage/Json.h"
#include "app/storage/UserData.h"
#include "model/RemoteRecords.h"
#include "platform/Platform.h"
#include "platform/sdk/Firebase.h"

namespace Tolvane {

using engine::Task;

namespace {

using AbTests = FirebaseRemoteConfigService::AbTests;

// Fetches remote values, passes them to the configuration records and reports changes and
// experiments to TrackingService. LoadRemoteConfig() registers the records through AddConfig() and
// then waits for the fetch. Success sets hasRemoteConfig, and records added from then on are
// updated as they arrive. Those registered earlier get their values from UpdateRemoteConfig(),
// which compares the SDK's values with the snapshot in the Config context before replacing it.
// Experiments are compared with a list kept in UserData, so their starts and ends are noticed
// across runs.
constexpr engine::Logger Log("InitializeFirebaseRemoteConfigLoader");
constexpr engine::Logger ServiceLog("FirebaseRemoteConfigService");

/// Its value must reach nobody but the privacy service.
constexpr std::string_view SecretKey = "App_GdprDeleteDataKey";
// Counted in characters, not bytes; Shortened() applies it.
constexpr int LongestReportedValue = 100;

engine::PerRun<bool> hasRemoteConfig;

platform::IFirebaseRemoteConfig& Sdk() {
    return platform::Platform::Sdk<platform::IFirebaseRemoteConfig>();
}

Task<bool> FetchAndActivate(engine::TimeSpan cacheExpiration) {
    try {
        co_await Sdk().FetchAsync(cacheExpiration);
    } catch (const std::exception& failure) {
        // Only Firebase's own exception carries an error code, which is logged in addition to the
        // general warning.
        if (const auto* const reported = dynamic_cast<const platform::FirebaseException*>(&failure)) {
            engine::EngineLog.Warn("{}. ErrorCode: {}", reported->what(), reported->ErrorCode);
        }
        Log.Warn("Could not fetch remote config: {}", failure.what());
        co_return false;
    }
    // Stands outside the try block: a failure here passes to whoever awaits the task, and
    // hasRemoteConfig stays unset.
    co_await Sdk().ActivateAsync();
    Log.Info("Fetched remote config: True");
    *hasRemoteConfig = true;
    co_return true;
}

/// Counts characters, so that none is cut in half.
std::string Shortened(const std::string& text) {
    int characters = 0;
    const auto end = std::ranges::find_if(text, [&](unsigned char byte) {
        // In UTF-8, a byte of the form 10xxxxxx continues a character, so only the other bytes
        // count. The two bytes C3 A9 are one character. The search stops at the first byte of
        // character 101, which leaves 100 whole ones; a shorter text is kept entire.
        const bool continuesCharacter = (byte & 0xC0U) == 0x80U;
        return !continuesCharacter && ++characters > LongestReportedValue;
    });
    return {text.begin(), end};
}

/// A damaged text reads as no experiments.
AbTests ReadAbTests(const char* key) {
    AbTests tests;
    const std::string stored = UserData::Read(key, "");
    try {
        // Nothing stored is read as an empty object, so a first run gives no warning.
        const engine::Data data = engine::Data::FromJson(stored.empty() ? "{}" : stored, key);
        // Valid JSON of another kind, such as a list, is treated like a damaged text.
        if (data.Type != engine::Data::Kind::Map) {
            throw engine::Error("{} is not a JSON object", key);
        }
        for (const engine::Data& test : data.Items) {
            tests[test.Key] = test.Text;
        }
    } catch (const engine::Error& error) {
        ServiceLog.Warn("The stored experiments are forgotten: {}", error.what());
    }
    return tests;
}

void WriteAbTests(const char* key, const AbTests& tests) {
    std::string members;
    for (const auto& [id, group] : tests) {
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", Json::Write(id), Json::Write(group));
    }
    // The doubled braces print as single ones and the pair between them takes the members. Tests a
    // and b in groups x and y give {"a":"x","b":"y"}, and no tests give {}.
    UserData::Write(key, fmt::format("{{{}}}", members));
}

} // namespace

Task<bool> InitializeFirebaseRemoteConfigLoader::LoadRemoteConfig(ConfigContext& configContext,
                                                                  bool firebaseIsInitialized,
                                                                  bool useRemoteConfig) {
    Log.Info("Initialize Firebase Remote Config");
    if (!firebaseIsInitialized) {
        Log.Error("Could not initialize Firebase Remote Config due to failed Firebase initialization");
        co_return false;
    }
    const bool fetched = co_await InitializeRemoteConfigAsync(configContext, useRemoteConfig);
    Log.Info("Firebase Remote Config initialized (Fetched: {})", fetched ? "True" : "False");
    co_return fetched;
}

Task<bool> InitializeFirebaseRemoteConfigLoader::InitializeRemoteConfigAsync(ConfigContext& configContext,
                                                                             bool useRemoteConfig) {
    if (!useRemoteConfig) {
        co_return false;
    }
    // Covers records added from now on, also while the fetch is under way. The loop below covers
    // those already there.
    configContext.OnComponentAdded.Add(
        {configContext, [](ecs::Entity entity, int index) { AddConfig(ConfigEntity(entity), index); }});
    for (const ConfigEntity entity : configContext.GetEntities()) {
        for (const int index : entity.GetComponentIndices()) {
            AddConfig(entity, index);
        }
    }
    co_return co_await FetchConfigs(Sdk().DefaultCacheExpiration());
}

Task<bool> InitializeFirebaseRemoteConfigLoader::FetchConfigs(engine::TimeSpan cacheExpiration) {
    const Task<bool> fetch = FetchAndActivate(cacheExpiration);
    const bool fetched = co_await AwaitSdk(fetch, "Remote config");
    // A late answer would reach only the records loaded after it.
    fetch.Stop();
    co_return fetched;
}

void InitializeFirebaseRemoteConfigLoader::AddConfig(ConfigEntity entity, int index) {
    const std::shared_ptr<IRemoteConfig> record = RemoteRecordOf(entity, index);
    if (!record) {
        return;
    }
    Log.Info("Found remote config: {} {}", entity.ToString(),
             Contexts::sharedInstance().config.NameOf(index));
    // Puts the entity into the group that UpdateRemoteConfig() walks.
    entity.ReplaceIRemoteConfig(record);
    if (*hasRemoteConfig) {
        record->Update();
    }
}

FirebaseRemoteConfigService::FirebaseRemoteConfigService(Contexts& contexts)
    : _contexts(contexts), _records(contexts.config.GetGroup(ConfigMatcher::IRemoteConfig())) {}

void FirebaseRemoteConfigService::UpdateRemoteConfig() {
    // Has to come before the snapshot is replaced, or there would be no difference to find. The
    // first call has no snapshot and reports nothing.
    if (_contexts.config.hasRemoteConfig()) {
        TrackRemoteConfigChanges();
    }
    _contexts.config.ReplaceRemoteConfig(Sdk().AllValues());
    // With no values at all, the records keep what they have.
    if (_contexts.config.remoteConfig().Value.empty()) {
        return;
    }
    for (const ConfigEntity entity : _records.GetEntities()) {
        entity.iRemoteConfig().Value->Update();
    }
}

void FirebaseRemoteConfigService::TrackRemoteConfigChanges() const {
    const platform::ConfigValues& snapshot = _contexts.config.remoteConfig().Value;
    for (const auto& [key, value] : Sdk().AllValues()) {
        // Skips values that did not come from the server, and experiments, which
        // UpdateAbTestTracking() reports with events of their own.
        if (value.Source != platform::ValueSource::RemoteValue || key.starts_with(ZembrikExperimentPrefix) ||
            key == SecretKey) {
            continue;
        }
        const bool isNew = !snapshot.contains(key);
        const std::string previous = isNew ? "" : snapshot.at(key).StringValue;
        // Compares the full texts, so a difference after character 100 counts, even though the
        // shortened texts in the event look alike.
        const bool changed = previous != value.StringValue;
        // A new key with an empty value equals the empty previous text, so it is reported only
        // because of isNew, with changed as false.
        if (isNew || changed) {
            TrackingService::Instance().TrackRemoteConfigChanged(key, Shortened(value.StringValue),
                                                                 Shortened(previous), changed);
        }
    }
}

// Compares the stored tests with the current ones by id. With a and b stored and b and c current,
// c starts, a ends, and b and c are stored.
void FirebaseRemoteConfigService::UpdateAbTestTracking() const {
    TrackingService& tracking = TrackingService::Instance();
    const AbTests tracked = ReadAbTests(TrackedAbTestsPrefKey);
    const AbTests current = GetRemoteAbTests();
    for (const auto& [id, group] : current) {
        if (!tracked.contains(id)) {
            tracking.SetFirebaseUserProperty(std::string(ZembrikExperimentPrefix) + id, group);
            tracking.TrackAbTestStart(id, group);
        }
    }
    for (const auto& [id, group] : tracked) {
        if (!current.contains(id)) {
            tracking.SetFirebaseUserProperty(std::string(ZembrikExperimentPrefix) + id, std::nullopt);
            tracking.TrackAbTestEnd(id, group);
        }
    }
    // Written after the events, so that a run which ends in between sends them again next time and
    // does not lose them.
    WriteAbTests(TrackedAbTestsPrefKey, current);
}

AbTests FirebaseRemoteConfigService::GetRemoteAbTests() const {
    AbTests tests;
    for (const auto& [key, value] : Sdk().AllValues()) {
        // An empty value counts as not taking part, so emptying it ends a tracked test. The prefix
        // is cut off the id here and put back for the user property.
        if (key.starts_with(ZembrikExperimentPrefix) && !value.StringValue.empty()) {
            tests[key.substr(ZembrikExperimentPrefix.size())] = value.StringValue;
        }
    }
    return tests;
}

} // namespace Tolvane
