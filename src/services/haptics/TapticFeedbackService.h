// Turns kinds of feedback into timed vibrations.
#pragma once

#include "app/Service.h"
#include "model/values/FeedbackTypes.h"

namespace platform {
class IHaptics;
}

namespace Tolvane {

/// Game code does not call this: it creates an App entity with a Taptic...Feedback component.
class TapticFeedbackService : public Service<TapticFeedbackService> {
public:
    TapticFeedbackService();

    void Notification(NotificationFeedback feedback);
    void Impact(ImpactFeedback feedback);
    /// A timed vibration cannot be fine enough for this.
    void Selection() {}

private:
    platform::IHaptics& _tapticFeedbackClass;
};

} // namespace Tolvane
