// Local notifications outlive the run and are recorded when they fall due.
#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "platform/Platform.h"
#include "platform/sdk/Notifications.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using engine::Clock;
using engine::DateTime;
using testing::ElementsAre;

class NotificationsStandInTest : public testing::Test {
protected:
    NotificationsStandInTest() { Restart(); }
    ~NotificationsStandInTest() override { engine::EndRun(); }

    // Stands for closing and reopening the game. The old platform has to be gone first, since a
    // data folder admits one at a time.
    void Restart() {
        device.reset();
        device.emplace(PlatformOptions{.DataDirectory = folder.Path()});
        // Brings up the service at once, so a damaged file is reported before anything is
        // scheduled.
        Platform::Sdk<INotifications>();
    }

    void Schedule(int id, const std::string& title, int hour) {
        // Delivery times are local, whereas the simulated clock is set from the unconverted time.
        const DateTime due = Clock::ToLocal(midnight.AddHours(hour));
        Platform::Sdk<INotifications>().Schedule({.Id = id, .Title = title, .DeliveryTime = due}, "channel");
    }

    std::vector<std::string> ShownBy(int hour) {
        Clock::Simulate(midnight.AddHours(hour));
        // Drops earlier events, so that the titles come from this frame alone.
        Platform::Events().ClearRecent();
        device->EndFrame();
        std::vector<std::string> titles;
        for (const EventRecord& record : Platform::Events().Recent()) {
            titles.push_back(std::get<std::string>(record.Params.at("title")));
        }
        return titles;
    }

    const DateTime midnight{2026, 1, 5};
    LogWatch log;
    TemporaryFolder folder;
    // Declared after the folder, so it is destroyed while its files still exist.
    std::optional<Platform> device;
};

TEST_F(NotificationsStandInTest, EachFallsDueOnceEvenAcrossRuns) {
    // The second notification with id 1 takes the place of the first, so nothing is due at hour 1.
    Schedule(1, "replaced", 1);
    Schedule(1, "late", 5);
    Schedule(2, "early", 2);
    Schedule(3, "cancelled", 3);
    Schedule(4, "middle", 4);
    Platform::Sdk<INotifications>().Cancel(3);
    EXPECT_THAT(ShownBy(1), ElementsAre());
    EXPECT_THAT(ShownBy(2), ElementsAre("early"));

    Restart();
    // Both fell due while the game was closed and come in order of time, not of scheduling. The
    // next restart shows that delivery is remembered too.
    EXPECT_THAT(ShownBy(9), ElementsAre("middle", "late"));
    Restart();
    EXPECT_THAT(ShownBy(9), ElementsAre());
}

TEST_F(NotificationsStandInTest, ADamagedFileIsNamedAndSchedulingGoesOn) {
    // Valid JSON, but "soon" is no time, so the entry cannot be read.
    folder.Write("notifications.json", R"([{"due": "soon"}])");
    Restart();
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), ElementsAre(testing::HasSubstr("notifications.json")));

    Schedule(1, "new", 1);
    EXPECT_THAT(ShownBy(1), ElementsAre("new"));
}

} // namespace
} // namespace platform
