// Draws a `DrawList`.
#pragma once

#include "engine/render/gl/Textures.h"

namespace engine {
class DrawList;
}

namespace engine::gl {

class FlatPass {
public:
    explicit FlatPass(Textures& textures);

    /// Returns the number of draw calls.
    int Draw(const DrawList& list);

private:
    Textures& _textures;
    Program _program;
    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
};

} // namespace engine::gl
