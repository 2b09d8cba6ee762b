// The catalogue that ships: what every skin needs, and a skin for every way that a player can earn one.
#include "app/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Piece.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "skins/SkinsConfig.h"
#include "support/Contrast.h"
#include "support/EngineTest.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace Tolvane {
namespace {

// Loads the real skin catalogue and checks it as data: counts, ids, defaults, ways to unlock, and
// the assets that each type has to bring. The member initialiser copies the file into the test's
// assets and only then requires it by name, so each test starts with it loaded. Cups and sceneries
// are compared through Bodies, which turns the colliders of a template into text, and theme
// colours by their contrast ratio. The counts are exact, so adding or removing a skin in the
// catalogue means changing them here too.
class ShippedSkins : public EngineTest {
protected:
    /// The shipped file itself, over the small catalogue that the other tests play with.
    std::shared_ptr<ScriptableBrevanorSkinsConfig> catalogue = [this] {
        // One relative path serves both as the source in the program's assets and as the target in
        // the test's own.
        const std::string file = "config/Brevanor SkinsConfig.json";
        std::ifstream shipped(engine::Resources::ProgramFolder() / "assets" / file);
        assets.Write(file, std::string(std::istreambuf_iterator<char>(shipped), {}));
        return Assets::Require<ScriptableBrevanorSkinsConfig>(false, "Brevanor SkinsConfig");
    }();
};

TEST_F(ShippedSkins, EachTypeHasItsCountAndOneFreeDefaultFirstAndEveryIdIsItsOwn) {
    // The lists are copied into vectors of SkinData pointers, so that five types of skin can go
    // through one loop.
    const std::pair<std::size_t, std::vector<std::shared_ptr<SkinData>>> types[] = {
        {12, {catalogue->MarbleSkins().begin(), catalogue->MarbleSkins().end()}},
        {15, {catalogue->PinSkins().begin(), catalogue->PinSkins().end()}},
        {15, {catalogue->ThemeSkins().begin(), catalogue->ThemeSkins().end()}},
        {15, {catalogue->TrailSkins().begin(), catalogue->TrailSkins().end()}},
        {12, {catalogue->WallSkins().begin(), catalogue->WallSkins().end()}}};
    std::set<std::string> ids;
    for (const auto& [count, skins] : types) {
        ASSERT_EQ(skins.size(), count) << skins.front()->Type();
        EXPECT_TRUE(skins.front()->UnlockedByDefault) << skins.front()->Id;
        EXPECT_EQ(skins.front()->UnlockType, SkinUnlockType::Money) << skins.front()->Id;
        for (const auto& skin : skins) {
            // insert gives false for an id already in the set. The set spans all types, so a ball
            // may not share its id with a pin either.
            EXPECT_TRUE(ids.insert(skin->Id).second) << skin->Id << " is there twice";
            // Compares pointers: true for the first skin of the list alone, so a second free skin
            // fails just as a locked default does.
            EXPECT_EQ(skin->UnlockedByDefault, skin == skins.front()) << skin->Id;
            EXPECT_TRUE(skin->Icon) << skin->Id;
            EXPECT_TRUE(skin->LocalizedName.starts_with("SkinProgress.Skin.")) << skin->Id;
        }
    }
    // 12 + 15 + 15 + 15 + 12 = 69.
    EXPECT_EQ(ids.size(), 69U);
    EXPECT_TRUE(ids.contains("PinDefault"));
    EXPECT_TRUE(ids.contains("Theme8"));
}

TEST_F(ShippedSkins, EveryWayThatAPlayerCanEarnASkinHasSome) {
    std::map<SkinUnlockType, int> ways;
    for (const auto& skin : catalogue->GetSkins()) {
        ++ways[skin->UnlockType];
    }
    for (const SkinUnlockType way :
         {SkinUnlockType::Money, SkinUnlockType::Level, SkinUnlockType::Buy, SkinUnlockType::Chest,
          SkinUnlockType::Rewarded, SkinUnlockType::RewardedRandom, SkinUnlockType::Time,
          SkinUnlockType::SuperMysteryBox}) {
        // A way that no skin uses is created here with 0 and fails the comparison.
        EXPECT_GT(ways[way], 0) << engine::EnumName(way);
    }
    EXPECT_EQ(ways[SkinUnlockType::Puzzle], 5) << "one for each picture pack";
}

TEST_F(ShippedSkins, EachThemeBringsACupAndEachPinABody) {
    for (const auto& theme : catalogue->ThemeSkins()) {
        EXPECT_TRUE(theme->CupPrefab && theme->BorderMaterial && theme->BackgroundMaterial &&
                    theme->EnvironmentPrefab)
            << theme->Id;
    }
    for (const auto& pin : catalogue->PinSkins()) {
        EXPECT_TRUE(pin->Prefab) << pin->Id;
        // Either is enough: a ring prefab, or a length above 0.
        EXPECT_TRUE(pin->RingPrefab || pin->Length > 0) << pin->Id << " can be stretched";
    }
    for (const auto& trail : catalogue->TrailSkins()) {
        EXPECT_TRUE(trail->TrailColor) << trail->Id;
    }
}

/// Every collider of a cup, where it stands and how it acts, one a line in the cup's own order.
std::vector<std::string> Bodies(const engine::Template& cup) {
    // The colliders are read from a live copy, which has to be destroyed again before the function
    // returns.
    engine::GameObject& copy = cup.Instantiate();
    std::vector<std::string> lines;
    for (const engine::Collider* collider : copy.GetComponentsInChildren<engine::Collider>(true)) {
        const engine::GameObject& owner = collider->gameObject();
        // The root is written as a dot, because cups of different themes may have different names
        // and would then never compare equal. Three decimals round away tiny differences between
        // floats.
        std::string line = fmt::format("{} {} {} {:.3f} {:.3f}", &owner == &copy ? "." : owner.Name(),
                                       typeid(*collider).name(), engine::EnumName(collider->Role),
                                       collider->Friction, collider->Bounciness);
        // A collider can consist of several pieces, and each adds its centre, radius and half
        // extents to the line, so a moved or resized part changes the text.
        for (const engine::Piece& piece : collider->WorldPieces()) {
            line += fmt::format(" [{:.3f} {:.3f} {:.3f} r{:.3f} h{:.3f} {:.3f} {:.3f}]", piece.Center.x,
                                piece.Center.y, piece.Center.z, piece.Radius, piece.HalfExtents.x,
                                piece.HalfExtents.y, piece.HalfExtents.z);
        }
        lines.push_back(line);
    }
    copy.Destroy();
    return lines;
}

TEST_F(ShippedSkins, EveryThemesCupHoldsBallsAsThePlainCupDoes) {
    // A theme dresses the cup and the scenery; the levels are proved with the plain cup's bodies.
    const std::vector<std::string> plain = Bodies(*Assets::Require<engine::Template>(false, "Cup Default"));
    // Guards the comparison below: if nothing were found in the plain cup, cups without any
    // collider would count as equal to it.
    ASSERT_GE(plain.size(), 4U);
    for (const auto& theme : catalogue->ThemeSkins()) {
        EXPECT_EQ(Bodies(*theme->CupPrefab), plain) << theme->Id;
        // Scenery may not have a single collider, as even one could turn a ball from its proved
        // path.
        EXPECT_THAT(Bodies(*theme->EnvironmentPrefab), testing::IsEmpty()) << theme->Id << "'s scenery";
    }
}

TEST_F(ShippedSkins, EachThemesChallengeColourStandsOutOnTheWhiteButtonsAndInTheDarkRimmedNumber) {
    // The challenge bar tints the icons on its white round buttons and the letters of the challenge's
    // number, which have a dark rim, with the same colour.
    const engine::Color rim = *engine::Color::Parse("#2E2A5A");
    // The two limits pull in opposite directions: white asks for a colour dark enough, the rim for
    // one light enough, so a theme's colour has to lie between them.
    constexpr float IconContrast = 3;
    constexpr float LetterContrast = 2.5F;
    for (const auto& theme : catalogue->ThemeSkins()) {
        EXPECT_GE(ContrastRatio(theme->OtherUiColor, engine::Color::White()), IconContrast) << theme->Id;
        EXPECT_GE(ContrastRatio(theme->OtherUiColor, rim), LetterContrast) << theme->Id;
    }
}

} // namespace
} // namespace Tolvane
