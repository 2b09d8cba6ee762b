// Turns kinds of feedback into timed vibrations.
#include "services/haptics/TapticFeedbackService.h"

#include "platform/sdk/Haptics.h"

namespace Tolvane {
namespace {

// Maps kinds of feedback to vibration lengths and passes them to the platform's haptics interface.
// The constructor fetches that interface and calls Init before either method can ask for a
// vibration. Impacts last longer the heavier they are, from 10 to 50 milliseconds, whereas
// notifications share one length.
constexpr int NotificationMilliseconds = 20;
constexpr int LightMilliseconds = 10;
constexpr int MediumMilliseconds = 20;
constexpr int HeavyMilliseconds = 50;

} // namespace

TapticFeedbackService::TapticFeedbackService()
    : _tapticFeedbackClass(platform::Platform::Sdk<platform::IHaptics>()) {
    _tapticFeedbackClass.Init();
}

void TapticFeedbackService::Notification(NotificationFeedback feedback) {
    // Lets through Success, Error and whatever is declared between them; a value outside that
    // range gives no vibration.
    if (feedback >= NotificationFeedback::Success && feedback <= NotificationFeedback::Error) {
        _tapticFeedbackClass.Vibrate(NotificationMilliseconds);
    }
}

void TapticFeedbackService::Impact(ImpactFeedback feedback) {
    switch (feedback) {
    case ImpactFeedback::Light:
        return _tapticFeedbackClass.Vibrate(LightMilliseconds);
    case ImpactFeedback::Medium:
        return _tapticFeedbackClass.Vibrate(MediumMilliseconds);
    case ImpactFeedback::Heavy:
        return _tapticFeedbackClass.Vibrate(HeavyMilliseconds);
    case ImpactFeedback::None:
        return;
    }
}

} // namespace Tolvane
