// The conversion value, and the facts about tracking that go with it.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

struct LtvPredictionResponse;
struct WebResponse;

/// Reports a conversion value in the first session, and a predicted one after every other interstitial.
class UpdateConversionValueSystem : public ReactiveSystem<AppEntity> {
public:
    explicit UpdateConversionValueSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(AppEntity entity) const override { return entity.hasInterstitial(); }
    void Execute(const Entities& entities) override;
    void OnPrediction(const WebResponse& response);
    void UpdateConversionValue(const LtvPredictionResponse& prediction);
};

/// Decides, once and for good, whether the player had the app before tracking needed authorisation.
class PreAttUserDataSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

// The next two are for a platform on which the status can vary, and no feature holds them here.

/// Reads the operating system's verdict on tracking.
class TrackingAuthorizationStatusSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Reports that verdict at the end of start-up, and whenever it is set after that.
class TrackTrackingAuthorizationStatusSystem : public ReactiveSystem<AppEntity> {
public:
    explicit TrackTrackingAuthorizationStatusSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& entities) override;
};

} // namespace Tolvane
