#pragma once

#include "engine/animation/Animation.h"
#include "ui/widgets/BasicWidgets.h"

namespace game {

struct LogoType {
    LANGUAGE m_laguage = LANGUAGE::ENGLISH;
    Ref<Sprite> m_logoIcon;
};
BOOST_DESCRIBE_STRUCT(LogoType, (), (m_laguage, m_logoIcon))

/// The game's logo in the current language.
class UILogo final : public Component {
public:
    /// Without a logo of its own, traditional Chinese takes the simplified one, and any other language the English.
    void SetLogoByLanguage();
    void PlayShowLogoAnim();

    void CreationStep() override;
    void FrameStep() override;

private:
    bool ShowLogoOf(LANGUAGE language);

    Ref<VormiImage> m_logoImage;
    std::vector<LogoType> m_logoTypes;
    Ref<Animation> m_showAnim;
    Ref<AnimationClip> m_showClip;
    LANGUAGE m_shownFor = LANGUAGE::NONE;

    AUTHORED_FIELDS(UILogo, Component, m_logoImage, m_logoTypes, m_showAnim, m_showClip)
};

} // namespace game
