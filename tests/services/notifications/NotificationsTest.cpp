// The notification permission, and the processing of push messages.
#include "journeys/GameTest.h"
#include "services/ServiceTest.h"
#include "services/notifications/NotificationDataProcessor.h"

namespace Tolvane {
namespace {

using NotificationPermissionTest = GameTest;

// Events count per launch while the stored value lasts, so the second launch with an unchanged
// permission reports nothing.
TEST_F(NotificationPermissionTest, IsStoredAndReportedOnlyWhenItChanges) {
    const auto reports = [] { return Events("firebase", "notification_permission").size(); };
    // The default of -1 tells "never stored" apart from a stored refusal, which is 0.
    const auto storedValue = [] { return Prefs().GetInt("Tolvane.Notification.Permission", -1); };
    LaunchToMenu();
    EXPECT_EQ(reports(), 1U);
    EXPECT_EQ(storedValue(), 1);
    Quit();

    LaunchToMenu();
    EXPECT_EQ(reports(), 0U);

    player->Pause();
    // The permission is changed while the game is paused, so the change can be noticed only once
    // it resumes.
    platform::Platform::Current().SetMode("notifications", platform::SdkMode::Fails);
    Play("clock 7200 \n resume \n wait 1");
    EXPECT_EQ(reports(), 1U);
    EXPECT_EQ(storedValue(), 0);
}

// Puts its checks inside Execute, because the state at that moment matters: the message is already
// taken from the context, and Data holds the two required keys without the third one sent.
class LanguageProcessor : public AbstractNotificationDataProcessor {
    std::vector<std::string> RequiredKeys() const override { return {"language", "level"}; }

    void Execute(Contexts& contexts) override {
        EXPECT_FALSE(contexts.app.hasFirebaseMessagingMessage());
        EXPECT_EQ(Data.size(), 2U);
        contexts.app.ReplaceLanguage(Data.at("language"));
    }
};

using NotificationDataProcessorTest = ServiceTest;

TEST_F(NotificationDataProcessorTest, ConsumesAMessageOnlyIfItHasEveryRequiredKey) {
    systems.Add<NotificationDataProcessorSystem<LanguageProcessor>>(contexts);

    // Without "level" Execute must not run, so the message stays in place and no language is set.
    contexts.app.ReplaceFirebaseMessagingMessage({{{"language", "Thai"}}});
    Step();
    EXPECT_TRUE(contexts.app.hasFirebaseMessagingMessage());
    EXPECT_FALSE(contexts.app.hasLanguage());

    // Replaces the message left over from the first step; "other" is surplus and must not prevent
    // processing.
    contexts.app.ReplaceFirebaseMessagingMessage({{{"language", "Greek"}, {"level", "2"}, {"other", "x"}}});
    Step();
    EXPECT_EQ(contexts.app.language().Value, "Greek");
}

} // namespace
} // namespace Tolvane
