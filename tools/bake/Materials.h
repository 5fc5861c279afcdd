#pragma once

#include "bake/Bakery.h"

namespace bake {

/// content/materials, the gradients of content/textures and the ground fans of content/fans that wear them.
void BakeMaterials(Bakery& bakery);

} // namespace bake
