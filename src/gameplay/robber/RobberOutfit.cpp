/*
 * Swaps the template's meshes for those listed under a robber's id.
 */
#include "gameplay/robber/RobberOutfit.h"

namespace game {

void RobberOutfit::Wear(int32_t robberId) {
    const auto outfit = m_outfits.find(robberId);
    if (outfit == m_outfits.end())
        return;
    // Pieces and meshes pair up by index, which Validate's check of equal counts makes possible.
    for (size_t i = 0; i < m_pieces.size(); ++i)
        m_pieces[i]->SetMesh(outfit->second[i]);
}

void RobberOutfit::Validate() const {
    for (const auto& [id, meshes] : m_outfits) {
        if (meshes.size() != m_pieces.size())
            throw ContentError(Format("the outfit {0} needs one mesh for each piece", id));
    }
}

} // namespace game
