// The kinds of vibration.
#pragma once

namespace Tolvane {

/// The strength of a knock.
enum class ImpactFeedback { None, Light, Medium, Heavy };

/// The outcome that a vibration announces.
enum class NotificationFeedback { None, Success, Warning, Error };

} // namespace Tolvane
