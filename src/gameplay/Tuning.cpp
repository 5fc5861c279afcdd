/*
 * Reads a tuning number by using the enum value as the row id.
 */
#include "gameplay/Tuning.h"

#include "data/Lookups.h"

namespace game {

float Tuning(ETuning id) {
    return DICT_CONSTANT::Para()[static_cast<int>(id)].VALUE2;
}

} // namespace game
