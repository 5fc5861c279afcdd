#pragma once

#include "engine/core/Math.h"

/// The size in pixels of what the game is shown on: the window, or what stands in for it.
namespace engine::Screen {

int Width();
int Height();
Vec2 Size();
/// At least one pixel each way.
void SetSize(int width, int height);

} // namespace engine::Screen
