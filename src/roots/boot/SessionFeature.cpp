/*
 * Keeps the session records: when the current and the previous session began, how many there were
 * and how long the app has been played. One group of systems loads and stores values, the other
 * changes them in the app context, and the context is all they share. The first session starts
 * when loading has finished; after that, pausing reports a session's length and returning starts a
 * new one. Each new start is what raises the session count, while play time grows frame by frame.
 */
#include "roots/boot/SessionFeature.h"

#include "analytics/TrackingService.h"
#include "app/storage/StoredValueSystem.h"
#include "app/time/TimeService.h"
#include "engine/core/Numbers.h"

#include <cmath>

namespace Tolvane {
namespace {

using engine::DateTime;

/// Only the key's presence counts: a launch that does not find it is the first.
class FirstSessionUserDataSystem : public StoredValueSystem<FirstSessionComponent> {
public:
    explicit FirstSessionUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Session.FirstSession") {}

    // Puts true when the key is missing. SessionSystem clears the flag when the app first returns
    // from the background, so it can end before the process does.
    void Initialize() override { Put(!UserData::Has(Key())); }

private:
    void Save() override { UserData::Write(Key(), 0); }
};

/// Stores this session's start, which the next launch reads as the last session's.
class LastSessionUserDataSystem : public StoredValueSystem<SessionStartComponent> {
public:
    explicit LastSessionUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Session.LastSession") {}

    // A first launch gets the default DateTime here, which stands for no earlier session.
    void Initialize() override { _contexts.app.SetLastSessionStart(UserData::Read(Key(), DateTime())); }

    void TearDown() override {
        // A run that quits before its first session has no start to save, so the value stored by
        // an earlier run survives.
        if (_contexts.app.hasSessionStart()) {
            Save();
        }
    }
};

class TotalSessionsUserDataSystem : public StoredValueSystem<TotalSessionsComponent> {
public:
    explicit TotalSessionsUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Session.TotalSessions", 0) {}
};

class TotalSessionLengthUserDataSystem : public StoredValueSystem<TotalSessionLengthComponent> {
public:
    explicit TotalSessionLengthUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Session.TotalLength", 0) {}

    // Between whole seconds the total changes without being stored, so the last fraction has to be
    // saved here.
    void TearDown() override { Save(); }
};

class TotalSessionLengthFirstSessionUserDataSystem
    : public StoredValueSystem<TotalSessionLengthFirstSessionComponent> {
public:
    explicit TotalSessionLengthFirstSessionUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Session.TotalLengthFirstSession", 0) {}

    void TearDown() override { Save(); }
};

// The first call after a launch finds no current start and leaves the last start as loaded from
// storage. Later calls move the current one over before replacing it: with a start at 10:00 and a
// return at 10:30, the last start becomes 10:00 and the current one 10:30.
void StartSession(AppContext& app) {
    if (app.hasSessionStart()) {
        app.ReplaceLastSessionStart(app.sessionStart().Value);
    }
    app.ReplaceSessionStart(TimeService::Instance().UtcNow());
    TrackingService::Instance().TrackSessionStart();
}

class StartInitialSessionSystem : public ReactiveSystem<AppEntity> {
public:
    explicit StartInitialSessionSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized().Added()) {}

private:
    bool Filter(AppEntity entity) const override { return entity.areAllServicesInitialized(); }
    void Execute(const Entities&) override { StartSession(_contexts.app); }
};

/// Ends the session when the app goes to the background and starts the next one when it returns.
class SessionSystem : public ReactiveSystem<AppEntity> {
public:
    explicit SessionSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::AppPaused().AddedOrRemoved()) {}

private:
    // A pause during loading ends nothing, as no session has begun. A pause while an ad is showing
    // doesn't count as leaving the app, so the session runs on.
    bool Filter(AppEntity) const override {
        return _contexts.app.hasSessionStart() && !_contexts.app.isShowingAd();
    }

    void Execute(const Entities&) override {
        AppContext& app = _contexts.app;
        // AppController runs a frame right after setting the pause flag, so the length is reported
        // before the app is suspended.
        if (app.isAppPaused()) {
            const engine::TimeSpan length = TimeService::Instance().UtcNow() - app.sessionStart().Value;
            TrackingService::Instance().TracKSessionEnd(engine::SaturateToInt(length.TotalSeconds()));
            return;
        }
        // Cleared before the new session is started and tracked. It also stops the first session's
        // length from growing.
        app.isFirstSession(false);
        StartSession(app);
    }
};

class TotalSessionsSystem : public ReactiveSystem<AppEntity> {
public:
    explicit TotalSessionsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::SessionStart().Added()) {}

private:
    bool Filter(AppEntity entity) const override { return entity.hasSessionStart(); }

    // Counts launches and returns alike, since both replace the session start. At the largest
    // integer the count stays put instead of wrapping.
    void Execute(const Entities&) override {
        _contexts.app.ReplaceTotalSessions(engine::SaturatingAdd(_contexts.app.totalSessions().Value, 1));
    }
};

/// Counts in place, and replaces the totals, which stores them, only when a whole second is complete.
class TotalSessionLengthSystem : public System {
public:
    using System::System;

    void Execute() override {
        AppContext& app = _contexts.app;
        if (app.isAppPaused()) {
            return;
        }
        const float before = app.totalSessionLength().Value;
        const float total = Advance(before);
        // Going from 12.98 to 13.01 changes the whole part from 12 to 13, so the total is
        // replaced; from 13.01 to 13.03 it is only updated in place.
        const bool isNewSecond = std::trunc(before) != std::trunc(total);
        Put<TotalSessionLengthComponent>(total, isNewSecond);
        // During the first session the overall total is also that session's length, so the same
        // number serves for both.
        if (app.isFirstSession()) {
            Put<TotalSessionLengthFirstSessionComponent>(total, isNewSecond);
        }
    }

private:
    /// After some days of play a float is too coarse to grow by one frame, so what it drops is carried over.
    float Advance(float before) {
        // From 262144 seconds, about three days, floats lie 0.03125 apart. A frame of 0.01 rounds
        // away and is carried. The next makes 0.02, which rounds up to a full 0.03125 and carries
        // -0.01125, so the carry may be negative.
        const double exact = before + _carriedSeconds + TimeService::Instance().DeltaTime();
        const auto total = static_cast<float>(exact);
        _carriedSeconds = exact - total;
        return total;
    }

    template <class Component>
    void Put(float total, bool announce) {
        if (announce) {
            _contexts.app.Replace(Component{total});
        } else {
            // Writes into the existing component, so the stored-value systems must have put it
            // there first.
            _contexts.app.Get<Component>().Value = total;
        }
    }

    double _carriedSeconds = 0;
};

} // namespace

// The stored values are loaded by the systems at the top, ahead of those that read them.
// TotalSessionsSystem follows both systems that start sessions, so a new session is counted in the
// same frame.
SessionFeature::SessionFeature(Contexts& contexts) {
    Add<FirstSessionUserDataSystem>(contexts);
    Add<LastSessionUserDataSystem>(contexts);
    Add<TotalSessionsUserDataSystem>(contexts);
    Add<TotalSessionLengthUserDataSystem>(contexts);
    Add<TotalSessionLengthFirstSessionUserDataSystem>(contexts);
    Add<StartInitialSessionSystem>(contexts);
    Add<SessionSystem>(contexts);
    Add<TotalSessionsSystem>(contexts);
    Add<TotalSessionLengthSystem>(contexts);
}

void AppInstallUserDataSystem::Initialize() {
    const StorageKey key = "Tolvane.App.Install";
    DateTime install = UserData::Read(key, DateTime());
    // The default DateTime means that nothing was stored. The time is then written once, and later
    // launches read it back unchanged.
    if (install == DateTime()) {
        install = TimeService::Instance().UtcNow();
        UserData::Write(key, install);
    }
    _contexts.app.SetAppInstall(install);
}

} // namespace Tolvane
