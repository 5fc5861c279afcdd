#pragma once

namespace game {

/// Making one ensures that the effect paths and the icon registry are filled. Only the first does any work.
struct ExcelDataHelper {
    ExcelDataHelper();
};

} // namespace game
