#pragma once

#include "data/wire/Record.h"

#include <vector>

namespace game {

/// One tuning constant. Each uses one of the value columns, most of them `VALUE2`.
struct CONSTANT_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    int32_t VALUE1 = 0;
    float VALUE2 = 0;
    wire::Text VALUE3;
    std::vector<int32_t> VALUE4;
    std::vector<float> VALUE5;
};
BOOST_DESCRIBE_STRUCT(CONSTANT_DATA, (), (ID, NAME, DESCRIPTION, VALUE1, VALUE2, VALUE3, VALUE4, VALUE5))

/// A 3D model, to which the `ASSETBUNDLE` columns of other tables point.
struct CONSTANT_ASSETBUNDLE_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    wire::Text ASSETBUNDLE; ///< Asset path of its template.
};
BOOST_DESCRIBE_STRUCT(CONSTANT_ASSETBUNDLE_DATA, (), (ID, NAME, DESCRIPTION, ASSETBUNDLE))

/// An icon, to which other tables point.
struct CONSTANT_ICON_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    wire::Text ATLAS; ///< Asset path of the atlas.
    wire::Text SPRITE;
};
BOOST_DESCRIBE_STRUCT(CONSTANT_ICON_DATA, (), (ID, NAME, DESCRIPTION, ATLAS, SPRITE))

} // namespace game
