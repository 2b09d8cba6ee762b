// Flat, unlit, blended triangles, gathered into as few draw calls as their order allows.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Texture;
struct Material;

struct DrawVertex {
    Vec3 Position{};
    Vec2 Uv{};
    Color Tint = Color::White(); ///< not premultiplied
};

/// The shape that a picture cuts what is drawn over it to: its alpha, with the picture in nine slices over an
/// upright rectangle of the screen. Its edge is as smooth as the picture's.
struct Cutout {
    const Texture* Image = nullptr;
    /// The four lines each way that slice it, in screen pixels, and the texture coordinates on them.
    Vec4 PlacesX{0};
    Vec4 PlacesY{0};
    Vec4 UvsX{0};
    Vec4 UvsY{0};

    bool operator==(const Cutout&) const = default;
};

/// What a run of triangles is drawn with.
struct DrawStyle {
    const Texture* Image = nullptr; ///< must live until the frame is drawn; none is plain white
    std::optional<Rect> Clip;       ///< in screen pixels
    float Greyscale = 0;            ///< 1 takes all colour away
    bool Additive = false;          ///< adds light instead of covering
    Color Tint = Color::White();    ///< multiplies every vertex's tint

    /// A distance field falls from a half to nothing over this many texels.
    static constexpr int FieldReachTexels = 9;
    /// Above 0, `Image` is a distance field and is drawn where it exceeds this value.
    float FieldEdge = 0;
    float FieldSoftness = 0; ///< widens the edge of a distance field

    std::optional<engine::Cutout> Cutout;
    /// Draws with the material's shader and values; must live until the frame is drawn.
    const Material* Effect = nullptr;
};

/// Later triangles cover earlier ones. Positions are screen pixels (from the bottom left) in the overlay's
/// list and world units in a camera's. Only a change of texture, clip, cut-out or effect can cost a draw
/// call, and not even that where nothing in between overlaps on the screen: on the overlay, and in a
/// camera's list once it knows the camera's view.
class DrawList {
public:
    /// Adds quads of four vertices each, in order round the edge, moved by `transform`.
    void AddQuads(std::span<const DrawVertex> corners, const DrawStyle& style,
                  const Mat4& transform = Mat4(1));

    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                      const DrawStyle& style, const Mat4& transform = Mat4(1));

    /// A vertex as the GPU reads it.
    struct PackedVertex {
        Vec3 Position;
        Vec2 Uv;
        std::uint8_t Premultiplied[4];
        Vec3 Effects; ///< greyscale, field edge, field softness
    };

    /// One draw call.
    struct Batch {
        const Texture* Image = nullptr;
        std::optional<Rect> Clip;
        std::optional<engine::Cutout> Cutout;
        const Material* Effect = nullptr;
        std::vector<std::uint32_t> Indices;
        /// The bounds of its vertices, in the list's space.
        Vec2 Min{};
        Vec2 Max{};
    };

    enum class Space { Screen, World };

    explicit DrawList(Space space = Space::Screen) : _space(space) {}

    /// Empties the list but keeps its memory.
    void Clear();

    /// How a camera's list finds where its triangles land on the screen; set it before adding any.
    void SetViewProjection(const Mat4& viewProjection) { _viewProjection = viewProjection; }

    std::span<const PackedVertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }

private:
    /// Appends the vertices and returns the batch that their indices belong in.
    Batch& Append(std::span<const DrawVertex> vertices, const DrawStyle& style, const Mat4& transform);
    Batch& BatchFor(const DrawStyle& style, Vec2 min, Vec2 max);
    /// Where a position lands in the space in which batches are compared for overlap.
    std::optional<Vec2> OnScreen(Vec3 position) const;

    Space _space;
    std::optional<Mat4> _viewProjection;
    std::vector<PackedVertex> _vertices;
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
};

} // namespace engine
