// The systems that make the tracking service and open its gate.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Makes the TrackingService with its five trackers.
class InitTrackingSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Hands the analytics consent to the service at the end of start-up. A later change counts from the next
/// start.
class TrackingConsentSystem : public ReactiveSystem<AppEntity> {
public:
    explicit TrackingConsentSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Keeps the user property "ad_id" current.
class SetFirebaseAdIdSystem : public ReactiveSystem<AppEntity> {
public:
    explicit SetFirebaseAdIdSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Keeps the user property "noads" current, from the end of start-up.
class SetFirebaseAdsDisabledSystem : public ReactiveSystem<AppEntity> {
public:
    explicit SetFirebaseAdsDisabledSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& entities) override;
};

} // namespace Tolvane
