/*
 * Holds one size for the whole program, 540 by 960 until SetSize, whose minimum of 1 keeps
 * divisions by it valid.
 */
#include "engine/render/Screen.h"

namespace engine::Screen {
namespace {

glm::ivec2& Pixels() {
    static glm::ivec2 pixels{540, 960};
    return pixels;
}

} // namespace

int Width() {
    return Pixels().x;
}

int Height() {
    return Pixels().y;
}

Vec2 Size() {
    return Pixels();
}

void SetSize(int width, int height) {
    Pixels() = {std::max(width, 1), std::max(height, 1)};
}

} // namespace engine::Screen
