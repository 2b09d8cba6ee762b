// The way from one level to the next, through whatever stands between them.
#pragma once

namespace Tolvane::Drive {

/// The name of the button that leads on from what is in front: an end popup, an ad, a question about
/// consent, rating or an update, or the menu. Null when none of them can be tapped just now.
const char* FindWayOn();

} // namespace Tolvane::Drive
