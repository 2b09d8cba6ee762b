// Easy levels with plenty of balls, for after a hard one.
#include "levels/kit/Family.h"

namespace Tolvane::Workshop {

namespace {

/// Colour above, grey below: the colour has to come down first.
void DrawHourglass(Blueprint& level, Random& /*random*/, int variant) {
    const float width = 9 + static_cast<float>(variant);
    level.Vessel({{3, -16}, {3, -13}, {width, -7}, {width, -2}, {3.5F, 3}, {width, 9}, {width, 17}});
    level.CupBelow({0, -16});
    level.PinAcross(1, {0, 8}, Right);
    level.PinAcross(2, {0, -9}, Left);
    level.Fill(Coloured, {0, 12}, 50);
    level.Fill(Grey, {0, -5}, 30);
}

const Family hourglass("Hourglass", 2, DrawHourglass);

} // namespace

} // namespace Tolvane::Workshop
