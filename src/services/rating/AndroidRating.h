// The store's side of a rating.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Task.h"

namespace platform {
class IStore;
}

namespace Tolvane {

class IRating {
public:
    virtual ~IRating() = default;

    virtual void OpenStore() = 0;
    /// Shows the review sheet over the loading overlay. If it cannot, the store page may open instead.
    virtual void Rate(bool doStoreFallback, engine::Callback<> onComplete) = 0;
};

class AndroidRating final : public IRating, public engine::Tracked {
public:
    AndroidRating();

    void OpenStore() override;
    void Rate(bool doStoreFallback, engine::Callback<> onComplete) override;

private:
    engine::Task<> RunRating(bool doStoreFallback, engine::Callback<> onComplete);
    /// Whether the store accepted the sheet.
    engine::Task<bool> ShowReviewSheet();

    platform::IStore& _reviewManager;
};

} // namespace Tolvane
