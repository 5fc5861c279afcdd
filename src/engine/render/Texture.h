#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace engine {

namespace gl {
class Image;
}

/// A picture for drawing. Texture coordinates run from (0, 0) at its bottom left to (1, 1) at its top right.
/// Pixels are unpacked, and handed to the driver, only when they are first needed.
class Texture final : public Asset {
public:
    Texture() = default;
    explicit Texture(Bitmap pixels);

    void Read(const Value& file) override;

    int Width() const { return m_pixels.width; }
    int Height() const { return m_pixels.height; }
    int Channels() const { return m_pixels.channels; }
    const Bitmap& Pixels() const;
    /// The pixels, to be changed or replaced now; the next frame shows the result.
    Bitmap& EditPixels();

private:
    friend class gl::Image;

    mutable Bitmap m_pixels;
    mutable std::string m_compressed;
    mutable std::shared_ptr<gl::Image> m_uploaded;
};

/// The asset file of a texture.
Value WriteTexture(const Bitmap& pixels);

} // namespace engine
