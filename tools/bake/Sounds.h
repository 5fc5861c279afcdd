#pragma once

#include "bake/Bakery.h"

namespace bake {

/// content/sounds/Click.yaml is synthesised into the clip "Audios/Click"; see docs/formats/sounds.md.
void BakeSounds(Bakery& bakery);

} // namespace bake
