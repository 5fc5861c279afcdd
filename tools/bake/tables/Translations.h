#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Every row of the language tables has all three languages, with the placeholders of its source text, and every text
/// of the other tables that a screen shows has such a row.
void CheckTableTranslations(Bakery& bakery);

/// The same for the labels of the scenes and templates that have been baked.
void CheckLabelTranslations(Bakery& bakery);

} // namespace bake
