// Packs sprites into a few large textures, so that they can share draw calls.
#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace engine {

class Texture;
struct Picture;

class Atlas {
public:
    static constexpr int PageSize = 1024;
    static constexpr int MipLevels = 3;

    struct Region {
        std::shared_ptr<const Texture> Page;
        Vec2 TopLeft{};
        Vec2 BottomRight{};
    };

    /// Finds the picture a place where no mip level mixes it with a neighbour.
    Region Add(const Picture& picture);

private:
    /// A row of pictures of about one height.
    struct Shelf {
        std::shared_ptr<Texture> Page;
        int Top = 0;
        int Height = 0;
        int Filled = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<Shelf> _shelves;
};

} // namespace engine
