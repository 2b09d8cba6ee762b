// One app that the cross-promotion card advertises.
#pragma once

#include "engine/assets/DesignerFields.h"

#include <string>

namespace Tolvane {

/// The app, its store pages and its video.
struct XpromoEntry {
    std::string Name;
    std::string AppStoreAppId;
    std::string GooglePlayAppId;
    /// The attribution provider's tracker tokens.
    std::string AndroidTracker;
    std::string iOSTracker;
    /// The name of the clip, which is loaded only when the card plays it.
    std::string VideoClip;
    /// Not shown to players under the GDPR.
    bool NonEuOnly = false;

    ENGINE_FIELDS(Name, AppStoreAppId, GooglePlayAppId, AndroidTracker, iOSTracker, VideoClip, NonEuOnly)
};

namespace XpromoEntryExtension {

/// The tracker token of the platform that the game is built for.
inline const std::string& Tracker(const XpromoEntry& entry) {
    return entry.AndroidTracker;
}

} // namespace XpromoEntryExtension

} // namespace Tolvane
