// Opaque screens over the level, through real taps: the level is not drawn while one is all the way in, and
// shows again beside it as it slides in and out.
#include "drive/Sight.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "journeys/GameTest.h"

#include <vector>

namespace Tolvane {
namespace {

/// More than any slide takes.
constexpr int SlideFrames = 120;

class ScreenCoverTest : public GameTest {
protected:
    // Far enough for the skins' button.
    ScreenCoverTest() { stored["Brevanor.CompletedLevels"] = std::int64_t{3}; }

    /// Whether the cameras on the screen add to what the frame draws: it is drawn once as it stands and once
    /// with them switched off, and only what they draw tells the two apart.
    bool IsLevelDrawn() {
        auto& renderer = engine::Engine::Get<engine::Renderer>();
        player->Draw();
        const int calls = renderer.DrawCalls();
        const std::vector<engine::Camera*> cameras = engine::Camera::All();
        for (engine::Camera* camera : cameras) {
            camera->SetEnabled(false);
        }
        player->Draw();
        const int withoutCameras = renderer.DrawCalls();
        for (engine::Camera* camera : cameras) {
            camera->SetEnabled(true);
        }
        return calls > withoutCameras;
    }

    static bool IsSameFrame(const engine::Picture& one, const engine::Picture& other) {
        return one.Width == other.Width && one.Height == other.Height && one.Pixels == other.Pixels;
    }
};

TEST_F(ScreenCoverTest, TheLevelIsNotDrawnUnderAScreenThatIsInAndShowsAgainFromItsFirstFrameOut) {
    LaunchToLevel();
    // The tutorial's hand is all that moves on a level at rest, and the frames before and after are compared.
    player->Until("Brevanor TutorialView").SetActive(false);
    Play("wait 1");
    for (const auto& [button, screen] : {std::pair{"SkinButton", "Brevanor SkinScreen"},
                                         {"ChallengesButton", "Brevanor ChallengesScreen"}}) {
        SCOPED_TRACE(screen);
        const engine::Picture before = player->Pixels();
        ASSERT_TRUE(IsLevelDrawn());

        player->Tap(button);
        player->Until(screen);
        int slideIn = 0;
        while (slideIn < SlideFrames && IsLevelDrawn()) {
            ++slideIn;
            player->Frame();
        }
        EXPECT_GT(slideIn, 3) << "the level shows beside the screen as it slides in";
        ASSERT_LT(slideIn, SlideFrames) << "the level is drawn under the screen at rest";
        Play("wait 1");
        EXPECT_FALSE(IsLevelDrawn());

        player->Tap(fmt::format("{}/BackButton", screen));
        int slideOut = 0;
        while (Drive::FindShown(screen) != nullptr && slideOut < SlideFrames) {
            EXPECT_TRUE(IsLevelDrawn()) << "frame " << slideOut << " of the slide out";
            ++slideOut;
            player->Frame();
        }
        EXPECT_GT(slideOut, 3);
        Play("wait 1");
        EXPECT_TRUE(IsSameFrame(player->Pixels(), before)) << "the level after the screen has gone";
    }
    Quit();
}

} // namespace
} // namespace Tolvane
