/*
 * Holds a picture's pixels, packed with zlib until something asks for them. Read checks the header
 * and keeps the packed bytes; Pixels unpacks them on the first call, and EditPixels goes through
 * Pixels before it hands out write access. WriteTexture makes a map with the keys that Read looks
 * for. A non-empty m_compressed marks pixels still to be unpacked, while the sizes in m_pixels
 * already hold.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <utility>
#include <zlib.h>

namespace engine {
namespace {

constexpr int kLargestSide = 4096;

int ReadSide(const Value& value) {
    if (value.AsInt() < 1 || value.AsInt() > kLargestSide)
        value.Fail("a texture is from 1 to " + std::to_string(kLargestSide) + " pixels each way");
    return value.AsInt();
}

} // namespace

Texture::Texture(Bitmap pixels) : m_pixels(std::move(pixels)) {}

void Texture::Read(const Value& file) {
    m_pixels.width = ReadSide(file.Require("width"));
    m_pixels.height = ReadSide(file.Require("height"));
    m_pixels.channels = file.Require("channels").AsInt();
    m_compressed = file.Require("pixels").AsBlob();
    if ((m_pixels.channels != 1 && m_pixels.channels != 4) || m_compressed.empty())
        file.Fail("a texture has pixels of one or four channels");
}

const Bitmap& Texture::Pixels() const {
    if (m_compressed.empty())
        return m_pixels;
    // Emptied before unpacking, so that damaged data is tried and logged once.
    const std::string compressed = std::exchange(m_compressed, {});
    m_pixels = Bitmap(Width(), Height(), Channels());
    uLongf size = m_pixels.bytes.size();
    const auto* source = reinterpret_cast<const Bytef*>(compressed.data());
    if (uncompress(m_pixels.bytes.data(), &size, source, compressed.size()) != Z_OK || size != m_pixels.bytes.size())
        Log::Error("The pixels of the texture \"" + Name() + "\" are damaged");
    return m_pixels;
}

Bitmap& Texture::EditPixels() {
    // Unpacks first, or a later Pixels() would write the stored picture over the edits.
    Pixels();
    m_uploaded.reset();
    return m_pixels;
}

Value WriteTexture(const Bitmap& pixels) {
    uLongf size = compressBound(pixels.bytes.size());
    std::string compressed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, pixels.bytes.data(), pixels.bytes.size(),
              Z_BEST_SPEED);
    // compress2 has lowered `size` from the upper bound to the bytes it wrote.
    compressed.resize(size);
    return Value::Map({{"width", pixels.width},
                       {"height", pixels.height},
                       {"channels", pixels.channels},
                       {"pixels", Value::Blob(std::move(compressed))}});
}

} // namespace engine
