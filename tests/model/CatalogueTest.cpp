/*
 * Pins down the generated part of the entity model: how many components, indexes, event systems
 * and cleanup systems exist, how components are numbered, and in which order a feature holds its
 * event systems. The tests build features over the fixture's fresh contexts and read their member
 * lists without executing them. Adding, removing or renaming a component can therefore change the
 * numbers and positions expected here.
 */
#include "model/GeneratedSystems.h"
#include "model/ModelFixture.h"

namespace Tolvane {
namespace {

using Catalogue = ModelFixture;
using testing::ElementsAre;

// Keeps what follows the last colon, so a namespace is cut off. A name without a colon stays
// whole, because npos + 1 wraps to 0.
std::vector<std::string> MemberNames(const Feature& feature) {
    std::vector<std::string> names;
    for (const auto& member : feature.Members()) {
        // Through a reference to the polymorphic base, typeid gives the derived system's type.
        const ecs::ISystem& system = *member;
        const std::string name = engine::TypeName(typeid(system));
        names.push_back(name.substr(name.rfind(':') + 1));
    }
    return names;
}

TEST_F(Catalogue, HoldsEveryComponentEventCleanupAndIndex) {
    std::vector<std::size_t> components;
    int indexes = 0;
    for (const ecs::Context* context : contexts.allContexts()) {
        components.push_back(context->Info().ComponentNames.size());
        indexes += context->EntityIndexCount();
    }
    const auto sizes = [](const auto&... features) { return std::vector{features.Members().size()...}; };

    EXPECT_THAT(components, ElementsAre(119, 24, 26, 444, 20, 2));
    EXPECT_EQ(indexes, 34);
    EXPECT_THAT(sizes(AppEventSystems(contexts), ConfigEventSystems(contexts),
                      GameStateEventSystems(contexts), AudioEventSystems(contexts),
                      GameEventSystems(contexts)),
                ElementsAre(31, 1, 7, 7, 144));
    EXPECT_THAT(sizes(AppCleanupSystems(contexts), GameCleanupSystems(contexts),
                      GameStateCleanupSystems(contexts), AudioCleanupSystems(contexts),
                      InputCleanupSystems(contexts)),
                ElementsAre(4, 14, 2, 6, 1));
}

TEST_F(Catalogue, NumbersComponentsByFullClassNameIgnoringCase) {
    EXPECT_LT(AppComponentsLookup::AppSystemsAfterEventsBarrier, AppComponentsLookup::AppSystems);
    // With case respected, 'R' would sort before 'd' and reverse this pair.
    EXPECT_LT(ConfigComponentsLookup::IdleConfig, ConfigComponentsLookup::IRemoteConfig);
    // By these short names alone, A would precede T; the full class names decide.
    EXPECT_LT(GameComponentsLookup::BrevanorTutorialFold, GameComponentsLookup::BrevanorAnyCollectedListener);
    EXPECT_THAT(InputComponentsLookup::componentNames(), ElementsAre("GameTag", "InitializeLevelProvider"));
}

TEST_F(Catalogue, OrdersEventsByPriorityThenComponentThenKind) {
    const auto app = MemberNames(AppEventSystems(contexts));
    EXPECT_THAT(std::span(app).last(5),
                ElementsAre("AnyVibrationEnabledRemovedEventSystem", "AnyAllScenesPreloadedEventSystem",
                            "AnyAllServicesInitializedEventSystem", "AnyAppInitializedEventSystem",
                            "AppDestroyedEventSystem"));

    const auto all = MemberNames(GameEventSystems(contexts));
    // Positions 23 to 27 from zero: for one component, the entity's own event and its removal
    // precede the Any pair.
    EXPECT_THAT(std::span(all).subspan(23, 5),
                ElementsAre("AnyCanPurchaseThemeRemovedEventSystem", "ChallengeAffordableEventSystem",
                            "ChallengeAffordableRemovedEventSystem", "AnyChallengeAffordableEventSystem",
                            "AnyChallengeAffordableRemovedEventSystem"));
    EXPECT_EQ(all[5], "BrevanorAnyCollectedEventSystem");
    EXPECT_EQ(all.back(), "GameDestroyedEventSystem");
}

} // namespace
} // namespace Tolvane
