/*
 * Turns an enumerator into text by its own name, so renaming one changes the text.
 */
#pragma once

#include "foundation/Engine.h"

namespace game {

enum class ECommonText { 是, 否 };
BOOST_DESCRIBE_ENUM(ECommonText, 是, 否)

struct CommonText {
    static std::string GetText(ECommonText text) { return EnumName(text); }
};

} // namespace game
