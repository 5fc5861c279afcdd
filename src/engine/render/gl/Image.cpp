/*
 * Uploads pictures as driver textures and makes blank ones to draw into. Binding a Texture creates
 * its Image on first use and stores it there, until EditPixels drops it. Both constructors go
 * through Allocate, which leaves the new texture bound for the calls that follow.
 */
#include "engine/render/gl/Image.h"

#include <algorithm>
#include <bit>

namespace engine::gl {
namespace {

/// Smaller versions would mix the neighbours in an atlas.
constexpr int kMostLevels = 3;

/// Without this, the colour of transparent pixels bleeds into the edges of a sprite.
void Premultiply(Bitmap& pixels) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. The step of 4
    // needs four channels.
    for (size_t i = 0; i < pixels.bytes.size(); i += 4)
        for (size_t channel = i; channel < i + 3; ++channel)
            pixels.bytes[channel] = (pixels.bytes[channel] * pixels.bytes[i + 3] + 127) / 255;
}

} // namespace

void Image::Bind(const Texture& texture) {
    if (!texture.m_uploaded)
        texture.m_uploaded = std::make_shared<Image>(texture.Pixels());
    texture.m_uploaded->Bind();
}

Image::Image(const Bitmap& pixels) {
    // Driver storage cannot have a side of zero, so an empty bitmap becomes one pixel.
    Bitmap rows = pixels.Empty() ? Bitmap(1, 1, pixels.channels) : pixels;
    rows.FlipRows();
    const bool colored = rows.channels == 4;
    if (colored)
        Premultiply(rows);
    // Counts the halvings down to one pixel: a longer side of 2 allows 2 levels, and 256 allows 9,
    // cut to 3 below.
    const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(rows.width, rows.height)));
    Allocate({rows.width, rows.height}, colored ? GL_RGBA8 : GL_R8,
             colored ? std::min(possibleLevels, kMostLevels) : 1);
    // Rows are packed tightly; the default alignment of 4 would misread a one-channel image 3
    // pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rows.width, rows.height, colored ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    rows.bytes.data());
    if (colored)
        glGenerateMipmap(GL_TEXTURE_2D);
}

Image::Image(glm::ivec2 size, GLenum format) {
    Allocate(size, format, 1);
}

void Image::Allocate(glm::ivec2 size, GLenum format, int levels) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace engine::gl
