#include "framework/helpers/ExcelDataHelper.h"

#include "player/IconHelper.h"

#include <mutex>

namespace game {

ExcelDataHelper::ExcelDataHelper() {
    static std::once_flag once;
    std::call_once(once, [] {
        // TODO(gameplay): FxPath{};
        IconHelper::Init();
    });
}

} // namespace game
