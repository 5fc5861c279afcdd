#pragma once

#include "engine/render/Color32.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A picture in memory, top row first: four channels (RGBA, straight alpha) or one (alpha over white).
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> bytes;

    Bitmap() = default;
    /// A fully transparent picture.
    Bitmap(int width, int height, int channels = 4);

    bool Empty() const { return bytes.empty(); }
    uint8_t* At(int x, int y) { return &bytes[Offset(x, y)]; }
    const uint8_t* At(int x, int y) const { return &bytes[Offset(x, y)]; }
    Color32 Pixel(int x, int y) const;
    void FlipRows();

private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * channels; }
};

/// The contents of an image file; empty for an empty picture.
std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);

} // namespace engine
