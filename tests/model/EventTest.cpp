/*
 * Follows an event from a component change to the listener's call. Changes made through the game
 * context or an entity are gathered until root executes, when the event systems call the
 * listeners; the cleanup pass then removes one-frame flags and entities flagged as destroyed. A
 * shared recorder logs the calls and can run one action inside a callback, which lets the tests
 * change, destroy or throw in the middle of a step. A frame needs Execute before Cleanup, or flags
 * would be gone before their events fire.
 */
#include "model/GeneratedSystems.h"
#include "model/ModelFixture.h"
#include "support/Allocations.h"

#include <functional>

namespace Tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down each call, then does what the test asks.
struct Recorder : engine::Tracked,
                  IAnyCurrencyListener,
                  IAnyHammerListener,
                  ITopModalListener,
                  ITopModalRemovedListener,
                  IAnyLevelCompleteRemovedListener,
                  IGameDestroyedListener {
    void OnAnyCurrency(GameEntity, int value) override { Note(fmt::format("coins {}", value)); }
    void OnAnyHammer(GameEntity, int value) override { Note(fmt::format("hammers {}", value)); }
    void OnTopModal(GameEntity) override { Note("top"); }
    void OnTopModalRemoved(GameEntity) override { Note("not top"); }
    // The entity tests false when the one that held the flag no longer exists, so the text tells a
    // cleared flag from a destroyed holder.
    void OnAnyLevelCompleteRemoved(GameEntity entity) override { Note(entity ? "cleared" : "gone"); }
    void OnDestroyed(GameEntity) override { Note("destroyed"); }

    void Note(std::string call) {
        Calls.push_back(std::move(call));
        // Then is emptied before the action runs, so it runs once even if it throws or leads to
        // further calls. The call itself is already logged by that time.
        if (const auto action = std::exchange(Then, nullptr)) {
            action();
        }
    }

    std::vector<std::string> Calls;
    std::function<void()> Then;
};

class Events : public ModelFixture {
protected:
    Events() {
        root.Add<GameEventSystems>(contexts);
        root.Add<GameCleanupSystems>(contexts);
    }

    /// Runs a frame and returns the calls that it made.
    std::vector<std::string> Frame() {
        root.Execute();
        root.Cleanup();
        // Hands over the log and leaves an empty one for the next frame. If a step throws, this
        // line is not reached and the calls stay in the log.
        return std::exchange(recorder.Calls, {});
    }

    Feature root;
    Recorder recorder;
    // Carries the listeners. It is created from the base class's contexts, which are destroyed
    // after all members here.
    GameEntity holder = game.CreateEntity();
};

TEST_F(Events, AFramesChangesCollapseAndAnEqualValueFiresAgain) {
    holder.AddAnyCurrencyListener(&recorder);
    game.ReplaceCurrency(1);
    game.ReplaceCurrency(2);
    EXPECT_THAT(Frame(), ElementsAre("coins 2"));
    EXPECT_THAT(Frame(), IsEmpty());
    // Replacing 2 with 2 still counts as a change; values are not compared.
    game.ReplaceCurrency(2);
    EXPECT_THAT(Frame(), ElementsAre("coins 2"));
}

TEST_F(Events, AFlagReportsOnlyItsFinalStateToItsOwnEntity) {
    holder.AddTopModalListener(&recorder);
    holder.AddTopModalRemovedListener(&recorder);
    // A second entity with the same flag, whose event must not reach the holder's listeners.
    game.CreateEntity().isTopModal(true);
    // The rows build on each other, as the flag is not reset between them. Row two sets true on
    // true and reports nothing; row three dips to false and back and reports only "top"; the last
    // ends as it began, yet still reports "not top".
    const std::pair<std::vector<bool>, std::vector<std::string>> cases[] = {{{true}, {"top"}},
                                                                            {{true}, {}},
                                                                            {{false, true}, {"top"}},
                                                                            {{false}, {"not top"}},
                                                                            {{true, false}, {"not top"}}};
    for (const auto& [values, calls] : cases) {
        for (const bool value : values) {
            holder.isTopModal(value);
        }
        EXPECT_EQ(Frame(), calls);
    }
}

TEST_F(Events, DestroyingAnEntityFiresAnyRemovedButNoSelfEvent) {
    holder.AddAnyLevelCompleteRemovedListener(&recorder);
    game.isLevelComplete(true);
    game.levelCompleteEntity().AddTopModalRemovedListener(&recorder);
    game.levelCompleteEntity().isTopModal(true);
    // Clearing the flag destroys its entity, so the "not top" listener on it stays silent. The
    // removal is still reported, without an entity, even though a new holder has the flag by the
    // time the frame runs.
    game.isLevelComplete(false);
    game.isLevelComplete(true); // takes over the storage of the first holder
    EXPECT_THAT(Frame(), ElementsAre("gone"));
}

TEST_F(Events, AChangeInACallbackArrivesThisFrameOnlyIfItsSystemComesLater) {
    holder.AddAnyCurrencyListener(&recorder);
    // Registering the same listener twice makes two registrations, and so two calls per event.
    holder.AddAnyCurrencyListener(&recorder);
    holder.AddAnyHammerListener(&recorder);
    // Runs inside the first "coins 1". The second call still comes and still says 1, so the
    // running step keeps its value and its registrations. The hammer system comes later and
    // reports 3 in this frame; currency 2 waits for the next frame and finds one registration
    // left.
    recorder.Then = [&] {
        game.ReplaceCurrency(2);
        game.ReplaceHammer(3);
        holder.RemoveAnyCurrencyListener(&recorder);
    };
    game.ReplaceCurrency(1);
    EXPECT_THAT(Frame(), ElementsAre("coins 1", "coins 1", "hammers 3"));
    EXPECT_THAT(Frame(), ElementsAre("coins 2"));

    holder.RemoveAnyCurrencyListener(&recorder);
    // Removing the last registration takes the listener component off the entity as well.
    EXPECT_FALSE(holder.hasAnyCurrencyListener());
}

TEST_F(Events, ListenersAndHoldersThatEndInACallbackAreSkipped) {
    auto mortal = std::make_unique<Recorder>();
    const GameEntity second = game.CreateEntity();
    holder.AddAnyCurrencyListener(&recorder);
    holder.AddAnyCurrencyListener(mortal.get());
    second.AddAnyCurrencyListener(&recorder);
    mortal->Then = [] { FAIL(); };
    // The first of three due calls ends both the next listener and the entity that holds the third
    // registration. Neither may be called afterwards, which leaves a single entry.
    recorder.Then = [&] {
        mortal.reset();
        second.Destroy();
    };
    game.ReplaceCurrency(1);
    EXPECT_THAT(Frame(), ElementsAre("coins 1"));
}

TEST_F(Events, AFailingCallbackDropsTheRestOfItsStepOnly) {
    holder.AddAnyCurrencyListener(&recorder);
    holder.AddAnyCurrencyListener(&recorder);
    recorder.Then = [] { throw engine::Error("broken view"); };
    game.ReplaceCurrency(1);
    EXPECT_ERROR(Frame(), "broken view");
    // This entry is left from the failed frame, which threw before handing over its log. The
    // second registration was not called, and the event is not delivered again.
    EXPECT_THAT(Frame(), ElementsAre("coins 1"));
}

TEST_F(Events, AnEntityFlaggedAfterTheEventPassStillTellsItsListeners) {
    const GameEntity child = game.CreateEntity();
    holder.AddGameDestroyedListener(&recorder);
    child.AddGameDestroyedListener(&recorder);
    // Runs while the holder is being cleaned up, so the child is flagged during the cleanup pass
    // itself and must still be reported and destroyed in it.
    recorder.Then = [&] { child.isDestroyed(true); };
    root.Execute();
    holder.isDestroyed(true);
    root.Cleanup();
    EXPECT_THAT(recorder.Calls, ElementsAre("destroyed", "destroyed"));
    EXPECT_EQ(game.count(), 0);
}

TEST_F(Events, CleanupRemovesAOneFrameFlagAndKeepsItsEntity) {
    holder.isChallengeUnlock(true);
    Frame();
    EXPECT_TRUE(holder && !holder.isChallengeUnlock());
}

TEST_F(Events, TheSteadyStateAllocatesNothing) {
    // Long enough to need heap storage in common string implementations, so a component that did
    // not reuse its buffer would show up in the count.
    const std::string name(100, 'x');
    holder.AddAnyCurrencyListener(&recorder);
    const auto frame = [&] {
        const GameEntity entity = game.CreateEntity();
        entity.AddSkinId(name);
        entity.AddGameTag(name);
        entity.AddGameDestroyedListener(&recorder);
        entity.isDestroyed(true);
        holder.ReplaceAsset(name);
        game.ReplaceCurrency(7);
        // Calls the steps directly, because Frame would give the log's buffer away each time,
        // while clear keeps its capacity.
        root.Execute();
        root.Cleanup();
        recorder.Calls.clear();
    };
    // The first frames may allocate while pools and buffers grow to their working size.
    for (int warmUp = 0; warmUp < 4; ++warmUp) {
        frame();
    }
    EXPECT_EQ(CountAllocations(frame), 0U);
}

class AssetWatcher : public ReactiveSystem<GameEntity> {
public:
    explicit AssetWatcher(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::Asset().Added(), GameMatcher::Pooled().Removed()) {}

    Entities Seen;
    std::function<void()> Then;

private:
    // Judged when the system executes rather than when the change is collected: an entity that
    // gains and loses its asset before the frame is left out.
    bool Filter(GameEntity entity) const override { return entity.hasAsset(); }

    void Execute(const Entities& entities) override {
        // Runs before entities is read, so a nested frame that damaged the outer list would show
        // in Seen.
        if (const auto action = std::exchange(Then, nullptr)) {
            action();
        }
        Seen.insert(Seen.end(), entities.begin(), entities.end());
    }
};

TEST_F(Events, AReactiveSystemCollectsOnlyWhileActiveAndMayBeReentered) {
    const auto watcher = std::make_shared<AssetWatcher>(contexts);
    root.Add(watcher);
    holder.AddAsset("Dropped");
    // Deactivating discards what was already collected, here the added asset, and ignores changes
    // until reactivation.
    root.DeactivateReactiveSystems();
    holder.ReplaceAsset("Unseen");
    // Sets the flag unseen, so that clearing it later is a removal that triggers the watcher.
    holder.isPooled(true);
    root.ActivateReactiveSystems();
    Frame();
    EXPECT_THAT(watcher->Seen, IsEmpty());

    const GameEntity filtered = game.CreateEntity();
    const GameEntity inner = game.CreateEntity();
    filtered.AddAsset("Gone");
    filtered.RemoveAsset();
    holder.isPooled(false);
    watcher->Then = [&] {
        inner.AddAsset("Inner");
        Frame();
    };
    Frame();
    // The nested frame handles inner to the end before the outer call records its own entity, the
    // holder.
    EXPECT_THAT(watcher->Seen, ElementsAre(inner, holder));
}

} // namespace
} // namespace Tolvane
