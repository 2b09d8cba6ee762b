// The answers that a player or the system gives about tracking.
#pragma once

#include "engine/assets/DesignerFields.h"

namespace Tolvane {

/// The consent to one purpose. Stored as its number.
enum class GdprStatus {
    /// The player was never asked, since the rules do not apply.
    NotAffected,
    OptIn,
    /// Refused, or not yet answered.
    OptOut,
};

/// Only a refusal stops a purpose.
constexpr bool IsAllowed(GdprStatus status) {
    return status != GdprStatus::OptOut;
}

/// The operating system's verdict on tracking.
ENGINE_ENUM(TrackingAuthorizationStatus, NotRequired = -1, NotDetermined, Restricted, Denied, Authorized);

/// The answer to the popup that comes before the system's own alert.
enum class ConsentAlertPrePopupResult { Allow, Deny, Later };

} // namespace Tolvane
