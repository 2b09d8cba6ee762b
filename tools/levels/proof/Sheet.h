// Many levels at a glance: `brevanor-levels sheet`.
#pragma once

#include "levels/proof/Selection.h"

namespace Tolvane::Workshop {

/// Writes a PNG with a screenshot of each level at rest, under its name. A long level is shown whole.
void DrawSheet(const Selection& selection, const std::filesystem::path& file);

} // namespace Tolvane::Workshop
