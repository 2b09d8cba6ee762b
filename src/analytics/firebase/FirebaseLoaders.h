// The steps of the loading sequence that start Firebase and its modules.
#pragma once

#include "engine/core/Task.h"
#include "model/values/ConsentTypes.h"

#include <optional>
#include <string>

namespace Tolvane {

struct InitializeFirebaseLoader {
    /// Whether Firebase can be used in this run. The answer may never come: wait for it with AwaitSdk.
    static engine::Task<bool> Start();
};

/// Reports the id of this installation. Nothing waits for it.
struct InitializeFirebaseInstallationsLoader {
    static engine::Task<> Initialize(bool firebaseInitialized);
    static void TrackFid(const std::string& fid, const std::optional<std::string>& ftoken);
};

/// Switches the collection of events and crash reports as the player chose.
struct InitializeFirebaseModulesLoder {
    static void Initialize(GdprStatus gdprAnalytics, bool isFirebaseInitialized);

private:
    static void InitializeAnalytics(bool consent);
    static void InitializeCrashlytics(bool consent);
};

} // namespace Tolvane
