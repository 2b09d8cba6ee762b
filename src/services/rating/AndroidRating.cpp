// The store's side of a rating.
#include "services/rating/AndroidRating.h"

#include "app/Version.h"
#include "model/Contexts.h"
#include "platform/sdk/Store.h"

namespace Tolvane {

using engine::Callback;
using engine::Task;
using platform::Platform;
using platform::ReviewErrorCode;

// Opens the store page, or runs the store's review flow as a coroutine. Rate hands over to
// RunRating, which raises the loading flag, waits for ShowReviewSheet, opens the store page if
// that is wanted and needed, and then reports completion.
AndroidRating::AndroidRating() : _reviewManager(Platform::Sdk<platform::IStore>()) {}

void AndroidRating::OpenStore() {
    Platform::OpenUrl(fmt::format("market://details?id={}", PackageIdentifier));
}

void AndroidRating::Rate(bool doStoreFallback, Callback<> onComplete) {
    RunRating(doStoreFallback, std::move(onComplete));
}

Task<> AndroidRating::RunRating(bool doStoreFallback, Callback<> onComplete) {
    AppContext& app = Contexts::sharedInstance().app;
    app.isAsyncLoading(true);
    // The entity belongs to the loading flag, so the flag has to be set before this line.
    app.asyncLoadingEntity().isCancelable(true);

    const bool wasShown = co_await ShowReviewSheet();
    // False covers both a refused request and a failed launch, so either can lead to the store
    // page.
    if (doStoreFallback && !wasShown) {
        OpenStore();
    }
    // The flag is cleared first, so onComplete no longer finds the loading state of this rating.
    app.isAsyncLoading(false);
    onComplete();
}

Task<bool> AndroidRating::ShowReviewSheet() {
    const platform::ReviewRequestResult request = co_await _reviewManager.RequestReviewFlow();
    if (request.Error != ReviewErrorCode::NoError) {
        co_return false;
    }
    const ReviewErrorCode launchError = co_await _reviewManager.LaunchReviewFlow(request.Info);
    co_return launchError == ReviewErrorCode::NoError;
}

} // namespace Tolvane
