#pragma once

#include "bake/Bakery.h"

namespace bake {

/// content/animations/ui/Popup.yaml becomes the clip or controller "Animations/ui/Popup".
void BakeAnimations(Bakery& bakery);

} // namespace bake
