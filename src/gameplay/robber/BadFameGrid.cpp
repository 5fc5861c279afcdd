/*
 * Lays out one marker per robber kind whose notoriety is at least 1, clearing the old ones first
 * so that a repeated call adds no duplicates.
 */
#include "gameplay/robber/BadFameGrid.h"

#include "data/Lookups.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/VE3Zuduze.h"

namespace game {

void BadFameGrid::Init() {
    std::vector<float> fames;
    for (const ROBBER_DATA& kind : DICT_ROBBER::Para()) {
        if (kind.ACTIVE_BAD_FAME >= 1)
            fames.push_back(static_cast<float>(kind.ACTIVE_BAD_FAME));
    }
    VE3Zuduze::DestroyChildren(m_grid->GetTransform());
    for (const float fame : fames) {
        // Scaled to the largest value: with a width of 600, fames of 10 and 40 land at 150 and
        // 600.
        const float x = m_grid->SizeDelta().x * fame / std::ranges::max(fames);
        Instantiate(m_imagePrefab, m_grid->GetTransform())->GetTransform().SetLocalPosition({x, 0, 0});
    }
}

} // namespace game
