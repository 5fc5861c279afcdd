#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Packs the bundled assets, one bundle for each folder, and writes the catalogue that lists them.
void BakeBundles(Bakery& bakery);

} // namespace bake
