#pragma once

#include "bake/model/LineReader.h"
#include "bake/model/Shapes.h"

#include <functional>

namespace bake {

/// A shape as a line describes it, ready to be drawn any number of times.
struct AuthoredShape {
    Vec3 position{0};
    Mat4 form{1}; ///< What makes the primitive this shape, before the line's own turning and scaling.
    std::function<void(MeshBuilder&, Colours)> draw;
    bool sharesOutColours = false; ///< Its pieces take turns with the colours; otherwise its copies do.
};

/// Takes the arguments and options of the shape called `keyword` from the line.
AuthoredShape ReadShape(std::string_view keyword, LineReader& line);

} // namespace bake
