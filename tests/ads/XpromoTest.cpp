// The cross-promotion card.
#include "ads/AdsTest.h"
#include "ads/xpromo/XpromoView.h"
#include "engine/scene/Template.h"
#include "support/TestServer.h"

namespace Tolvane {
namespace {

using namespace testing;

// Shows the cross-promotion card on a small billboard template and checks which apps it rotates
// through, when it stays hidden and what a tap does. The constructor stores a session that is not
// the first and writes the clip and the template. A test then calls Promote to set the entries,
// after that BootAndShowCard, and finally reads titles or taps. To change the country or the
// stored values between two runs, it quits and boots again.
class XpromoTest : public AdsTest {
protected:
    XpromoTest() {
        stored = {{"Tolvane.Session.FirstSession", std::int64_t{0}},
                  {"Tolvane.Gdpr.Consent.Age", std::int64_t{1}}};
        // Two frames at 2 per second make a clip of one second, the same step in which Titles
        // reads the card.
        assets.Write("config/Second.json",
                     R"({"Frames": ["icons/play", "icons/pause"], "FramesPerSecond": 2})");
        assets.Write("templates/Billboard.xml", R"(<Rect><Canvas SortingOrder="50"/><CanvasScaler/>
            <Rect name="Slot" extends="Ads/Xpromo"/></Rect>)");
    }

    static std::string Entry(const std::string& name, const std::string& package, bool nonEuOnly = false) {
        return fmt::format(
            R"({{"Name": "{}", "GooglePlayAppId": "{}", "AndroidTracker": "t", "VideoClip": "Second", "NonEuOnly": {}}})",
            name, package, nonEuOnly);
    }

    void Promote(const Lines& entries, const std::string& clickUrl = "") {
        Configure("Service Config", fmt::format(R"({{"XpromoEntries": [{}], "XpromoClickUrl": "{}"}})",
                                                fmt::join(entries, ","), clickUrl));
    }

    engine::GameObject& BootAndShowCard() {
        Boot();
        engine::GameObject& billboard = engine::Instantiate("Billboard");
        player->Wait(1.5F);
        return billboard;
    }

    /// The titles of the next videos, one letter each.
    std::string Titles(int count) {
        std::string titles;
        for (int i = 0; i < count; ++i) {
            titles += Drive::TextOf("Billboard/Title");
            player->Wait(1);
        }
        return titles;
    }
};

TEST_F(XpromoTest, ItRotatesThroughTheAppsThatMayBePromotedHere) {
    Promote({Entry("A", "com.example.a"), Entry("X", "com.tolvane.brevanor"),
             Entry("B", "com.example.b", true), Entry("C", "com.example.c")});
    BootAndShowCard();
    // The first title is left open, so any starting point of the cycle passes. X is in none of the
    // accepted orders, because its package is not promoted.
    EXPECT_THAT(Titles(4), AnyOf("ABCA", "BCAB", "CABC"));
    Quit();

    options.Platform.FixedDevice->Country = "DE";
    BootAndShowCard();
    // B is marked NonEuOnly and drops out in Germany, which leaves A and C to alternate.
    EXPECT_THAT(Titles(4), AnyOf("ACAC", "CACA"));
}

TEST_F(XpromoTest, ItStaysOffWithoutAdsOrWithoutAnEntry) {
    for (const bool areAdsOff : {true, false}) {
        // One reason at a time: the first round has a usable entry but ads switched off, the
        // second has ads but only an entry that is not promoted.
        stored["Tolvane.Ads.AreAdsDisabled"] = std::int64_t{areAdsOff};
        Promote({Entry("A", areAdsOff ? "com.example.a" : "com.tolvane.brevanor")});
        engine::GameObject& billboard = BootAndShowCard();
        EXPECT_FALSE(billboard.Find("XpromoCard")->ActiveSelf());
        // The layout must skip the slot, or the hidden card would leave a gap.
        EXPECT_TRUE(billboard.Find("Slot")->RequireComponent<engine::LayoutElement>().IgnoreLayout());
        Quit();
    }
}

TEST_F(XpromoTest, InTheFirstSessionItIsInvisibleAndTakesNoTap) {
    // This removes the FirstSession value of 0 that the constructor stored, so the start counts as
    // a first session.
    stored.clear();
    Promote({Entry("A", "com.example.a")});
    assets.Write("templates/Billboard.xml",
                 R"(<Rect extends="Ads/Xpromo"><Canvas SortingOrder="50"/><CanvasScaler/>
        <Override path="XpromoCard"><XpromoView ShowAnimationPositionOffset="0 0 0"/></Override></Rect>)");
    engine::GameObject& card = *BootAndShowCard().Find("XpromoCard");
    platform::Platform::StorePageOpened().Add({this, [this] { outcomes.emplace_back("store"); }});
    // The card is active but not shown, so the tap below is aimed at its coordinates. The zero
    // offset in the template keeps a slide-in from moving it away from them.
    EXPECT_TRUE(card.ActiveSelf());
    EXPECT_FALSE(Drive::IsShown("Billboard/XpromoCard"));
    player->TapAt(Drive::WindowRect(card).Center());
    player->Wait(0.5F);
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(XpromoTest, ATapReportsTheClickAndThenOpensTheStoreEvenIfTheReportFails) {
    support::TestServer server({.Status = 500});
    Promote({Entry("A", "com.example.a")}, server.Url());
    BootAndShowCard();
    // The note holds the number of requests received when the store opens, so "after 1" proves
    // that the report went out first.
    const auto noteStore = [&](const std::string& package) {
        outcomes.push_back(fmt::format("{} after {}", package, server.Requests().size()));
    };
    platform::Platform::StorePageOpened().Add({this, noteStore});
    player->Tap("Billboard/XpromoCard");
    player->RunUntil([this] { return !outcomes.empty(); });
    ASSERT_EQ(outcomes, Lines{"com.example.a after 1"});
    EXPECT_THAT(server.Requests()[0].Path, EndsWith("gps_adid=" + *Ads().AdvertisingId()));
}

} // namespace
} // namespace Tolvane
