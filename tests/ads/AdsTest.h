// The fixture for tests of ads in the running game.
#pragma once

#include "ads/AdService.h"
#include "journeys/GameTest.h"
#include "platform/sdk/AdNetwork.h"

namespace Tolvane {

class AdsTest : public GameTest {
protected:
    using Lines = std::vector<std::string>;

    /// Starts the game, with no level gate in the way of interstitials.
    void Boot() {
        Configure("Brevanor LevelConfig", R"({"MinLevelForAds": 1})");
        LaunchToMenu();
    }

    /// Asks for an interstitial, closes it if one comes, and tells whether one did.
    bool OfferInterstitial(bool ignoreSkip = false) {
        outcomes.clear();
        Ads().ShowInterstitial("break", Note("done"), ignoreSkip);
        const bool isShown = outcomes.empty();
        if (isShown) {
            Play(R"(tap "InterstitialPlaceholder/ContinueButton")");
            player->Wait(0.1F);
        }
        EXPECT_EQ(outcomes, Lines{"done"});
        return isShown;
    }

    void AskForVideo(const std::string& trigger = "level_hint") {
        const auto noteResult = [this, trigger](bool earned) {
            outcomes.push_back(trigger + (earned ? " earned" : " closed"));
        };
        Ads().ShowRewardedVideo(trigger, {this, noteResult}, Note(trigger + " failed"));
    }

    void WatchVideo() {
        player->Tap("RewardedPlaceholder/ContinueButton");
        player->Wait(0.1F);
    }

    engine::Callback<> Note(const std::string& outcome) {
        return {this, [this, outcome] { outcomes.push_back(outcome); }};
    }

    /// One text parameter of each of a service's events of that name.
    static Lines Values(const char* service, const char* event, const char* parameter) {
        Lines values;
        for (const platform::EventRecord& record : Events(service, event)) {
            if (record.Params.contains(parameter)) {
                values.push_back(std::get<std::string>(record.Params.at(parameter)));
            }
        }
        return values;
    }

    static void SetNetwork(platform::SdkMode mode) { platform::Platform::Current().SetMode("ads", mode); }
    static platform::IAdNetwork& Network() { return platform::Platform::Sdk<platform::IAdNetwork>(); }
    static AppContext& App() { return Contexts::sharedInstance().app; }
    static AdService& Ads() { return AdService::Instance(); }

    /// What the callbacks were told, in order.
    Lines outcomes;
};

} // namespace Tolvane
