#pragma once

#include "engine/render/MeshRenderer.h"
#include "foundation/Engine.h"

namespace game {

/// Dresses the one robber template as each kind of robber.
class RobberOutfit final : public Component {
public:
    /// A kind without an outfit of its own keeps the template's.
    void Wear(int32_t robberId);

    void Validate() const override;

private:
    std::vector<Ref<MeshRenderer>> m_pieces;
    /// By ROBBER id: a mesh for each piece.
    std::map<int32_t, std::vector<Ref<Mesh>>> m_outfits;

    AUTHORED_FIELDS(RobberOutfit, Component, m_pieces, m_outfits)
};

} // namespace game
