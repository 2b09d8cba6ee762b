// The calls that the game makes on the engine's own analytics, crash reports and ads SDK.
#pragma once

#include "platform/sdk/EventParameters.h"

#include <string>

namespace platform {

/// The events that the service predefines for levels.
enum class StandardLevelEvent { Start, Complete, Quit, Fail, Skip };

class IEngineAnalytics {
public:
    virtual ~IEngineAnalytics() = default;

    /// With false, the service stays off until ResumeInitialization.
    virtual void SetInitializeOnStartup(bool initialize) = 0;
    virtual void ResumeInitialization() = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetDeviceStatsEnabled(bool enabled) = 0;
    virtual void SetLimitUserTracking(bool limit) = 0;
    virtual void SetPerformanceReportingEnabled(bool enabled) = 0;
    virtual void SetCrashReportMetadata(const std::string& key, const std::string& value) = 0;

    virtual void CustomEvent(const std::string& name, const EventParameters& values) = 0;
    virtual void LevelEvent(StandardLevelEvent event, int level, const EventParameters& values) = 0;
    /// Sets one value of the ads SDK's metadata, and commits it.
    virtual void CommitAdsMetaData(const std::string& key, double value) = 0;
};

} // namespace platform
