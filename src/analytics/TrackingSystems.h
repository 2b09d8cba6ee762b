// The systems that turn changes of the game's state into events.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Every few interstitials, reports the revenue gathered since the last report.
class TrackAggregatedAdRevenueSystem : public ReactiveSystem<AppEntity> {
public:
    explicit TrackAggregatedAdRevenueSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Marks the moment at which the consent alert's settings are final. No backend has an event for that.
class TrackConsentAlertConfigSystem : public ReactiveSystem<AppEntity> {
public:
    explicit TrackConsentAlertConfigSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Reports a received link, which counts as an opened notification.
class TrackDynamicLinkSystem : public ReactiveSystem<AppEntity> {
public:
    explicit TrackDynamicLinkSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Reports a received push message.
class TrackNotificationSystem : public ReactiveSystem<AppEntity> {
public:
    explicit TrackNotificationSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Reports the kind of network at the end of start-up, and whenever it is set after that.
class TrackNetworkStatusSystem : public ReactiveSystem<AppEntity> {
public:
    explicit TrackNetworkStatusSystem(Contexts& contexts);

private:
    bool Filter(AppEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Reports each skin selection that differs from the last one reported: at the start, and when asked.
class TrackSkinSelectedSystem : public ReactiveSystem<GameEntity> {
public:
    explicit TrackSkinSelectedSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
    void ReportChanges();

    Group<GameEntity> _selections;
};

/// Reports newly unlocked skins, with the details that their reward popup left.
class TrackSkinUnlockedSystem : public ReactiveSystem<GameEntity> {
public:
    explicit TrackSkinUnlockedSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Reports what the player is looking at, whenever a modal view or an ad comes or goes.
class TrackTopModalSystem : public System {
public:
    explicit TrackTopModalSystem(Contexts& contexts);

    void Execute() override;
    void ActivateReactiveSystems() override;
    void DeactivateReactiveSystems() override;

private:
    std::string TopName() const;

    // A reactive system watches one context, and this needs two.
    ecs::Collector _modals;
    ecs::Collector _ads;
};

} // namespace Tolvane
