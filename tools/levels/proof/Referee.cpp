#include "levels/proof/Referee.h"

#include "challenges/CurrentChallenge.h"
#include "game/balls/PlaceableView.h"
#include "model/Contexts.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>
#include <tuple>

namespace Tolvane::Workshop {

using engine::Vec2;

namespace {

constexpr std::size_t MostBallsNamed = 3;
/// A ball this near the centre of the cup's mouth is about to be judged by it.
constexpr float CupReach = 8;
/// A ball this far below the mouth has missed the cup.
constexpr float MissedDepth = 10;
/// As fast as a ball may go and still count as lying still, as the scripted player judges it. A ball that
/// something keeps shoving against a wall has that speed without going anywhere.
constexpr float RestingSpeed = 0.5F;
/// A ball that has moved faster than that so lately is restless.
constexpr float RestlessSeconds = 1;

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

std::string Place(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

bool AreOnEitherSide(Vec2 a, Vec2 b, Vec2 lineStart, Vec2 lineEnd) {
    const Vec2 normal(lineStart.y - lineEnd.y, lineEnd.x - lineStart.x);
    return glm::dot(a - lineStart, normal) * glm::dot(b - lineStart, normal) < 0;
}

/// A challenge's limit, if it has run out: a time limit fails with less than a frame left, and a moves limit
/// once the last move has had its wait.
std::optional<std::string> SpentLimit(float frameSeconds) {
    const GameContext& game = Game();
    const GameEntity challenge = CurrentChallenge(game);
    if (!challenge) {
        return std::nullopt;
    }
    if (challenge.hasChallengeTime() && game.hasChallengeRemainingTime() &&
        game.challengeRemainingTime().Value <= frameSeconds) {
        return fmt::format("the limit of {:g} s ran out", challenge.challengeTime().Value);
    }
    if (challenge.hasChallengeMoves() && game.hasChallengeRemainingMoves() &&
        game.challengeRemainingMoves().Value <= 0) {
        const int moves = challenge.challengeMoves().Value;
        return fmt::format("the limit of {} {} ran out", moves, moves == 1 ? "move" : "moves");
    }
    return std::nullopt;
}

} // namespace

Referee::Referee(Drive::Driver& player, const LevelDataContainer& level)
    : _level(level), _frameSeconds(player.FrameSeconds()) {
    player.AfterFrame.Add({this, &Referee::Watch});
}

bool Referee::IsWon() {
    return Game().isLevelComplete() && !Game().isLevelFailed();
}

std::string Referee::Account() const {
    if (_failure) {
        return "failed: " + *_failure;
    }
    return IsWon() ? "won" : "stuck: " + BallsLeft();
}

void Referee::Watch() {
    if (_failure) {
        return;
    }
    if (Game().isLevelFailed()) {
        _failure = CauseOfFailure();
        return;
    }
    ++_frame;
    for (const GameEntity ball : Game().GetGroup(GameMatcher::BrevanorBallData())) {
        if (!ball.hasView() || ball.isBrevanorFinishedBall() || ball.isDestroyed()) {
            continue;
        }
        const engine::GameObject& object = ball.view().Value->gameObject();
        const Brevanor::PlaceableView& view = *Brevanor::PlaceableView::GetPlaceable(object);
        Sighting now{object.transform().Position(), view.GetMagnitude(), !view.IsActive(), _frame, _frame};
        Sighting& last = _sightings.try_emplace(ball.brevanorBallData().Value, now).first->second;
        if (last.Position != now.Position) {
            CheckWalls(last.Position, now.Position);
        }
        if (now.Speed <= RestingSpeed) {
            now.Speed = last.Speed;
            now.MovingFrame = last.MovingFrame;
        }
        last = now;
    }
}

void Referee::CheckWalls(Vec2 from, Vec2 to) {
    for (const LineData& wall : _level.Border) {
        for (std::size_t i = 1; i < wall.Points.size() && !_breach; ++i) {
            const Vec2 start = wall.Points[i - 1];
            const Vec2 end = wall.Points[i];
            if (AreOnEitherSide(from, to, start, end) && AreOnEitherSide(start, end, from, to)) {
                _breach = fmt::format("a ball went through a wall from {} to {}", Place(from), Place(to));
            }
        }
    }
}

/// The game only says that the level is failed, so this judges by where the balls were a frame earlier, and
/// by what is left of a challenge's limit.
std::string Referee::CauseOfFailure() const {
    std::optional<std::string> cause;
    for (const auto& [ball, seen] : _sightings) {
        if (seen.Frame != _frame) {
            continue;
        }
        if (seen.Position.y < _level.Basket.y - MissedDepth) {
            return fmt::format("the ball from {} fell out at {}", Place(ball->Position),
                               Place(seen.Position));
        }
        if (seen.IsGrey && glm::distance(seen.Position, _level.Basket) < CupReach) {
            cause = "a grey ball fell into the cup";
        }
    }
    return cause.value_or(SpentLimit(_frameSeconds).value_or("a bomb went off near a ball or the cup"));
}

std::string Referee::BallsLeft() const {
    return Listed("outside the cup", [](const Sighting&) { return true; });
}

std::string Referee::Restless() const {
    const auto isMoving = [this](const Sighting& seen) {
        return static_cast<float>(_frame - seen.MovingFrame) * _frameSeconds < RestlessSeconds;
    };
    float fastest = 0;
    for (const auto& [ball, seen] : _sightings) {
        fastest = seen.Frame == _frame && isMoving(seen) ? std::max(fastest, seen.Speed) : fastest;
    }
    if (fastest == 0) {
        return "no ball moves, but a bomb or a spinner does";
    }
    return fmt::format("{}; the fastest at {:.1f} a second", Listed("still move", isMoving), fastest);
}

std::string Referee::Listed(std::string_view what,
                            const std::function<bool(const Sighting&)>& isListed) const {
    std::vector<const Sighting*> listed;
    for (const auto& [ball, seen] : _sightings) {
        if (seen.Frame == _frame && isListed(seen)) {
            listed.push_back(&seen);
        }
    }
    // Left to right, then bottom to top, by number: as text, 10 would come before 2.
    std::ranges::sort(listed, [](const Sighting* a, const Sighting* b) {
        return std::tie(a->Position.x, a->Position.y) < std::tie(b->Position.x, b->Position.y);
    });
    const std::size_t count = listed.size();
    std::vector<std::string> places;
    for (const Sighting* seen : listed | std::views::take(MostBallsNamed)) {
        places.push_back(Place(seen->Position) + (seen->IsGrey ? " grey" : ""));
    }
    return fmt::format("{} {}, at {}{}", count, what, fmt::join(places, ", "),
                       count > MostBallsNamed ? ", ..." : "");
}

} // namespace Tolvane::Workshop
