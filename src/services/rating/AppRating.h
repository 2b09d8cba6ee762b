// Asking the player for a rating, and opening the app's store page.
#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace Tolvane {

class IRating;

/// `trigger` tells analytics where the request came from.
class AppRating {
public:
    static IRating& Rating();

    /// For a rate button: opens the store page, and leaves the question of a rating open.
    static void RateUserInitiated(const std::string& trigger);
    /// Shows the store's review sheet. Whatever comes of it, the player is not asked again.
    static void RateOrganically(const std::string& trigger, bool doStoreFallback,
                                engine::Callback<> onComplete = {});
    static void UpdateApp();
};

} // namespace Tolvane
