// Watches the balls of a running level, and says what became of them.
#pragma once

#include "drive/Driver.h"
#include "game/level/LevelData.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Tolvane::Workshop {

class Referee : public engine::Tracked {
public:
    /// Watches from the next frame on.
    Referee(Drive::Driver& player, const LevelDataContainer& level);

    static bool IsWon();
    /// How the level stands and why, such as "failed: a grey ball fell into the cup".
    std::string Account() const;
    /// Which balls are still moving, and how fast the fastest goes.
    std::string Restless() const;
    /// The first ball that went through a wall, if one did.
    const std::optional<std::string>& Breach() const { return _breach; }

private:
    struct Sighting {
        engine::Vec2 Position;
        /// Of its body, which may be pressed against something, when it last moved.
        float Speed;
        bool IsGrey;
        int Frame;
        /// The last in which it moved.
        int MovingFrame;
    };

    void Watch();
    void CheckWalls(engine::Vec2 from, engine::Vec2 to);
    std::string CauseOfFailure() const;
    std::string BallsLeft() const;
    /// The balls seen in the last frame that pass the test, as "4 outside the cup, at (1.0, 2.0), ...".
    std::string Listed(std::string_view what, const std::function<bool(const Sighting&)>& isListed) const;

    const LevelDataContainer& _level;
    float _frameSeconds;
    /// Where each ball was last seen outside the cup.
    std::unordered_map<std::shared_ptr<const Ball>, Sighting> _sightings;
    int _frame = 0;
    std::optional<std::string> _breach;
    std::optional<std::string> _failure;
};

} // namespace Tolvane::Workshop
