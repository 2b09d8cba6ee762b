/*
 * Gathers quads and triangles into one vertex array and into batches of indices that share an
 * image, clip, cutout and effect. Each addition goes through Append, which transforms and tints
 * the vertices and measures their box on the screen, and then through BatchFor, which uses that
 * box to find a batch they can join without changing what covers what. Indices count from the
 * start of the shared array. Clear keeps the batches' memory for the next filling.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Rounds to the nearest step, so 0.5 becomes 128. Negative values and NaN fail the comparison and
// give 0.
std::uint8_t ToByte(float value) {
    return value > 0 ? std::uint8_t(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

// Boxes that merely share an edge do not overlap, so neighbouring tiles can still be reordered.
bool Overlaps(const DrawList::Batch& batch, Vec2 min, Vec2 max) {
    return min.x < batch.Max.x && max.x > batch.Min.x && min.y < batch.Max.y && max.y > batch.Min.y;
}

} // namespace

void DrawList::AddQuads(std::span<const DrawVertex> corners, const DrawStyle& style, const Mat4& transform) {
    if (corners.empty()) {
        return;
    }
    // Taken before Append makes the array longer. With first at 8, a quad becomes 8, 9, 10 and 8,
    // 10, 11; fewer than four leftover corners get no indices.
    const auto first = std::uint32_t(_vertices.size());
    auto& indices = Append(corners, style, transform).Indices;
    for (std::uint32_t corner = first; corner + 4 <= _vertices.size(); corner += 4) {
        indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                            const DrawStyle& style, const Mat4& transform) {
    if (indices.empty()) {
        return;
    }
    const auto first = std::uint32_t(_vertices.size());
    Batch& batch = Append(vertices, style, transform);
    for (const std::uint32_t index : indices) {
        // The caller's indices start from 0 in its own vertices: index 2 becomes 102 when 100
        // vertices came before.
        batch.Indices.push_back(first + index);
    }
}

void DrawList::Clear() {
    _vertices.clear();
    _batchCount = 0;
}

DrawList::Batch& DrawList::Append(std::span<const DrawVertex> vertices, const DrawStyle& style,
                                  const Mat4& transform) {
    // Starts inside out, so that the first vertex sets both corners.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const DrawVertex& vertex : vertices) {
        const Vec3 position(transform * Vec4(vertex.Position, 1));
        const Color tint = vertex.Tint * style.Tint;
        // With premultiplied blending, colour without opacity is added light: no change of state is needed.
        const float opacity = style.Additive ? 0 : tint.a;
        // A tint of (1, 0.5, 0) at opacity 0.5 is stored as 128, 64, 0, 128; additive style
        // changes only the last, to 0.
        _vertices.push_back(
            {position,
             vertex.Uv,
             {ToByte(tint.r * tint.a), ToByte(tint.g * tint.a), ToByte(tint.b * tint.a), ToByte(opacity)},
             {style.Greyscale, style.FieldEdge, style.FieldSoftness}});
        if (const std::optional<Vec2> point = OnScreen(position)) {
            min = glm::min(min, *point);
            max = glm::max(max, *point);
        } else {
            // The box now covers everything, and later vertices cannot shrink it.
            min = Vec2(-std::numeric_limits<float>::max());
            max = -min;
        }
    }
    Batch& batch = BatchFor(style, min, max);
    batch.Min = glm::min(batch.Min, min);
    batch.Max = glm::max(batch.Max, max);
    return batch;
}

// Searches from the newest batch down. With batches A and B, a quad in A's style joins A if it
// misses B; if it overlaps B it must be drawn after it and opens a third batch.
DrawList::Batch& DrawList::BatchFor(const DrawStyle& style, Vec2 min, Vec2 max) {
    // New triangles may sink below the batches that they do not touch.
    for (std::size_t index = _batchCount; index-- > 0;) {
        Batch& batch = _batches[index];
        if (batch.Image == style.Image && batch.Clip == style.Clip && batch.Cutout == style.Cutout &&
            batch.Effect == style.Effect) {
            return batch;
        }
        // In the world without a view the boxes say nothing about the screen, so only the newest
        // batch can be joined.
        if ((_space == Space::World && !_viewProjection) || Overlaps(batch, min, max)) {
            break;
        }
    }
    // Batches left over from before Clear are used first. Growing the vector invalidates
    // references that Append returned earlier.
    if (_batchCount == _batches.size()) {
        _batches.emplace_back();
    }
    Batch& batch = _batches[_batchCount++];
    batch.Image = style.Image;
    batch.Clip = style.Clip;
    batch.Cutout = style.Cutout;
    batch.Effect = style.Effect;
    batch.Indices.clear();
    batch.Min = min;
    batch.Max = max;
    return batch;
}

// A clip position with x 2, y 1 and w 4 lands at (0.5, 0.25).
std::optional<Vec2> DrawList::OnScreen(Vec3 position) const {
    if (_space == Space::Screen || !_viewProjection) {
        return Vec2(position);
    }
    const Vec4 clip = *_viewProjection * Vec4(position, 1);
    // Behind the eye a point has no place on the screen; such triangles overlap everything.
    if (!(clip.w > 0)) {
        return std::nullopt;
    }
    return Vec2(clip) / clip.w;
}

} // namespace engine
