// Which vibration a frame's requests give.
#include "services/haptics/HapticSystems.h"

#include "services/ServiceTest.h"

namespace Tolvane {
namespace {

using platform::Platform;
using testing::ElementsAre;
using HapticSystemsTest = ServiceTest;

TEST_F(HapticSystemsTest, TheStrongestRequestOfAFrameGivesOneVibration) {
    systems.Add<VibrationUserDataSystem>(contexts);
    systems.Add<TapticFeedbackSystem>(contexts);
    systems.Add<AppCleanupSystems>(contexts);
    systems.Initialize();
    // Makes all its requests within one frame and returns the length of each vibration that
    // resulted. A notification and a selection request always go along, so the impacts have to win
    // against them.
    const auto feel = [this](const std::vector<ImpactFeedback>& impacts,
                             NotificationFeedback notification = {}) {
        // Without this, the vibrations of earlier calls would be counted again.
        Platform::Events().ClearRecent();
        for (const ImpactFeedback impact : impacts) {
            contexts.app.CreateEntity().AddTapticImpactFeedback(impact);
        }
        contexts.app.CreateEntity().AddTapticNotificationFeedback(notification);
        contexts.app.CreateEntity().isTapticSelectionFeedback(true);
        Step();
        std::vector<std::int64_t> durations;
        for (const platform::EventRecord& record : Platform::Events().Recent()) {
            durations.push_back(std::get<std::int64_t>(record.Params.at("milliseconds")));
        }
        return durations;
    };
    using enum ImpactFeedback;

    // Heavy is neither first nor last, so strength decides and not order.
    EXPECT_THAT(feel({Light, Heavy, Medium}), ElementsAre(50));
    EXPECT_THAT(feel({Light}), ElementsAre(10));
    // A success notification goes before even a heavy impact: 20 and not 50.
    EXPECT_THAT(feel({Heavy}, NotificationFeedback::Success), ElementsAre(20));
    EXPECT_THAT(feel({}), ElementsAre());

    contexts.app.isVibrationEnabled(false);
    EXPECT_THAT(feel({Heavy}), ElementsAre());
    contexts.app.isVibrationEnabled(true);
    // The heavy request made while vibration was off is gone and does not follow once it is on
    // again.
    EXPECT_THAT(feel({}), ElementsAre());
}

} // namespace
} // namespace Tolvane
