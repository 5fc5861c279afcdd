#include "engine/render/Bitmap.h"

#include <stb/stb_image_write.h>

namespace engine {
namespace {

void AppendTo(void* file, void* data, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
}

} // namespace

Bitmap::Bitmap(int width, int height, int channels)
    : width(width), height(height), channels(channels), bytes(static_cast<size_t>(width) * height * channels) {}

Color32 Bitmap::Pixel(int x, int y) const {
    const uint8_t* p = At(x, y);
    return channels == 1 ? Color32{255, 255, 255, p[0]} : Color32{p[0], p[1], p[2], p[3]};
}

void Bitmap::FlipRows() {
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(At(0, y), At(0, y + 1), At(0, height - 1 - y));
}

std::string EncodePng(const Bitmap& bitmap) {
    std::string file;
    if (!bitmap.Empty())
        stbi_write_png_to_func(AppendTo, &file, bitmap.width, bitmap.height, bitmap.channels, bitmap.bytes.data(), 0);
    return file;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    std::string file;
    if (!bitmap.Empty())
        stbi_write_jpg_to_func(AppendTo, &file, bitmap.width, bitmap.height, bitmap.channels, bitmap.bytes.data(),
                               quality);
    return file;
}

} // namespace engine
