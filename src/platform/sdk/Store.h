// The app store's pages and its in-app review sheet.
#pragma once

#include "platform/sdk/StandIn.h"

#include <string>

namespace platform {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };

/// The store's leave to show its review sheet once.
struct ReviewInfo {
    int Ticket = 0;
};

struct ReviewRequestResult {
    ReviewErrorCode Error = ReviewErrorCode::NoError;
    ReviewInfo Info;
};

class IStore {
public:
    virtual ~IStore() = default;

    virtual void OpenPlayStore(const std::string& appId) = 0;
    virtual engine::Task<ReviewRequestResult> RequestReviewFlow() = 0;
    /// Completes when the sheet has gone. The store does not say whether the player rated.
    virtual engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;
};

/// Leaves the showing to whoever listens to Platform::StorePageOpened and Platform::ReviewSheetOpened.
class StoreStandIn final : public IStore, public StandIn {
public:
    StoreStandIn() : StandIn("store") {}

    void OpenPlayStore(const std::string& appId) override;
    engine::Task<ReviewRequestResult> RequestReviewFlow() override;
    engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;

private:
    int _ticketsGiven = 0;
};

} // namespace platform
