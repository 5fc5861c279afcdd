#pragma once

#include "engine/ui/UiMesh.h"
#include "foundation/Engine.h"

namespace game {

struct UIItemTextColorData {
    Color m_fontColor;
    bool m_useOutline = false;
    Color m_outlineColor;
    bool m_useShadow = false;
    Color m_shadowColor;
};
BOOST_DESCRIBE_STRUCT(UIItemTextColorData, (), (m_fontColor, m_useOutline, m_outlineColor, m_useShadow, m_shadowColor))

/// Beside a text: draws a shadow and an outline behind it, as shifted copies of its glyphs.
class UIItemTextEffect final : public Component, public IMeshEffect {
public:
    /// Leaves the distances as they are.
    void SetColorData(const UIItemTextColorData& data);
    void ModifyMesh(UiMesh& mesh) override;

private:
    Vec2 m_outlineDistance;
    Vec2 m_shadowDistance;
    bool m_useOutline = false;
    Color m_outlineColor;
    bool m_useShadow = false;
    Color m_shadowColor;

    AUTHORED_FIELDS(UIItemTextEffect, Component, m_outlineDistance, m_shadowDistance, m_useOutline, m_outlineColor,
                    m_useShadow, m_shadowColor)
};

} // namespace game
