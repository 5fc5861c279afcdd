#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// Fades or switches off its object and everything below it as one.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    /// When false, the controls inside ignore the pointer.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// When false, the pointer passes through. The alpha has no say in that.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;

    AUTHORED_FIELDS(CanvasGroup, Component, m_alpha, m_interactable, m_blocksRaycasts)
};

} // namespace engine
