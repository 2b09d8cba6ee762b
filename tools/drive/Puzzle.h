// Playing the puzzle: pulling pins and waiting for what follows.
#pragma once

#include "game/level/LevelData.h"
#include "model/Contexts.h"

namespace Tolvane::Drive {

class Driver;

/// Whether the level is won or failed.
bool HasEnded();

/// The pin that a finger would get hold of at a point of the world; none if it is off the screen or covered.
GameEntity PinAt(engine::Vec3 point);

/// Drags along a hint line, once a finger can reach its start. `number` names the line in an error.
void FollowHint(Driver& driver, const LineData& hint, int number);

/// Whether a finger could get hold of the pin with that id just now.
bool CanReach(int id);

/// Taps the pin with that id, once a finger can reach it.
void Pull(Driver& driver, int id);

/// Drags along each of the level's hint lines and lets the balls settle after each, until the lines or the
/// level end; with `awaitsTheCamera`, also a long level's camera, at the start too.
void Solve(Driver& driver, bool awaitsTheCamera = false);

/// Runs until the level has ended or its balls and bombs have lain still for a moment; false if they would
/// not.
bool Settle(Driver& driver);

/// Settles, and then waits until a long level's camera, which first shows the whole way down and then
/// follows the balls, has stood still for a moment; false if the balls would not rest.
bool AwaitCalm(Driver& driver);

} // namespace Tolvane::Drive
