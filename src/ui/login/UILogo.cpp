/*
 * Shows the logo for the current language, plays its opening clip on creation, and checks the
 * language each frame to swap the logo.
 */
#include "ui/login/UILogo.h"

#include "ui/widgets/VormiAnimation.h"

namespace game {

void UILogo::SetLogoByLanguage() {
    // Noted before any return, so a language without a logo is not searched for again every frame.
    m_shownFor = VormiTextLocalization::Language();
    if (!m_logoImage || ShowLogoOf(m_shownFor))
        return;
    const bool isChinese = m_shownFor == LANGUAGE::SIMPLIFIED_CHINESE || m_shownFor == LANGUAGE::TRADITIONAL_CHINESE;
    // If the fallback has no logo either, the image keeps its sprite.
    ShowLogoOf(isChinese ? LANGUAGE::SIMPLIFIED_CHINESE : LANGUAGE::ENGLISH);
}

void UILogo::PlayShowLogoAnim() {
    if (!m_showAnim || !m_showClip)
        return;
    m_showAnim->SetClip(m_showClip);
    PlayWholeClip(*m_showAnim, {}, EClipDirection::Forward);
}

void UILogo::CreationStep() {
    SetLogoByLanguage();
    PlayShowLogoAnim();
}

void UILogo::FrameStep() {
    // The language picker is on the same screen.
    if (m_shownFor != VormiTextLocalization::Language())
        SetLogoByLanguage();
}

bool UILogo::ShowLogoOf(LANGUAGE language) {
    const auto logo = std::ranges::find(m_logoTypes, language, &LogoType::m_laguage);
    if (logo == m_logoTypes.end())
        return false;
    m_logoImage->m_image->SetSprite(logo->m_logoIcon);
    return true;
}

} // namespace game
