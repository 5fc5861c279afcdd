/*
 * Keeps the list of enabled renderers and picks each one's material: its own copy, else the shared
 * one, else a plain default.
 */
#include "engine/render/Renderer.h"

namespace engine {
namespace {

std::vector<Ref<Renderer>>& Renderers() {
    static auto& renderers = *new std::vector<Ref<Renderer>>; // Scenes may be torn down as the program exits.
    return renderers;
}

} // namespace

const std::vector<Ref<Renderer>>& Renderer::All() {
    return Renderers();
}

Ref<Material> Renderer::OwnMaterial() {
    if (!m_ownMaterial) {
        m_ownMaterial = std::make_unique<Material>(Properties());
        m_ownMaterial->SetName(m_material ? m_material->Name() : std::string());
    }
    return m_ownMaterial.get();
}

void Renderer::SetMaterial(Ref<Material> material) {
    // Handing back the own copy must not reset it, as that would destroy the material being set.
    if (m_ownMaterial && material == m_ownMaterial.get())
        return;
    m_material = material;
    m_ownMaterial.reset();
}

void Renderer::EnableStep() {
    m_place = Renderers().size();
    Renderers().push_back(this);
}

void Renderer::DisableStep() {
    std::vector<Ref<Renderer>>& all = Renderers();
    // The last renderer fills the gap, so removal takes constant time but changes the order. Its
    // place is updated first; removing the last itself works too.
    all.back()->m_place = m_place;
    all[m_place] = all.back();
    all.pop_back();
}

const MaterialProperties& Renderer::Properties() const {
    static const MaterialProperties plain;
    const Material* material = m_ownMaterial ? m_ownMaterial.get() : m_material.Get();
    return material ? material->Properties() : plain;
}

} // namespace engine
