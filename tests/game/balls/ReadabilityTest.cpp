// Grey balls must read as grey beside coloured ones, without colour vision too, whatever the player wears.
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/PuzzleTest.h"
#include "game/balls/PlaceableView.h"
#include "skins/SkinsConfig.h"

#include <algorithm>

namespace {

using Tolvane::Brevanor::PlaceableView;

/// How much darker, in luma from 0 to 1, the brightest grey ball is than the darkest coloured one.
constexpr float DarkerBy = 0.1F;

/// What a ball shows in grey: the mean of its middle, and how far its brightest spot rises above that.
struct Look {
    float Luma = 0;
    float Highlight = 0;
};

float Luma(const std::uint8_t* pixel) {
    return (0.2126F * pixel[0] + 0.7152F * pixel[1] + 0.0722F * pixel[2]) / 255;
}

Look Measure(const engine::Picture& picture, const engine::Camera& camera, const engine::GameObject& ball) {
    const engine::Vec3 centre = ball.transform().Position();
    const float radius = ball.transform().LossyScale().x / 2;
    const engine::Vec2 middle(camera.WorldToScreenPoint(centre));
    const float pixels =
        glm::distance(middle, engine::Vec2(camera.WorldToScreenPoint(centre + engine::Vec3(radius, 0, 0))));
    float sum = 0;
    float brightest = 0;
    int count = 0;
    const int reach = int(pixels);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Well inside the outline, where neither the background nor the rim light is seen.
            if (float(dx * dx + dy * dy) > 0.36F * pixels * pixels) {
                continue;
            }
            const int x = int(middle.x) + dx;
            const int y = picture.Height - 1 - (int(middle.y) + dy);
            const float luma = Luma(&picture.Pixels[std::size_t(y * picture.Width + x) * 4]);
            sum += luma;
            brightest = std::max(brightest, luma);
            ++count;
        }
    }
    return {sum / float(count), brightest - sum / float(count)};
}

class ReadabilityTest : public PuzzleTest {};

TEST_F(ReadabilityTest, GreyBallsStayDarkerAndDullerThanColouredOnesInEveryBallSkinAndTheme) {
    Open("Readability");
    player->Wait(2);
    const Tolvane::IBrevanorSkinsConfig& skins = Tolvane::Contexts::sharedInstance().config.brevanorSkins();
    const engine::Camera& camera = *Game().camera().Value;
    auto& renderer = engine::Engine::Get<engine::Renderer>();
    int combinations = 0;
    for (const auto& theme : skins.ThemeSkins()) {
        Game().GetEntityWithSkinSelected("Theme").ReplaceSkinSelected("Theme", theme->Id);
        for (const auto& ball : skins.MarbleSkins()) {
            Game().GetEntityWithSkinSelected("Placeable").ReplaceSkinSelected("Placeable", ball->Id);
            player->Frame();
            player->Draw();
            const engine::Picture picture = renderer.ReadPixels();
            std::vector<Look> grey;
            std::vector<Look> coloured;
            for (const engine::GameObject* object : All("Brevanor Ball")) {
                (PlaceableView::GetPlaceable(*object)->IsActive() ? coloured : grey)
                    .push_back(Measure(picture, camera, *object));
            }
            ASSERT_EQ(grey.size(), 7U);
            ASSERT_EQ(coloured.size(), 7U);
            const auto byLuma = [](const Look& a, const Look& b) { return a.Luma < b.Luma; };
            const auto byPeak = [](const Look& a, const Look& b) {
                return a.Luma + a.Highlight < b.Luma + b.Highlight;
            };
            const Look brightestGrey = *std::ranges::max_element(grey, byLuma);
            const Look darkestColour = *std::ranges::min_element(coloured, byLuma);
            const Look shiniestGrey = *std::ranges::max_element(grey, byPeak);
            const std::string worn = ball->Id + " in " + theme->Id;
            EXPECT_LT(brightestGrey.Luma, darkestColour.Luma - DarkerBy) << worn;
            // Matte: even the highlight of a grey ball stays below the body of the darkest coloured one.
            EXPECT_LT(shiniestGrey.Luma + shiniestGrey.Highlight, darkestColour.Luma) << worn;
            ++combinations;
        }
    }
    EXPECT_EQ(combinations, 12 * 15);
}

} // namespace
