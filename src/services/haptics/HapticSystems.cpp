// The answer to each frame's haptic requests.
#include "services/haptics/HapticSystems.h"

#include "services/haptics/TapticFeedbackService.h"

#include <algorithm>

namespace Tolvane {

// Reduces a frame's haptic requests to at most one call on TapticFeedbackService. Filter drops
// requests while vibration is off or when their feedback component has gone; Execute then keeps
// the strongest value of each kind before it chooses between the kinds. Initialize installs the
// service instance that Execute fetches, so it has to run first.
TapticFeedbackSystem::TapticFeedbackSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::TapticSelectionFeedback().Added(),
                     AppMatcher::TapticImpactFeedback().Added(),
                     AppMatcher::TapticNotificationFeedback().Added()) {}

void TapticFeedbackSystem::Initialize() {
    TapticFeedbackService::SetInstance(std::make_unique<TapticFeedbackService>());
}

bool TapticFeedbackSystem::Filter(AppEntity entity) const {
    return _contexts.app.isVibrationEnabled() &&
           (entity.hasTapticNotificationFeedback() || entity.hasTapticImpactFeedback() ||
            entity.isTapticSelectionFeedback());
}

void TapticFeedbackSystem::Execute(const Entities& requests) {
    auto notification = NotificationFeedback::None;
    auto impact = ImpactFeedback::None;
    bool isSelection = false;
    for (const AppEntity request : requests) {
        if (request.hasTapticNotificationFeedback()) {
            // The enumerators are compared by value, so their declared order decides which one
            // wins, and None has to stay the lowest.
            notification = std::max(notification, request.tapticNotificationFeedback().Value);
        }
        if (request.hasTapticImpactFeedback()) {
            impact = std::max(impact, request.tapticImpactFeedback().Value);
        }
        isSelection |= request.isTapticSelectionFeedback();
    }

    TapticFeedbackService& service = TapticFeedbackService::Instance();
    // A frame with a Light impact, a Heavy impact and a selection ends in a single Impact(Heavy);
    // the selection is dropped, not saved for the next frame.
    if (notification != NotificationFeedback::None) {
        service.Notification(notification);
    } else if (impact != ImpactFeedback::None) {
        service.Impact(impact);
    } else if (isSelection) {
        service.Selection();
    }
}

} // namespace Tolvane
