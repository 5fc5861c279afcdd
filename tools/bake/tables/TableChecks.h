#pragma once

#include "bake/Bakery.h"

namespace bake {

/// What the game expects of the rows: those that the code names exist, and every id points to a row.
void CheckTables(Bakery& bakery);

/// After everything else has been baked: the scenes, templates and sprites that rows name are among it.
void CheckTableAssets(Bakery& bakery);

} // namespace bake
