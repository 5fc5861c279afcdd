#pragma once

#include "bake/Bakery.h"
#include "data/wire/Record.h"

namespace bake {

/// A tab-separated file: the column names, then one row a line. Blank lines and those that start with # are left out.
struct Sheet {
    struct Line {
        SourcePlace place;
        std::vector<std::string> cells;
    };

    explicit Sheet(const ContentFile& file);

    Line header;
    std::vector<Line> rows;
};

[[noreturn]] void FailAt(SourcePlace place, std::string_view column, std::string_view message);

/// Each reads a cell that is not empty, and throws `std::invalid_argument` when it is of another kind.
void ReadCell(std::string_view cell, int32_t& value);
void ReadCell(std::string_view cell, float& value);
void ReadCell(std::string_view cell, game::wire::Text& value);
void ReadCell(std::string_view cell, std::vector<int32_t>& values);
void ReadCell(std::string_view cell, std::vector<float>& values);

} // namespace bake
