#pragma once

#include "bake/Bakery.h"

namespace bake {

/// What the game expects of the rows: those that the code names exist, and every id points to a row.
void CheckTables(Bakery& bakery);

} // namespace bake
