#pragma once

#include "gameplay/loot/BootyPrefabNode.h"
#include "gameplay/loot/Haulage.h"

namespace engine {
class Collider;
class Material;
class Rigidbody;
} // namespace engine

namespace game {

class BootyStruct;

/// The model of a piece of loot: what is seen, hit, lifted and thrown.
class BootyObj final : public ThrownModel {
public:
    void Init(BootyStruct& bootyStruct);

    /// The outline marks what can be taken.
    void OnIdle() { SetOutline(true); }
    void OnCarry() { SetOutline(false); }
    void ShowFeverObj();
    void HideFeverObj();
    /// Off, the model neither falls nor is found by a search.
    void SetSolid(bool solid);
    /// Puts the model back where it lay on its piece at the start.
    void RestorePose();

    Ref<BootyStruct> m_bootyStruct;
    Ref<GameObject> m_feverObj_Head;
    Vec3 m_initPosition;
    Quat m_initRotation;
    Vec3 m_initScale{1};
    Ref<BootyPrefabNode> m_bootyNode;

private:
    void SetOutline(bool shown);

    std::vector<Ref<Collider>> m_colliders;
    std::vector<Ref<Rigidbody>> m_rigidbodys;
    std::vector<Ref<Material>> m_materials;

    AUTHORED_FIELDS(BootyObj, ThrownModel, m_bootyNode)
};

/// Marks the effect that a high-price piece shows.
class BootyHighQualityFx final : public Component {};

/// Marks the anchor of a piece's effects.
class BootyFxParent final : public Component {};

} // namespace game
