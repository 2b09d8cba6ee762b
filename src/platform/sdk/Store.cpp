// The stand-in for the app store.
#include "platform/sdk/Store.h"

namespace platform {

using engine::Callback;
using engine::Task;
using engine::TaskCompletionSource;

void StoreStandIn::OpenPlayStore(const std::string& appId) {
    Platform::OpenUrl("market://details?id=" + appId);
}

Task<ReviewRequestResult> StoreStandIn::RequestReviewFlow() {
    Record("request_review");
    // Only the branch taken is evaluated, so a failed request uses up no ticket. The first ticket
    // is 1, which keeps it distinct from the default of 0.
    const ReviewRequestResult result =
        Fails() ? ReviewRequestResult{.Error = ReviewErrorCode::ErrorRequestingFlow}
                : ReviewRequestResult{.Info = {++_ticketsGiven}};
    const TaskCompletionSource<ReviewRequestResult> source;
    Answer(Callback<>(this, [source, result] { source.TrySetResult(result); }));
    return source.GetTask();
}

Task<ReviewErrorCode> StoreStandIn::LaunchReviewFlow(ReviewInfo info) {
    Record("launch_review", {{"ticket", std::int64_t{info.Ticket}}});
    const TaskCompletionSource<ReviewErrorCode> source;
    Answer(Callback<>(this, [this, source] {
        // With no listener nobody could ever report the sheet closed, and the task would never
        // complete, so this case is answered with an error.
        if (Fails() || Platform::ReviewSheetOpened().IsEmpty()) {
            source.TrySetResult(ReviewErrorCode::ErrorLaunchingFlow);
            return;
        }
        const Callback<> finish(this, [source] { source.TrySetResult(ReviewErrorCode::NoError); });
        // The listener gets a callback to run when the sheet closes. It goes through Answer again,
        // so the task completes between frames and not inside the listener's own call.
        Platform::ReviewSheetOpened()({this, [this, finish] { Answer(finish); }});
    }));
    return source.GetTask();
}

} // namespace platform
