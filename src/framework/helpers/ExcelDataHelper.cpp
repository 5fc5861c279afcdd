/*
 * Runs two initialisers under a shared once-flag: concurrent constructors wait, and a throw lets
 * the next one retry.
 */
#include "framework/helpers/ExcelDataHelper.h"

#include "gameplay/loot/FxPath.h"
#include "player/IconHelper.h"

#include <mutex>

namespace game {

ExcelDataHelper::ExcelDataHelper() {
    static std::once_flag once;
    std::call_once(once, [] {
        FxPath{};
        IconHelper::Init();
    });
}

} // namespace game
