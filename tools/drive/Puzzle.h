// Playing the puzzle: pulling pins and waiting for what follows.
#pragma once

namespace Tolvane::Drive {

class Driver;

/// Taps the pin with that id, once a finger can reach it.
void Pull(Driver& driver, int id);

/// Drags along each of the level's hint lines and lets the balls settle, until the lines or the level end.
void Solve(Driver& driver);

/// Runs until the level has ended or its balls and bombs have lain still for a moment; false if they would
/// not.
bool Settle(Driver& driver);

} // namespace Tolvane::Drive
