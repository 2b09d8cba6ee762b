// The records of a level file and of the index that lists the files. Lengths are world units.
#pragma once

#include "engine/assets/DesignerFields.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Tolvane {

/// The names of the level files; a name's position is its level's index.
struct LevelInfo {
    std::vector<std::string> LevelNames;
    std::vector<std::string> ChallengeLevelNames;
    std::vector<std::string> EventLevelNames;
    std::vector<std::string> LongLevelNames;

    ENGINE_FIELDS(LevelNames, ChallengeLevelNames, EventLevelNames, LongLevelNames)
};

/// A wall, a hint's path, or a pin, which is pulled from its first point towards its last.
struct LineData {
    std::vector<engine::Vec3> Points;
    /// A pin's number. Hints expect the pins to be pulled as 1, 2, 3 and so on.
    int Id = 0;

    ENGINE_FIELDS(Points, Id)
};

struct Ball {
    engine::Vec3 Position{0};
    float Radius = 0;
    engine::Color Color = engine::Color::Clear();
    /// Whether it starts coloured.
    bool Enabled = false;

    ENGINE_FIELDS(Position, Radius, Color, Enabled)
};

/// A bomb or a spinner.
struct SimpleObstacle {
    engine::Vec3 Position{0};
    float Radius = 0;

    ENGINE_FIELDS(Position, Radius)
};

struct SpikeObstacle {
    engine::Vec3 Position{0};
    /// The width as x and the height as y.
    engine::Vec3 Bounds{0};

    ENGINE_FIELDS(Position, Bounds)
};

struct Box {
    engine::Vec3 Position{0};
    /// The size.
    engine::Vec3 Bounds{0};
    engine::Color Color = engine::Color::Clear();

    ENGINE_FIELDS(Position, Bounds, Color)
};

enum class ChallengeTypeEnum { Time, Moves };

/// The limit of a level that is played as a challenge.
struct ChallengeOption {
    ChallengeTypeEnum ChallengeType = ChallengeTypeEnum::Time;
    /// Seconds or moves.
    int Value = 0;

    ENGINE_FIELDS(ChallengeType, Value)
};

struct LevelDataContainer {
    std::vector<LineData> Border;
    std::vector<LineData> Sticks;
    std::vector<Ball> Balls;
    std::vector<SimpleObstacle> Bombs;
    std::vector<SimpleObstacle> Rotators;
    std::vector<SpikeObstacle> Spikes;
    /// Where balls are let out of the plane of play, to spread in the cup.
    Box Finish;
    /// The centre of the cup's mouth.
    engine::Vec2 Basket{0};
    /// The drags that solve the level, in order.
    std::vector<LineData> TutorialData;
    Tolvane::ChallengeOption ChallengeOption;
    bool isLongLevel = false;
    /// A ball has fallen out when it is a twelfth of this height below the origin.
    engine::Vec2 Bounds{0};

    ENGINE_FIELDS(Border, Sticks, Balls, Bombs, Rotators, Spikes, Finish, Basket, TutorialData,
                  ChallengeOption, isLongLevel, Bounds)
};

} // namespace Tolvane
