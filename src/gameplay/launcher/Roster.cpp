/*
 * Splits a crew among the robber kinds by proportion, fills the gap that rounding leaves, and
 * sorts the result into firing order.
 */
#include "gameplay/launcher/Roster.h"

#include "data/tables/ActorRows.h"
#include "engine/core/Format.h"
#include "foundation/logging/Debugger.h"

namespace game {

std::vector<const ROBBER_DATA*> ComposeCrew(std::span<const ROBBER_DATA* const> kinds, int size) {
    float total = 0;
    for (const ROBBER_DATA* kind : kinds)
        total += kind->PROPORTION;

    std::vector<const ROBBER_DATA*> crew;
    std::string report = engine::Format("初始化小人,总人数:{0}\n", size);
    for (const ROBBER_DATA* kind : kinds) {
        // Rounds down: three equal kinds in a crew of 10 get 3 each, and the filler below supplies
        // the tenth. If all proportions are 0, each kind gets one member.
        const int share = total > 0 ? static_cast<int>(kind->PROPORTION / total * static_cast<float>(size)) : 0;
        const int count = std::max(1, share);
        crew.insert(crew.end(), count, kind);
        report += engine::Format("{0}:{1}人\n", std::string(kind->NAME), count);
    }

    if (const auto missing = size - std::ssize(crew); missing > 0) {
        const auto filler = std::ranges::find(kinds, 0, &ROBBER_DATA::ACTIVE_BAD_FAME);
        // Without a kind of fame 0 the crew stays short, and only the log tells.
        if (filler == kinds.end()) {
            Debugger::LogError("填补缺少小人失败,找不到解锁恶名值为0的数据");
        } else {
            crew.insert(crew.end(), missing, *filler);
            report += engine::Format("填补缺失小人:{0}:{1}人\n", std::string((*filler)->NAME), missing);
        }
    }
    Debugger::Log(report);
    // Stable, so kinds of equal fame keep their order in `kinds`.
    std::ranges::stable_sort(crew, std::greater(), &ROBBER_DATA::ACTIVE_BAD_FAME);
    return crew;
}

} // namespace game
