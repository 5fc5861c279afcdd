#pragma once

#include "bake/model/MeshBuilder.h"

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// A colour as a model names it. The shade stays apart from the hue so that repainting keeps it.
struct Paint {
    Rgb hue = 0;
    int shade = 0; ///< Steps lighter; negative is darker.

    Rgb Mixed() const;
};

/// The named colours. Its operations throw `std::invalid_argument` at a text that is no colour.
class Palette {
public:
    void Add(const std::string& name, std::string_view hexDigits);

    /// A name or six hexadecimal digits, followed by any number of '+' and '-'.
    Paint Parse(std::string_view text) const;

private:
    std::map<std::string, Rgb, std::less<>> m_colours;
};

} // namespace bake
