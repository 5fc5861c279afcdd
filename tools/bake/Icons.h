#pragma once

#include "bake/Bakery.h"

namespace bake {

/// The drawings in content/icons/ui become the sprite atlas "icons/ui"; see docs/formats/ui.md.
void BakeIcons(Bakery& bakery);
/// content/fonts/Default.yaml becomes the font "fonts/Default".
void BakeFonts(Bakery& bakery);

} // namespace bake
