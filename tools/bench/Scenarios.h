// What the benchmark plays. Each scenario gives some of the figures, by their JSON keys.
#pragma once

#include "drive/LevelSession.h"
#include "platform/Preferences.h"

#include <map>
#include <string>

namespace Tolvane::Bench {

using Figures = std::map<std::string, double>;

/// What the games of the pours and the drawing find stored when they start, such as chosen skins.
platform::PreferenceValues& StartingPreferences();

/// Balls lie in a level, pour through its waist and then into the cup; nothing is drawn.
Figures MeasurePours();
/// The same level, with every frame drawn.
Figures MeasureDrawing();

/// Starts this program anew with `StartOption`, upon which it must call StartInRealTime.
Figures MeasureStart();
inline constexpr std::string_view StartOption = "--start-only";
/// Boots the game as its window would, and prints a line once the main menu is shown, with the CPU that the
/// game's thread took until then.
void StartInRealTime();
/// The yardstick for the start: a program that opens the same window and presents one frame of the same
/// targets, with the bare spheres. It prints a line as `StartInRealTime` does.
inline constexpr std::string_view BareStartOption = "--bare-start-only";
void StartBareInRealTime();

/// A new player wins 200 of the shipped levels in one sitting.
Figures MeasureCampaign();

/// A player flies over the idle world's first island, built up, and opens and closes the world 100 times.
Figures MeasureWorld();

/// A player at a level opens and closes the skin screen and the challenges screen, with every frame drawn.
Figures MeasureScreens();

/// A new player wins 60 levels and on the way uses the skin screen, a challenge, the puzzles and the idle
/// world with its gold rush.
Figures MeasureSession();

// What the scenarios share.

/// A new player of the shipped game who keeps what is stored in that folder.
Drive::DriverOptions NewPlayer(const Drive::ScratchFolder& dataFolder);
/// Passes an interstitial on the way until the level can be played again, and throws if it cannot.
void ReturnToLevel(Drive::Driver& player);
/// The way on from an end popup, and past what the shipped rewards and reminders put between two levels.
const char* FindWayOnOrPrize();
/// From a level that has ended, through whatever `findWay` names, to the next level.
void GoOnToNextLevel(Drive::Driver& player, const char* (*findWay)() = FindWayOnOrPrize);

/// Every structure of every island to its top level, one level a frame as the model allows, paid by nobody.
void BuildEverything(Drive::Driver& player);
/// Opens the idle world from a level, and waits a moment.
void OpenWorld(Drive::Driver& player);
void CloseWorld(Drive::Driver& player);
/// A world built far enough offers the gold rush: its bubbles rise over the islands.
void StartGoldRush(Drive::Driver& player);

} // namespace Tolvane::Bench
