// Turns a glyph's coverage into distances from its outline, which stay sharp at any magnification.
#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// Rewrites rows of `width` coverage values: 128 lies on the outline, 255 is `reach` pixels inside it and
/// 0 as far outside.
void ConvertToDistanceField(std::span<std::uint8_t> pixels, int width, float reach);

} // namespace engine
