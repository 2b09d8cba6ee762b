#include "levels/proof/Trials.h"

#include "challenges/CurrentChallenge.h"
#include "drive/LevelSession.h"
#include "drive/Puzzle.h"
#include "drive/Sight.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "levels/proof/Framing.h"
#include "levels/proof/Referee.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>

namespace Tolvane::Workshop {

using Drive::Driver;
using Drive::DriverOptions;
using Drive::HasEnded;
using engine::Error;

namespace {

constexpr std::size_t MostBalls = 300;
constexpr float AloneSeconds = 30;
constexpr std::array FrameRates{60, 30, 120};
constexpr std::array<glm::ivec2, 3> Screens{{WindowShapes[3], WindowShapes.front(), WindowShapes.back()}};
/// Where the frame rate is not under test, fewer frames are cheaper; the physics steps stay the same.
constexpr int ThriftyFrameRate = 30;
constexpr float LongestHesitation = 3;
/// Against a limit, the player does not stop to think.
constexpr float LongestChallengeHesitation = 0.5F;
/// How long the last balls get to creep in, and a long level's camera to catch up.
constexpr float Patience = 6;
constexpr int MostOrdersToFindALoss = 24;
/// Long enough for the balls to fall asleep, and a player's thoughts to wander.
constexpr float IdleSeconds = 8;

using Order = std::vector<int>;

DriverOptions Thrifty(DriverOptions game) {
    game.FramesPerSecond = ThriftyFrameRate;
    return game;
}

void Reject(const std::optional<std::string>& fault) {
    if (fault) {
        throw Error(*fault);
    }
}

/// The camera of a long level moves, so there a thing need only come into view in time.
void RequireInTime(Driver& player, const std::function<std::optional<std::string>()>& fault) {
    player.RunUntil([&] { return !fault(); }, Patience);
    Reject(fault());
}

/// Were the seed the same for all, every level with so many pins would be tried in the same few orders.
std::uint64_t SeedOf(std::string_view name) {
    constexpr std::uint64_t Base = 31;
    return std::accumulate(name.begin(), name.end(), std::uint64_t{0},
                           [](std::uint64_t seed, unsigned char letter) { return seed * Base + letter; });
}

Order PinIds(const LevelDataContainer& level) {
    Order ids;
    for (const LineData& pin : level.Sticks) {
        ids.push_back(pin.Id);
    }
    std::ranges::sort(ids);
    return ids;
}

/// How a level is played where its limit is not under test: a twin as the game plays it, for its physics step
/// and camera.
Drive::Playing Freely(const NamedLevel& level) {
    return level.IsTwin ? Drive::Playing::ChallengeWithoutLimit : Drive::Playing::Normal;
}

void CheckForm(const NamedLevel& named) {
    const LevelDataContainer& level = *named.Data;
    if (named.IsTwin && !level.isLongLevel) {
        throw Error("a long twin must be a long level");
    }
    if (level.Balls.size() > MostBalls) {
        throw Error("it has more than {} balls", MostBalls);
    }
    if (level.TutorialData.empty()) {
        throw Error("it has no hint lines");
    }
    const Order ids = PinIds(level);
    if (const auto twice = std::ranges::adjacent_find(ids); twice != ids.end()) {
        throw Error("two pins have the id {}", *twice);
    }
}

/// Throws what hides the cup or a pin's ring, in a level whose camera stands still.
void RejectHidden(const LevelDataContainer& level) {
    Reject(CupFault(level));
    for (const LineData& pin : level.Sticks) {
        Reject(RingFault(pin));
    }
}

void FollowHint(Drive::LevelSession& session, int id, bool drags, CameraWatch& camera) {
    const LevelDataContainer& level = session.Level();
    const auto pin = std::ranges::find(level.Sticks, id, &LineData::Id);
    if (pin == level.Sticks.end()) {
        throw Error("hint {0} has no pin {0}", id);
    }
    RequireInTime(session.Player(), [&] { return RingFault(*pin); });

    const LineData& hint = level.TutorialData[id - 1];
    const GameEntity hinted = Drive::PinAt(hint.Points.front());
    if (!hinted || hinted.brevanorStickData().Value->Id != id) {
        throw Error("hint {0} does not start on pin {0}", id);
    }
    // Once the finger is on it, the ring may leave the picture with the balls that it lets go.
    camera.Pulled(id);
    if (drags) {
        Drive::FollowHint(session.Player(), hint, id);
    } else {
        session.Player().TapAt(Drive::WindowPoint(hint.Points.front()));
    }
}

/// Remembers how each beginning of an order ended, since all orders that begin so end the same way.
class OrderJudge {
public:
    OrderJudge(const DriverOptions& game, const NamedLevel& level)
        : _game(Thrifty(game)), _level(level.Name), _playing(Freely(level)) {}

    bool Wins(const Order& order) {
        for (const auto& [pulls, isWon] : _verdicts) {
            if (std::equal(pulls.begin(), pulls.end(), order.begin())) {
                return isWon;
            }
        }
        const auto [pulls, isWon] = Play(order);
        return _verdicts[pulls] = isWon;
    }

private:
    /// Where a long level's camera does not show the next pin yet, the player takes the first that it does.
    std::pair<Order, bool> Play(Order order) const {
        Drive::LevelSession session(_game, _level, _playing);
        Driver& player = session.Player();
        Drive::AwaitCalm(session.Player());
        Order pulls = order;
        std::size_t pullCount = 0;
        bool keptOrder = true;
        auto next = order.end();
        const auto canPull = [&] {
            return (next = std::ranges::find_if(order, Drive::CanReach)) != order.end();
        };
        while (!HasEnded() && !order.empty() && player.RunUntil(canPull, Patience) && !HasEnded()) {
            keptOrder = keptOrder && next == order.begin();
            Drive::Pull(player, *next);
            order.erase(next);
            ++pullCount;
            Drive::AwaitCalm(session.Player());
        }
        if (keptOrder && HasEnded()) {
            pulls.resize(pullCount);
        }
        player.RunUntil(HasEnded, Patience);
        return {pulls, Referee::IsWon()};
    }

    DriverOptions _game;
    std::string _level;
    Drive::Playing _playing;
    std::map<Order, bool> _verdicts;
};

/// What the running challenge has used of its limit; 0 outside challenges.
float UsedOfLimit() {
    const GameContext& game = Contexts::sharedInstance().game;
    const GameEntity challenge = CurrentChallenge(game);
    if (challenge && challenge.hasChallengeMoves() && game.hasChallengeRemainingMoves()) {
        return static_cast<float>(challenge.challengeMoves().Value - game.challengeRemainingMoves().Value);
    }
    if (challenge && challenge.hasChallengeTime() && game.hasChallengeRemainingTime()) {
        return challenge.challengeTime().Value - game.challengeRemainingTime().Value;
    }
    return 0;
}

/// How many orders the pins have, or `limit` if that is fewer.
int OrderCountUpTo(int pins, int limit) {
    int count = 1;
    for (int pin = 2; pin <= pins && count < limit; ++pin) {
        count *= pin;
    }
    return std::min(count, limit);
}

} // namespace

void LeaveAlone(const DriverOptions& game, const NamedLevel& level) {
    CheckForm(level);
    Drive::LevelSession session(Thrifty(game), level.Name, Freely(level));
    const Referee referee(session.Player(), session.Level());
    if (session.Player().RunUntil(HasEnded, AloneSeconds)) {
        throw Error(referee.Account());
    }
    Reject(referee.Breach());
}

void CheckFraming(DriverOptions game, const NamedLevel& level, glm::ivec2 screen, Tempo tempo) {
    game.Width = screen.x;
    game.Height = screen.y;
    if (level.Data->isLongLevel) {
        FollowHints(Thrifty(game), level, tempo);
        return;
    }
    // A challenge is seen under its own interface.
    Drive::LevelSession session(Thrifty(game), level.Name, level.Playing());
    Drive::AwaitCalm(session.Player());
    RejectHidden(session.Level());
}

DriverOptions VaryForRun(DriverOptions game, int run) {
    const auto index = static_cast<std::size_t>(run);
    const glm::ivec2 screen = Screens[(index + index / FrameRates.size()) % Screens.size()];
    game.Seed = index + 1;
    game.FramesPerSecond = FrameRates[index % FrameRates.size()];
    game.Width = screen.x;
    game.Height = screen.y;
    return game;
}

std::string_view NameOf(Tempo tempo) {
    switch (tempo) {
    case Tempo::Hurried:
        return "hurried";
    case Tempo::Thoughtful:
        return "thoughtful";
    case Tempo::Idle:
        return "idle";
    }
    return "";
}

Tempo TempoOfRun(const NamedLevel& level, int run) {
    // Every third run the paces move on by one against the frame rates.
    const auto index = static_cast<std::size_t>(run + 2 * (run / std::ssize(EveryTempo)));
    const Tempo tempo = EveryTempo[index % EveryTempo.size()];
    const bool isAgainstTheClock =
        level.IsChallenge() && level.Data->ChallengeOption.ChallengeType == ChallengeTypeEnum::Time;
    return tempo == Tempo::Idle && isAgainstTheClock ? Tempo::Thoughtful : tempo;
}

FollowedHints FollowHints(const DriverOptions& game, const NamedLevel& level, Tempo tempo) {
    Drive::LevelSession session(game, level.Name, level.Playing());
    Driver& player = session.Player();
    const LevelDataContainer& data = session.Level();
    const Referee referee(player, data);
    CameraWatch camera(player, data);
    if (!data.isLongLevel) {
        RejectHidden(data);
    }

    engine::Random random(game.Seed);
    const float hesitation = level.IsChallenge() ? LongestChallengeHesitation : LongestHesitation;
    int pulled = 0;
    FollowedHints followed;
    // A hurried player waits only for the balls, the others for the camera too. Balls that never rest are
    // told of, and told first where the level is then lost.
    const auto awaitRest = [&] {
        const bool rests =
            tempo == Tempo::Hurried ? Drive::Settle(player) : Drive::AwaitCalm(session.Player());
        if (!rests && !followed.Restless) {
            followed.Restless =
                fmt::format("after {}, the balls never come to rest: {}",
                            pulled == 0 ? "the start" : fmt::format("pin {}", pulled), referee.Restless());
        }
    };
    const auto thinkAgain = [&] {
        const float thought = tempo == Tempo::Idle ? IdleSeconds : random.Range(0.0F, hesitation);
        return tempo == Tempo::Hurried || !player.RunUntil(HasEnded, thought);
    };
    try {
        if (tempo != Tempo::Hurried) {
            awaitRest();
        }
        while (pulled < std::ssize(data.TutorialData) && !HasEnded() && thinkAgain()) {
            FollowHint(session, ++pulled, game.Seed % 2 == 0, camera);
            awaitRest();
        }
        player.RunUntil(HasEnded, Patience);
        Reject(camera.Fault());

        Reject(referee.Breach());
        if (!Referee::IsWon()) {
            throw Error("after pin {}, {}", pulled, referee.Account());
        }
        RequireInTime(player, [&] { return CupFault(data); });
    } catch (const Error& fault) {
        if (followed.Restless) {
            throw Error("{}; then {}", *followed.Restless, fault.what());
        }
        throw;
    }
    followed.UsedOfLimit = UsedOfLimit();
    return followed;
}

Difficulty MeasureDifficulty(const DriverOptions& game, const NamedLevel& level, int samples) {
    CheckForm(level);
    Order order = PinIds(*level.Data);
    const int pins = static_cast<int>(order.size());
    const int least = OrderCountUpTo(pins, samples);
    const int most = OrderCountUpTo(pins, std::max(samples, MostOrdersToFindALoss));

    OrderJudge judge(game, level);
    engine::Random random(SeedOf(level.Name));
    std::set<Order> tried;
    OrderCount count;
    while (count.Tried < (count.Won == count.Tried ? most : least)) {
        random.Shuffle(order);
        if (tried.insert(order).second) {
            ++count.Tried;
            count.Won += judge.Wins(order) ? 1 : 0;
        }
    }
    Difficulty difficulty{.Orders = count};
    for (const Habit habit : AllHabits) {
        if (const auto habitual = OrderOf(habit, *level.Data); habitual && judge.Wins(*habitual)) {
            difficulty.WinningHabits.push_back(habit);
        }
    }
    return difficulty;
}

} // namespace Tolvane::Workshop
