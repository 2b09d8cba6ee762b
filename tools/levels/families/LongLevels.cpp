// Long levels: a shaft of rooms, one below the other, down which the camera follows the balls.
#include "levels/families/Shaft.h"
#include "levels/kit/Family.h"

namespace Tolvane::Workshop {

namespace {

/// A winding way down, on which grey balls are picked up.
void DrawCascade(Blueprint& level, Random& /*random*/, int variant) {
    if (variant == 0) {
        Shaft(level, Dome, 75).Flask(28).Ramps().Shelves(16).End();
    } else if (variant == 1) {
        Shaft(level, Box, 70).Diamond(30).Door().Bend().Flask(28).Ramps().Shelves(16).End();
    } else {
        Shaft(level, Gable, 60).Flask(28).Duel().Ramps().Pockets(24).Diamond(28).End();
    }
}

/// Pockets on both sides, of which only one may be opened.
void DrawGallery(Blueprint& level, Random& /*random*/, int variant) {
    if (variant == 0) {
        Shaft(level, Gable, 70).Pockets(24).Duel().Island().Pockets(24).End();
    } else if (variant == 1) {
        Shaft(level, Dome, 60).Pockets(24).Duel().Pockets(24).Diamond(28).End();
    } else {
        Shaft(level, Box, 56).Pockets(24).Duel().Wheel().Pockets(24).Shelves(16).End();
    }
}

/// Wheels and spikes.
void DrawMill(Blueprint& level, Random& /*random*/, int variant) {
    if (variant == 0) {
        Shaft(level, Box, 75).Door().Wheel().Diamond(30).Wheel().Shelves(16).End();
    } else if (variant == 1) {
        Shaft(level, Gable, 60).Spike().Flask(28).Wheel().Pockets(24).End();
    } else {
        Shaft(level, Dome, 56).Duel().Spike().Diamond(28).Wheel().Pockets(24).End();
    }
}

/// Bombs lie in the way, and each has to be cleared before the balls go on.
void DrawMine(Blueprint& level, Random& /*random*/, int variant) {
    if (variant == 0) {
        Shaft(level, Dome, 80).Duel().Bend().Flask(30).Duel().End();
    } else if (variant == 1) {
        Shaft(level, Box, 70).Door().Diamond(30).Duel().Island().Flask(28).End();
    } else {
        Shaft(level, Gable, 66).Duel().Door().Flask(28).Duel().Diamond(28).End();
    }
}

const Family cascade("LongCascade", 3, DrawCascade);
const Family gallery("LongGallery", 3, DrawGallery);
const Family mill("LongMill", 3, DrawMill);
const Family mine("LongMine", 3, DrawMine);

} // namespace

} // namespace Tolvane::Workshop
