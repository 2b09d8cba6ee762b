// Giving, refusing and withdrawing consent, as a player does it.
#include "journeys/GameTest.h"
#include "model/Contexts.h"
#include "support/TestServer.h"

namespace Tolvane {
namespace {

using namespace testing;
using Drive::IsShown;
using platform::Platform;
using support::TestServer;

// Walks through the consent popups as players in different countries and checks what is stored,
// what the trackers receive and whether start-up is held back. A test sets the country first, then
// launches, answers by taps and reads the result from the preferences and the platform's event
// records. Those records hold both events and settings, and the helpers here tell them apart by
// whether a property value is present. DeleteDataTest adds a local server to follow the requests
// to see or delete the player's data.
class ConsentJourneyTest : public GameTest {
protected:
    static AppContext& App() { return Contexts::sharedInstance().app; }

    // Has to come before the launch, because it changes the options the game is started with.
    void LiveIn(const char* country) { options.Platform.FixedDevice->Country = country; }

    /// Advertising, analytics and age.
    static std::vector<int> StoredConsent() {
        // In the tests below 1 stands for given, 2 for refused and 0 for never asked, so a refusal
        // with the age confirmed reads 2, 2, 1.
        return {Prefs().GetInt("Tolvane.Gdpr.Consent.Advertising"),
                Prefs().GetInt("Tolvane.Gdpr.Consent.Analytics"), Prefs().GetInt("Tolvane.Gdpr.Consent.Age")};
    }

    static void ExpectNoTrackerGotAnEvent() {
        for (const platform::EventRecord& record : Platform::Events().Recent()) {
            // A record with a property value is a setting, such as collection being turned off,
            // and is allowed; its service is blanked so that it passes. A record without one is an
            // event, and fails if it belongs to a tracker.
            EXPECT_THAT(record.PropertyValue ? "" : record.Service,
                        Not(AnyOf("firebase", "facebook", "adjust", "engine", "crashlytics")))
                << record.ToJson();
        }
    }

    static std::vector<std::string> Settings(std::string_view service) {
        std::vector<std::string> settings;
        for (const platform::EventRecord& record : Platform::Events().Recent()) {
            if (record.Service == service && record.PropertyValue) {
                settings.push_back(record.Name + "=" + *record.PropertyValue);
            }
        }
        return settings;
    }

    // Start-up must neither be dismissed nor slip past: the back key leaves the view open, there
    // is no back button in it, and after eight more seconds the services are still not all
    // initialized.
    void ExpectStartUpWaitsAt(const std::string& view) {
        player->Until(view);
        Play("wait 1 \n back \n wait 8");
        EXPECT_TRUE(IsShown(view));
        EXPECT_FALSE(IsShown(view + "/BackButton"));
        EXPECT_FALSE(App().areAllServicesInitialized());
    }
};

TEST_F(ConsentJourneyTest, AFirstStartInGermanyWaitsAndARefusalLetsNoEventOut) {
    LiveIn("DE");
    Launch();
    ExpectStartUpWaitsAt("GdprPopup");
    // The start button stays dead until the age is confirmed.
    EXPECT_FALSE(Drive::FindTappable("StartButton"));
    // Starting with only the age confirmed leaves advertising and analytics off, which leads to
    // the opt-out popup instead of into the game.
    Play("tap \"AgeDetailsButton\" \n wait 1 \n back \n tap \"AgeButton\" \n tap \"StartButton\"");
    ExpectStartUpWaitsAt("GdprOptOutPopup");
    // Going back from the confirmation returns to the opt-out popup, and start-up is still
    // waiting.
    Play("tap \"SaveButton\" \n tap \"GoBackButton\"");
    ExpectStartUpWaitsAt("GdprOptOutPopup");
    player->Tap("SaveButton");
    ExpectStartUpWaitsAt("GdprOptOutConfirmationScreen");
    // Until the refusal is confirmed, the ad SDK has not been told anything, not even a setting.
    EXPECT_THAT(Settings("ads"), IsEmpty());

    Play("tap \"ConfirmButton\" \n until \"GdprReminderButton\" \n tap \"PlayButton\" \n wait 1 \n solve");
    player->Until("ContinueButton");
    EXPECT_THAT(StoredConsent(), ElementsAre(2, 2, 1));
    ExpectNoTrackerGotAnEvent();
    EXPECT_THAT(Settings("firebase"), Contains("collection_enabled=false"));
    // The exact list shows that crash collection was never switched on first; the other two
    // services may receive further settings.
    EXPECT_THAT(Settings("crashlytics"), ElementsAre("collection_enabled=false"));
    EXPECT_THAT(Settings("ads"), Contains("has_user_consent=false"));

    Quit();
    // The stored refusal must hold on the next start too, which reaches the menu without asking
    // again.
    LaunchToMenu();
    ExpectNoTrackerGotAnEvent();
}

TEST_F(ConsentJourneyTest, AnUnansweredQuestionComesAgainAndFullConsentEndsIt) {
    LiveIn("FR");
    Launch();
    // Confirming the age without pressing start is no answer, so after the kill the questions
    // return and all three are answered anew.
    Play("tap \"AgeButton\" \n wait 1");
    Kill();

    Launch();
    Play("tap \"AdvertisingButton\" \n tap \"AnalyticsSwitch\" \n tap \"AgeSwitch\" \n tap \"StartButton\"");
    Play("until \"PlayButton\" \n wait 2");
    EXPECT_THAT(StoredConsent(), ElementsAre(1, 1, 1));
    EXPECT_THAT(Events("firebase", "login"), SizeIs(1));
    EXPECT_FALSE(IsShown("GdprReminderButton"));
}

TEST_F(ConsentJourneyTest, InBrazilNothingIsAskedOrOffered) {
    LiveIn("BR");
    LaunchToMenu();
    Play("tap \"SettingsButton\" \n wait 1");
    EXPECT_FALSE(IsShown("GdprButton"));
    // Nothing asked is stored as 0, not as consent, yet the login event below still goes out.
    EXPECT_THAT(StoredConsent(), ElementsAre(0, 0, 0));
    EXPECT_THAT(Events("firebase", "login"), SizeIs(1));
}

TEST_F(ConsentJourneyTest, InTheUsConsentIsWithdrawnInTheSettingsAndGivenBackFromTheMenu) {
    LiveIn("US");
    LaunchToMenu();
    // In this country consent counts as given from the start, so the first tap on advertising
    // takes it away; analytics stays at 1 and the age, never asked, at 0.
    Play("tap \"SettingsButton\" \n tap \"GdprButton\" \n tap \"AdvertisingButton\" \n tap \"SaveButton\"");
    Play("tap \"ConfirmButton\" \n wait 1 \n back");
    EXPECT_THAT(StoredConsent(), ElementsAre(2, 1, 0));
    EXPECT_THAT(Reported("firebase", "gdpr_optout", {"advertising", "analytics"}), ElementsAre("False True"));

    // Giving consent back needs no confirmation, and once it is complete the reminder leaves the
    // menu.
    Play("tap \"GdprReminderButton\" \n tap \"AdvertisingButton\" \n tap \"SaveButton\" \n wait 1");
    EXPECT_THAT(StoredConsent(), ElementsAre(1, 1, 0));
    EXPECT_FALSE(IsShown("GdprReminderButton"));
}

TEST_F(ConsentJourneyTest, TheRegionLookupOverrulesTheDevice) {
    // The device alone would say Brazil, where nothing is asked, so the popup can only come from
    // the region in the server's reply.
    const TestServer server({.Headers = {{"x-client-region", "DE"}, {"x-client-sub-region", "DEBE"}}});
    Configure("Locale Config", fmt::format(R"({{"RegionLookupHost": "{}"}})", server.Url("")));
    LiveIn("BR");
    Launch();
    ExpectStartUpWaitsAt("GdprPopup");
}

TEST_F(ConsentJourneyTest, TheAlertAsksTheSystemOnlyAfterThePlayerAllowedIt) {
    Configure("App Config", R"({"ConsentAlertPopupType": 2})");
    LaunchToMenu();
    std::vector<TrackingAuthorizationStatus> answers;
    // The order matters: the status must still be absent before each round, which shows that later
    // and deny left none behind. Allow comes last because it sets one.
    for (const std::string button : {"LaterButton", "DenyButton", "AllowButton"}) {
        EXPECT_FALSE(App().hasTrackingAuthorizationStatus());
        App().SetShowConsentAlert(button,
                                  {this, [&](TrackingAuthorizationStatus s) { answers.push_back(s); }});
        player->Tap("ConsentAlertPrePopup2/" + button);
        player->Gone("ConsentAlertPrePopup2");
    }
    // The callback receives Authorized after each of the three buttons, so the answers do not tell
    // whether the system was asked; the events below do.
    EXPECT_THAT(answers, AllOf(SizeIs(3), Each(TrackingAuthorizationStatus::Authorized)));
    EXPECT_TRUE(App().hasTrackingAuthorizationStatus());
    EXPECT_THAT(Events("firebase", "ca_pre_show"), SizeIs(3));
    // The button's name was passed as the trigger, so each event can be traced to its round: only
    // the one with allow reports that the system's alert was shown and accepted.
    for (const auto& [event, trigger] : {std::pair{"ca_pre_later", "LaterButton"},
                                         {"ca_pre_cancel", "DenyButton"},
                                         {"ca_pre_ok", "AllowButton"},
                                         {"ca_show", "AllowButton"},
                                         {"ca_ok", "AllowButton"}}) {
        EXPECT_THAT(Reported("firebase", event, {"trigger"}), ElementsAre(trigger)) << event;
    }
}

class DeleteDataTest : public ConsentJourneyTest {
protected:
    void OpenForm() { Play("tap \"DeleteDataButton\" \n wait 1 \n tap \"EmailInputLabel\""); }

    // Refuses with an error until a test sets another reply.
    TestServer server{{.Status = 500}};
};

TEST_F(DeleteDataTest, TheFormStaysFilledUntilTheServiceAgrees) {
    Configure("App Config", fmt::format(R"({{"GdprDeleteDataUrl": "{}", "GdprDeleteDataKey": "sesame"}})",
                                        server.Url("/me")));
    LiveIn("US");
    LaunchToMenu();
    Play("tap \"SettingsButton\" \n tap \"GdprButton\"");
    OpenForm();
    // The address grows piece by piece and is incomplete after each of them; only the ending typed
    // next makes it sendable. The quotation mark is there for the request body, where it must
    // arrive escaped.
    for (const char* piece : {"a\"b", "@host", "."}) {
        player->Type(piece);
        EXPECT_FALSE(Drive::FindTappable("SendRequestButton")) << piece;
    }
    player->Type("de");

    const std::string sendAndFail =
        "tap \"SendRequestButton\" \n until \"GdprFailPopup\" \n tap \"OkButton\"";
    Play(sendAndFail);
    // A server that does not answer must end in the same popup as one that refuses, with the form
    // still filled for the next try.
    server.SetReply({.IsSilent = true});
    Play(sendAndFail);
    server.SetReply({});
    Play("tap \"SendRequestButton\" \n until \"GdprOptOutPopup\"");

    EXPECT_FALSE(App().isAsyncLoading());
    EXPECT_THAT(Reported("firebase", "gui_interaction", {"gui_element", "value"}),
                ElementsAre("delete_my_data fail", "delete_my_data fail", "delete_my_data success"));
    // The first two requests failed, so index 2 is the one that was agreed to.
    const TestServer::Request request = server.Requests().at(2);
    EXPECT_EQ(request.Method + " " + request.Path, "DELETE /me");
    EXPECT_THAT(request.Headers,
                IsSupersetOf(platform::HttpHeaders{
                    {"x-api-key", "sesame"}, {"x-api-version", "1"}, {"Content-Type", "application/json"}}));
    EXPECT_EQ(request.Body,
              fmt::format(R"({{"EmailAddress":"a\"b@host.de","Idfv":"{}","AdvertisingId":"{}"}})",
                          Platform::ThisDevice().UniqueIdentifier, Platform::ThisDevice().AdvertisingId));
    // The key travels in a header but must not show up in any log line.
    EXPECT_THAT(log.Lines(), Each(Not(HasSubstr("sesame"))));
}

TEST_F(DeleteDataTest, TheRequestToSeeTheDataGoesWhereTheDeleteGoesAndIsAnsweredTheSameWay) {
    const auto send = [this] {
        LiveIn("US");
        LaunchToMenu();
        Play("tap \"SettingsButton\" \n tap \"GdprButton\" \n tap \"AccessDataButton\" \n wait 1");
        Play("tap \"EmailInputLabel\" \n type \"a@b.de\" \n tap \"SendRequestButton\"");
    };
    // As shipped, with no address for the service, the request fails at once.
    send();
    Play("until \"GdprFailPopup\" \n tap \"OkButton\" \n gone \"GdprFailPopup\"");
    EXPECT_TRUE(Drive::IsShown("GdprAccessDataPopup")) << "the form stays, for another try";
    Quit();

    // Set between two runs, so that the next launch reads it.
    Configure("App Config", fmt::format(R"({{"GdprDeleteDataUrl": "{}", "GdprDeleteDataKey": "sesame"}})",
                                        server.Url("/me")));
    server.SetReply({});
    send();
    Play("gone \"GdprAccessDataPopup\" \n until \"GdprOptOutPopup\"");
    EXPECT_FALSE(App().isAsyncLoading());
    EXPECT_THAT(Reported("firebase", "gui_interaction", {"gui_element", "value"}),
                ElementsAre("access_my_data success"));
    // Only the second run had an address, so exactly one request has arrived.
    ASSERT_THAT(server.Requests(), SizeIs(1));
    const TestServer::Request request = server.Requests().front();
    EXPECT_EQ(request.Method + " " + request.Path, "POST /me");
    EXPECT_THAT(request.Headers, IsSupersetOf(platform::HttpHeaders{{"x-api-key", "sesame"}}));
    EXPECT_EQ(request.Body,
              fmt::format(R"({{"EmailAddress":"a@b.de","Idfv":"{}","AdvertisingId":"{}"}})",
                          Platform::ThisDevice().UniqueIdentifier, Platform::ThisDevice().AdvertisingId));
}

TEST_F(DeleteDataTest, AFailureDuringTheFirstStartCanBeSeenAndLeft) {
    LiveIn("DE");
    Launch();
    Play("tap \"AgeButton\" \n tap \"StartButton\"");
    OpenForm();
    // No address is configured here, so the request fails at once. Closing the failure and going
    // back must lead to the popup that start-up was waiting at.
    Play("type \"a@b.de\" \n tap \"SendRequestButton\" \n tap \"GdprFailPopup/OkButton\" \n wait 1 \n back");
    ExpectStartUpWaitsAt("GdprOptOutPopup");
}

} // namespace
} // namespace Tolvane
