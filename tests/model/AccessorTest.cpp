/*
 * Checks the rules that code working with entities relies on: what a handle may do, how components
 * are added, replaced and removed, and how groups and indexes follow those changes. The tests
 * build entities in the fixture's game context, provoke a misuse and then check that the earlier
 * state survived it. Errors are matched by part of their message. Entities are numbered in order
 * of creation, so the first one in a test appears as entity 0.
 */
#include "model/ModelFixture.h"

namespace Tolvane {
namespace {

using Accessors = ModelFixture;
using testing::ElementsAre;

TEST_F(Accessors, MisuseNamesTheComponentAndTheEntity) {
    const GameEntity entity = game.CreateEntity();
    EXPECT_ERROR(entity.asset(), "Cannot read Asset: Game entity 0");
    EXPECT_ERROR(entity.RemoveAsset(), "Cannot remove Asset");
    entity.AddAsset("Ball");
    EXPECT_ERROR(entity.AddAsset("Bomb"), "Cannot add Asset");
    EXPECT_EQ(entity.asset().Value, "Ball");
    EXPECT_ERROR(game.currency(), "no entity with Currency");
    // A handle that was never given an entity fails even on a has question, whereas one whose
    // entity was destroyed answers false, as the next test shows.
    EXPECT_ERROR(GameEntity().hasAsset(), "no entity");
}

TEST_F(Accessors, AHandleNeverReachesTheEntityThatTakesOverItsStorage) {
    const GameEntity old = game.CreateEntity();
    old.Destroy();
    const GameEntity next = game.CreateEntity();
    next.AddAsset("Ball");
    // The rest of the test means something only if the storage really was taken over, hence the
    // assertion.
    ASSERT_EQ(old.Slot(), next.Slot());

    EXPECT_FALSE(old);
    EXPECT_NE(old, next);
    // Questions to the old handle answer false, while changes through it are errors; neither may
    // touch the new entity.
    EXPECT_FALSE(old.hasAsset());
    EXPECT_ERROR(old.ReplaceAsset("Bomb"), "destroyed Game entity 0");
    EXPECT_ERROR(old.isPooled(true), "Pooled");
    EXPECT_ERROR(old.Destroy(), "Cannot destroy");
    EXPECT_EQ(next.asset().Value, "Ball");
}

TEST_F(Accessors, ReplaceSurvivesTheComponentsOwnFieldAndKeepsReferencesValid) {
    const GameEntity modal = game.CreateEntity();
    game.ReplaceModalHistory({modal});
    auto& history = game.modalHistory().Value;
    // The argument is the component's own list, so a Replace that cleared the field before copying
    // would lose it.
    game.ReplaceModalHistory(history);
    // Written through the reference taken before the Replace, and seen in the component
    // afterwards: the list grows from one entry to two.
    history.push_back(modal);
    EXPECT_THAT(game.modalHistory().Value, ElementsAre(modal, modal));
}

TEST_F(Accessors, AUniqueComponentHasOneHolderThatGoesWithIt) {
    game.ReplaceModalHistory({});
    EXPECT_ERROR(game.SetModalHistory({}),
                 "Could not set ModalHistory!\nGame already has an entity with ModalHistoryComponent!\n"
                 "You should check if the context already has a modalHistoryEntity before setting it or "
                 "use context.ReplaceModalHistory().");
    EXPECT_EQ(game.count(), 1);

    // Removing the unique component destroys its holder along with the Asset added here, so the
    // count drops to 0 and not merely the component goes.
    game.modalHistoryEntity().AddAsset("Other");
    game.RemoveModalHistory();
    EXPECT_EQ(game.count(), 0);

    game.isLevelComplete(true);
    game.isLevelComplete(true);
    EXPECT_EQ(game.count(), 1);
    // Setting the flag on an entity directly gets round the single holder; the error comes when
    // the context is asked.
    game.CreateEntity().isLevelComplete(true);
    EXPECT_ERROR(game.isLevelComplete(), "LevelComplete: it has 2");
}

TEST_F(Accessors, OnlyAnOwnerReleasesAndARetainedEntityBlocksAReset) {
    const GameEntity entity = game.CreateEntity();
    entity.Retain(this);
    EXPECT_ERROR(entity.Retain(this), "already retains");
    EXPECT_ERROR(entity.Release(&game), "does not retain");
    // The refused reset leaves the entity in place, so its owner can still release it. The reset
    // that then succeeds starts the creation numbers at 0 again.
    EXPECT_ERROR(contexts.Reset(), "still retains");

    entity.Release(this);
    contexts.Reset();
    EXPECT_EQ(game.CreateEntity().creationIndex(), 0);
}

TEST_F(Accessors, AGroupFollowsItsMatcherInJoiningOrder) {
    const GameEntity first = game.CreateEntity();
    const GameEntity second = game.CreateEntity();
    second.AddAsset("Early");
    second.isModal(true);
    // The second entity already matches when the group is made and is picked up at once. The first
    // has an Asset but neither Modal nor Pooled, so it joins later and stands behind, although it
    // was created earlier.
    const auto group = game.GetGroup(GameMatcher::AllOf(GameMatcher::Asset())
                                         .AnyOf(GameMatcher::Modal(), GameMatcher::Pooled())
                                         .NoneOf(GameMatcher::Destroyed()));
    first.AddAsset("Late");
    EXPECT_THAT(group.GetEntities(), ElementsAre(second));
    first.isPooled(true);
    EXPECT_THAT(group.GetEntities(), ElementsAre(second, first));

    const auto changeWhileWalking = [&] {
        for (const GameEntity member : group) {
            // The flag is excluded by the matcher, so setting it makes the member leave the group
            // that is being walked.
            member.isDestroyed(true);
        }
    };
    EXPECT_ERROR(changeWhileWalking(), "while walking");
    first.Destroy();
    // Empty also because the second entity, marked before the walk failed, did leave.
    EXPECT_TRUE(group.empty());
}

TEST_F(Accessors, IndexesFollowAddReplaceAndDestroy) {
    const GameEntity building = game.CreateEntity();
    const GameEntity neighbour = game.CreateEntity();
    building.AddIdleBuilding(1, 2, 3);
    neighbour.AddIdleBuilding(1, 2, 4);
    EXPECT_THAT(game.GetEntitiesWithIdleBuilding(1, 2), ElementsAre(building, neighbour));

    // Moves the building from key 1, 2, 3 to 2, 1, 3, so the lookup by 1, 2 keeps just the
    // neighbour.
    building.ReplaceIdleBuilding(2, 1, 3);
    EXPECT_FALSE(game.GetEntityWithIdleBuilding(1, 2, 3));
    EXPECT_THAT(game.GetEntitiesWithIdleBuilding(1, 2), ElementsAre(neighbour));

    building.AddIdleArea(1, 2);
    EXPECT_EQ(game.GetEntityWithIdleArea(1, 2), building);
    // The flag takes the entity out of the area index but not out of the building index.
    building.isDestroyed(true);
    EXPECT_FALSE(game.GetEntityWithIdleArea(1, 2));
    EXPECT_EQ(game.GetEntityWithIdleBuilding(2, 1, 3), building);

    building.idleBuilding().AreaIndex = 9; // in place: still filed under the old key
    building.Destroy();
    EXPECT_FALSE(game.GetEntityWithIdleBuilding(2, 1, 3));
    EXPECT_TRUE(game.GetEntitiesWithGameTag("Unknown").empty());
}

TEST_F(Accessors, APrimaryIndexRefusesASecondEntityAndKeepsTheFirst) {
    const GameEntity first = game.CreateEntity();
    const GameEntity second = game.CreateEntity();
    first.AddSkinId("Gold");
    EXPECT_ERROR(second.AddSkinId("Gold"), "SkinId already has an entity for the key 'Gold'");
    // Destroying the refused entity must not take away the entry that belongs to the first.
    second.Destroy();
    EXPECT_EQ(game.GetEntityWithSkinId("Gold"), first);
}

} // namespace
} // namespace Tolvane
