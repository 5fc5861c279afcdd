#pragma once

#include "bake/model/Palette.h"
#include "bake/model/ShapeReader.h"

namespace bake {

/// One line of a model: a shape or another model, and where its copies stand.
struct ModelLine {
    /// What a hue of the used model becomes; several paints take turns from copy to copy.
    struct Repaint {
        Rgb hue;
        std::vector<Paint> paints;
    };

    /// Throws `std::invalid_argument` at a faulty line.
    static ModelLine Parse(std::string_view text, const Palette& palette);

    AuthoredShape shape;
    std::vector<Paint> paints;
    std::string usedModel; ///< Empty for a shape.
    std::vector<Repaint> repaints;
    std::vector<Mat4> copies;
};

} // namespace bake
