/*
 * Reads table rows by using the enum's number as the row key:
 * `ScreenConstant(EScreenConstant::GoldBoost)` takes `VALUE2` of CONSTANT row 9001, while the text
 * overloads take `VALUE3`.
 */
#include "ui/ScreenConstants.h"

#include "data/Lookups.h"
#include "framework/helpers/VE3Zuduze.h"

namespace game {

float ScreenConstant(EScreenConstant id) {
    return DICT_CONSTANT::Para()[static_cast<int>(id)].VALUE2;
}

std::string ScreenText(EScreenConstant id) {
    return DICT_CONSTANT::Para()[static_cast<int>(id)].VALUE3;
}

std::string ScreenText(EScreenText id) {
    return DICT_CONSTANT_TEXT::Para()[static_cast<int>(id)].VALUE3;
}

void Vibrate(EScreenConstant id) {
    VE3Zuduze::Shake(ScreenConstant(id));
}

} // namespace game
