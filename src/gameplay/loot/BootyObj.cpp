/*
 * Drives the model of a piece: Init gathers its colliders, bodies and materials and notes its
 * starting pose, and the other methods switch physics, outline and marker or put that pose back.
 * Init therefore has to come first.
 */
#include "gameplay/loot/BootyObj.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/helpers/GameLayerManager.h"
#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/loot/BootyStruct.h"

namespace game {

void BootyObj::Init(BootyStruct& bootyStruct) {
    constexpr float kMass = 10;

    m_bootyStruct = bootyStruct;
    VE3Zuduze::SetLayer(Owner(), Layers::NameToLayer(GameLayerManager::GetLayerName(EGameLayer::Booty)));
    m_colliders = GetComponentsInChildren<Collider>();
    m_rigidbodys = GetComponentsInChildren<Rigidbody>();
    for (const Ref<Rigidbody>& body : m_rigidbodys)
        body->SetMass(kMass);
    // Kept relative to the piece, so RestorePose still fits after the piece itself has moved.
    m_initPosition = GetTransform().LocalPosition();
    m_initRotation = GetTransform().LocalRotation();
    m_initScale = GetTransform().LocalScale();
    // Appended to, unlike the two lists above, so Init must run once per model; BootyStruct::Init
    // sees to that with m_init.
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>())
        m_materials.push_back(renderer->OwnMaterial());
}

void BootyObj::ShowFeverObj() {
    VE3Zuduze::SetObjActive(m_feverObj_Head, true);
}

void BootyObj::HideFeverObj() {
    VE3Zuduze::SetObjActive(m_feverObj_Head, false);
}

void BootyObj::SetSolid(bool solid) {
    for (const Ref<Collider>& collider : m_colliders)
        collider->SetEnabled(solid);
    // With its colliders off, a moving body would fall through the ground, so it is made kinematic
    // too.
    for (const Ref<Rigidbody>& body : m_rigidbodys)
        body->SetIsKinematic(!solid);
}

void BootyObj::RestorePose() {
    GetTransform().SetLocalPosition(m_initPosition);
    GetTransform().SetLocalRotation(m_initRotation);
    GetTransform().SetLocalScale(m_initScale);
}

void BootyObj::SetOutline(bool shown) {
    for (const Ref<Material>& material : m_materials) {
        if (material)
            material->SetFloat("_OpenOutline", shown ? 1 : 0);
    }
}

} // namespace game
