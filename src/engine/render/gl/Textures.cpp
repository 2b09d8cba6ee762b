#include "engine/render/gl/Textures.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine::gl {
namespace {

bool HasColor(const Texture& texture) {
    return texture.PixelFormat() != Texture::Format::Coverage;
}

void Upload(const Texture& texture, Texture::Rows rows) {
    if (rows.First >= rows.End || texture.BytesPerPixel() == 0) {
        return;
    }
    const std::size_t offset = std::size_t(rows.First) * texture.Width() * texture.BytesPerPixel();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.First, texture.Width(), rows.End - rows.First,
                    HasColor(texture) ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, &texture.Pixels()[offset]);
    if (texture.MipLevels() > 0) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace

Textures::Uploaded::Uploaded(const Texture& texture) {
    const int possibleLevels = int(std::bit_width(unsigned(std::max(texture.Width(), texture.Height()))));
    const int levels = std::min(texture.MipLevels() + 1, possibleLevels);
    glBindTexture(GL_TEXTURE_2D, Name);
    glTexStorage2D(GL_TEXTURE_2D, levels, HasColor(texture) ? GL_RGBA8 : GL_R8, texture.Width(),
                   texture.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!HasColor(texture)) {
        // Premultiplied white has its opacity in every channel.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    texture.TakeChangedRows();
    Upload(texture, {0, texture.Height()});
}

Textures::Textures() : _white(std::make_shared<Texture>(1, 1, Texture::Format::Coverage)) {
    _white->Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{255});
}

void Textures::Bind(const Texture* texture) {
    const Texture& source = texture ? *texture : *_white;
    glBindTexture(GL_TEXTURE_2D, NameOf(source));
    Upload(source, source.TakeChangedRows());
}

GLuint Textures::NameOf(const Texture& texture) {
    return _mirrors.Of(texture).Name;
}

} // namespace engine::gl
