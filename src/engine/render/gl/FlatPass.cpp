#include "engine/render/gl/FlatPass.h"

#include "engine/render/DrawList.h"

namespace engine::gl {
namespace {

/// Keeps a wild rectangle within what converts to an integer.
constexpr float LargestScreen = 32768;

void SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto pixel = [](Vec2 point) {
        return glm::ivec2(glm::round(glm::clamp(point, 0.0f, LargestScreen)));
    };
    const glm::ivec2 corner = pixel(clip->Min);
    const glm::ivec2 size = glm::max(pixel(clip->Max) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

FlatPass::FlatPass(Textures& textures) : _textures(textures), _program("flat", "") {
    using Vertex = DrawList::PackedVertex;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Attribute<Vertex>(0, 3, offsetof(Vertex, Position));
    Attribute<Vertex>(1, 2, offsetof(Vertex, Uv));
    Attribute<Vertex>(2, 4, offsetof(Vertex, Premultiplied), GL_UNSIGNED_BYTE);
    Attribute<Vertex>(3, 3, offsetof(Vertex, Effects));
}

int FlatPass::Draw(const DrawList& list) {
    if (list.Batches().empty()) {
        return 0;
    }
    _program.Use();
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _vertices, list.Vertices(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches()) {
        _textures.Bind(batch.Image);
        SetClip(batch.Clip);
        Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::span(batch.Indices), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.Indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    SetClip(std::nullopt);
    return int(list.Batches().size());
}

} // namespace engine::gl
