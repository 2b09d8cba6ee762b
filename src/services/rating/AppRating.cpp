// Asking the player for a rating, and opening the app's store page.
#include "services/rating/AppRating.h"

#include "analytics/TrackingService.h"
#include "engine/scene/Engine.h"
#include "model/Contexts.h"
#include "services/rating/AndroidRating.h"

namespace Tolvane {

// Tracks requests for a rating and hands them to one shared rating object. Requests by the player
// and updates go straight to the store page, while the organic way tries the review sheet first.
IRating& AppRating::Rating() {
    static engine::PerRun<AndroidRating> rating;
    return *rating;
}

void AppRating::RateUserInitiated(const std::string& trigger) {
    TrackingService::Instance().TrackRate(trigger);
    Rating().OpenStore();
}

void AppRating::RateOrganically(const std::string& trigger, bool doStoreFallback,
                                engine::Callback<> onComplete) {
    TrackingService::Instance().TrackRate(trigger);
    // Rate also calls back when no sheet could be shown, so the flag means that the player was
    // asked. It is set before onComplete, which can already rely on it.
    const auto settle = [onComplete = std::move(onComplete)] {
        Contexts::sharedInstance().app.isAppRated(true);
        onComplete();
    };
    Rating().Rate(doStoreFallback, {engine::Engine::Current(), settle});
}

void AppRating::UpdateApp() {
    Rating().OpenStore();
}

} // namespace Tolvane
