// The offline popup, against a real server.
#include "drive/Sight.h"
#include "journeys/GameTest.h"
#include "model/Contexts.h"
#include "support/TestServer.h"

namespace Tolvane {
namespace {

using Drive::IsShown;
using platform::Platform;
using support::TestServer;

// Runs the game against a local server that a test can stop, restart or give another reply.
// Waiting is tied to web answers and request counts, since frames alone run faster than real
// requests.
class ReachabilityTest : public GameTest {
protected:
    void LaunchProbing(const std::string& host) {
        // Both intervals are equal, so the probing pace does not depend on whether the game thinks
        // it is online.
        Configure("App Config", fmt::format(R"({{"UseReachability": true, "ReachabilityHost": "{}",
                                                "ReachabilityOnlineInterval": 5, "ReachabilityOfflineInterval": 5}})",
                                            host));
        LaunchToMenu();
        Platform::Web().Wait(10);
    }

    /// The frames wait for each answer, which they would otherwise outrun.
    bool RunUntil(const std::function<bool()>& condition) {
        return player->RunUntil([&] {
            Platform::Web().Wait(10);
            return condition();
        });
    }

    void AwaitProbes(std::size_t count) {
        // The target counts from the requests already received: with 3 seen and 2 awaited, it
        // stops at 5. The extra second lets the game act on the last answer, yet stays below the
        // 5-second interval, so no further probe slips in.
        const std::size_t total = server->Requests().size() + count;
        ASSERT_TRUE(RunUntil([&] { return server->Requests().size() == total; }));
        player->Wait(1);
    }

    // Optional so that a test can destroy the server and build it again.
    std::optional<TestServer> server{TestServer::Reply{}};
};

TEST_F(ReachabilityTest, ThePopupComesWhenTheServerStopsAndGoesWhenItIsBack) {
    LaunchProbing(server->Url());
    player->Tap("PlayButton");
    // Read before the reset, because the new server must listen where the game is still probing.
    const int port = server->Port();
    server.reset();
    EXPECT_TRUE(RunUntil([] { return IsShown("ReachabilityPopup"); }));
    EXPECT_TRUE(Contexts::sharedInstance().gameState.isPause());

    // Neither the back key nor a retry may remove the popup while the server is down.
    Play("back \n tap \"RetryButton\" \n until \"AsyncLoading\" \n gone \"AsyncLoading\" 2 \n wait 20");
    EXPECT_TRUE(IsShown("ReachabilityPopup"));

    server.emplace(TestServer::Reply{}, port);
    EXPECT_TRUE(RunUntil([] { return !IsShown("ReachabilityPopup"); }));
    EXPECT_TRUE(Contexts::sharedInstance().gameState.isPause());
    Play("tap \"PauseButton\" \n tap \"PlayButton\"");
    EXPECT_FALSE(Contexts::sharedInstance().gameState.isPause());
}

TEST_F(ReachabilityTest, OnlyThreeFailuresInARowCountAndTooManyRequestsIsNone) {
    LaunchProbing(server->Url());
    // Two 500s make a run of 2, the 429 ends it, and two 404s again make 2. Were 429 a failure, or
    // merely skipped, the popup would show too early.
    for (const auto& [status, probes] : {std::pair{500, 2}, {429, 1}, {404, 2}}) {
        server->SetReply({.Status = status});
        AwaitProbes(probes);
        EXPECT_FALSE(IsShown("ReachabilityPopup")) << status;
    }
    // The third 404 in a row completes the run.
    AwaitProbes(1);
    EXPECT_TRUE(IsShown("ReachabilityPopup"));
}

TEST_F(ReachabilityTest, WithoutAnAddressThePlayerIsNotLockedOut) {
    LaunchProbing("");
    // Time for six intervals, so a popup after three failures would have come.
    player->Wait(30);

    EXPECT_FALSE(IsShown("ReachabilityPopup"));
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), testing::Contains(testing::HasSubstr("ReachabilityHost")));
}

} // namespace
} // namespace Tolvane
