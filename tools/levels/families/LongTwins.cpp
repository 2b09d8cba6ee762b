// The long twins of challenges: shafts that the game plays in a challenge's place, each on an idea of its
// own.
#include "levels/families/Shaft.h"
#include "levels/kit/Family.h"

namespace Tolvane::Workshop {

namespace {

/// Big balls wait on either side of the way down, and each must burst on its spike before the stream comes;
/// a bomb on the way must not be left for last.
void DrawSpikeRun(Blueprint& level, Random& /*random*/, int variant) {
    if (variant == 0) {
        Shaft(level, Box, 70).Spike().Shelves(14).Duel().Flask(22).Spike().Diamond(24).End();
    } else {
        Shaft(level, Dome, 64).Spike().Pockets(20).Spike().Shelves(12).End();
    }
}

/// Doors to clear of their bombs, with grey balls to pick up between them.
void DrawDoorways(Blueprint& level, Random& /*random*/, int variant) {
    if (variant == 0) {
        Shaft(level, Gable, 64).Door().Pockets(20).Door().Shelves(14).End();
    } else {
        Shaft(level, Box, 62).Door().Flask(22).Spike().Diamond(24).End();
    }
}

/// Bombs to drop on each other, between wheels that scatter the stream.
void DrawBattery(Blueprint& level, Random& /*random*/, int variant) {
    if (variant == 0) {
        Shaft(level, Dome, 66).Duel().Wheel().Flask(24).Duel().Diamond(24).End();
    } else {
        Shaft(level, Gable, 70).Duel().Flask(24).Duel().Wheel().Shelves(12).End();
    }
}

/// Long galleries of grey balls that the stream must reach, where one wrong pocket ends the run. The last of
/// them pours straight into the cup, so that the camera, which follows the highest ball, shows the cup when
/// the first balls land.
void DrawRelay(Blueprint& level, Random& /*random*/, int variant) {
    if (variant == 0) {
        Shaft(level, Box, 60).Shelves(12).Island().Shelves(12).Pockets(20).End();
    } else {
        Shaft(level, Dome, 72).Door().Spike().Diamond(24).Flask(24).End();
    }
}

const Family spikeRun("TwinSpikeRun", 2, DrawSpikeRun);
const Family doorways("TwinDoorways", 2, DrawDoorways);
const Family battery("TwinBattery", 2, DrawBattery);
const Family relay("TwinRelay", 2, DrawRelay);

} // namespace

} // namespace Tolvane::Workshop
