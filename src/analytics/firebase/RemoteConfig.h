// Fetching remote values, handing them to the configuration records, and reporting what changed.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "model/Contexts.h"

#include <map>

namespace Tolvane {

/// Each task tells whether values were fetched and activated; a silent or failing service gives false.
struct InitializeFirebaseRemoteConfigLoader {
    static engine::Task<bool> LoadRemoteConfig(ConfigContext& configContext, bool firebaseIsInitialized,
                                               bool useRemoteConfig);
    /// Binds every record with remote fields, also those that are loaded later, and then fetches.
    static engine::Task<bool> InitializeRemoteConfigAsync(ConfigContext& configContext, bool useRemoteConfig);
    static engine::Task<bool> FetchConfigs(engine::TimeSpan cacheExpiration);

private:
    static void AddConfig(ConfigEntity entity, int index);
};

class FirebaseRemoteConfigService {
public:
    /// The player's group, by the experiment's id.
    using AbTests = std::map<std::string, std::string>;

    static constexpr std::string_view ZembrikExperimentPrefix = "zembrik_exp_";
    static constexpr const char* TrackedAbTestsPrefKey = "Tolvane.Firebase.TrackedAbTests";

    explicit FirebaseRemoteConfigService(Contexts& contexts);

    /// Reports what changed, takes a new snapshot of the values, and has every bound record read it.
    void UpdateRemoteConfig();
    /// Reports each remote value that the snapshot lacks or has otherwise.
    void TrackRemoteConfigChanges() const;
    /// Reports the experiments that began or ended since the last fetch.
    void UpdateAbTestTracking() const;
    AbTests GetRemoteAbTests() const;

private:
    Contexts& _contexts;
    Group<ConfigEntity> _records;
};

} // namespace Tolvane
