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
        /// The picture's place on its page, which the atlas takes back when the last copy of the region goes.
        /// A page whose places are all given back goes with them.
        std::shared_ptr<const void> Place;
    };

    Atlas();

    /// Finds the picture a place where no mip level mixes it with a neighbour.
    Region Add(const Picture& picture);

    /// Whether a picture of that size fits without a new page.
    bool HasRoomFor(int width, int height) const;

    /// The pages that hold pictures.
    int Pages() const;

private:
    /// Columns of a shelf that a picture has given back.
    struct Gap {
        int Left = 0;
        int Width = 0;
    };

    /// A row of pictures of about one height.
    struct Shelf {
        std::shared_ptr<Texture> Page;
        int Top = 0;
        int Height = 0;
        int Filled = 0;
        int Pictures = 0;
        std::vector<Gap> Gaps;
    };

    using Shelves = std::vector<Shelf>;

    /// Whether a shelf takes pictures of that height, in whole blocks.
    static bool Suits(const Shelf& shelf, int height) {
        return height <= shelf.Height && 2 * height >= shelf.Height;
    }
    /// The columns for a picture in whole blocks on a shelf that suits its height.
    std::pair<Shelf*, int> PlaceFor(int width, int height);
    static void GiveBack(Shelves& shelves, const Texture* page, int top, Gap place);

    std::shared_ptr<Shelves> _shelves;
};

} // namespace engine
