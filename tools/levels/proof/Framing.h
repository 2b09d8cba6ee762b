// Whether the player can see the level and get at its pins.
#pragma once

#include "drive/Driver.h"
#include "game/level/LevelData.h"

#include <optional>
#include <set>

namespace Tolvane::Workshop {

/// What keeps a tap anywhere on the pin's ring from being a sure thing just now, if anything does.
std::optional<std::string> RingFault(const LineData& pin);

/// Likewise, what hides the cup.
std::optional<std::string> CupFault(const LevelDataContainer& level);

/// Watches a long level's moving camera at every frame, from the next on. Before it first moves, and while it
/// follows the balls down, each pin still to pull whose ring has risen above the foot of the picture, and
/// each spinner that balls have still to pass, must be whole in view, clear of the edges and of the
/// interface; and where the overview rests at the bottom, and when the first ball is counted into the cup, so
/// must the cup.
class CameraWatch : public engine::Tracked {
public:
    CameraWatch(Drive::Driver& player, const LevelDataContainer& level);

    void Pulled(int id) { _pulled.insert(id); }
    /// The first thing that was out of sight, if anything was.
    const std::optional<std::string>& Fault() const { return _fault; }

private:
    void Watch();
    /// At the first ball in the cup, and at the next steady frame if the camera shakes just then.
    void WatchTheFirstCatch(bool isSteady);

    const LevelDataContainer& _level;
    std::set<int> _pulled;
    float _height = 0;
    /// Across and along the view, where a long level's camera always stands but while it shakes.
    engine::Vec2 _side{0};
    std::optional<std::string> _fault;
    bool _hasSeenTheFirstCatch = false;
};

} // namespace Tolvane::Workshop
