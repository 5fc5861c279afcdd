/*
 * Maps the few property names that materials know onto MaterialProperties. An open outline is a
 * flag behind a float: setting 0.5 reads back as 1, and an unknown name reads as 0.
 */
#include "engine/render/Material.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr std::string_view kOpenOutline = "_OpenOutline";

} // namespace

void Material::Read(const Value& file) {
    ReadField(m_properties, file);
}

void Material::SetFloat(std::string_view name, float value) {
    if (name == kOpenOutline)
        m_properties.openOutline = value != 0;
}

float Material::GetFloat(std::string_view name) const {
    return name == kOpenOutline && m_properties.openOutline ? 1 : 0;
}

void Material::SetTexture(std::string_view name, Ref<Texture> texture) {
    if (name == "_MainTex")
        m_properties.mainTexture = texture;
}

} // namespace engine
