/*
 * Loads sprites into images, tints buttons, and sizes canvases and masks. Most of these methods
 * work on component references that the template or `Fetch` must have filled beforehand.
 */
#include "ui/widgets/BasicWidgets.h"

#include "engine/render/Screen.h"
#include "foundation/logging/Debugger.h"
#include "foundation/resources/ResLoader.h"

#include <boost/algorithm/string/erase.hpp>

namespace game {
namespace {

// Erases ".png" wherever it stands, in lower case only: "icon.png" gives "icon", while "icon.PNG"
// stays.
std::string WithoutExtension(std::string_view name) {
    return boost::erase_all_copy(std::string(name), ".png");
}

} // namespace

void VormiImage::CreateSprite(std::string_view atlasName, std::string_view spriteName) {
    // Cleared first, so that a failed load does not leave the earlier picture behind.
    m_image->SetSprite({});
    if (atlasName.empty())
        Debugger::LogError("[VormiUI] VormiImage atlasName is Null Or Empty!");
    else if (spriteName.empty())
        Debugger::LogError("[VormiUI] VormiImage spriteName is Null Or Empty!");
    else if (const Ref<SpriteAtlas> atlas = ResLoader::Load<SpriteAtlas>(atlasName))
        m_image->SetSprite(atlas->GetSprite(WithoutExtension(spriteName)));
    else
        Debugger::LogError("[VormiUI] VormiImage atlas {0} is Not Existed!", atlasName);
}

bool VormiImage::CreateSprite(std::string_view path) {
    if (path.empty()) {
        Debugger::LogError("[VormiUI] VormiImage path = {0} is error!", path);
        return false;
    }
    m_image->SetSprite(ResLoader::Load<Sprite>(WithoutExtension(path)));
    // True means only that the path was not empty; the result of the load is not checked.
    return true;
}

void VormiButton::SetDefaultColor(Color color) {
    // The colours are set as one block, so those of the other states are carried over.
    ColorBlock colors = m_button->Colors();
    colors.normal = color;
    m_button->SetColors(colors);
}

void VormiButton::CreationStep() {
    Fetch(m_button, VGUIType::Button);
    Fetch(m_buttonGroup, VGUIType::CanvasGroup);
}

void VormiCanvas::FullScreen() {
    // Looked up on first need, which still works after `OriginalRect` has left the field null.
    if (!m_rectTransform)
        m_rectTransform = m_oldRectTransform = RectTransform::Of(Owner());
    m_rectTransform->SetPivot(Vec2(0.5f));
    m_rectTransform->SetAnchors(Anchors::Fill());
    m_rectTransform->SetAnchoredPosition(Vec2(0));
}

void VormiMask::OnFirstFrame() {
    Fetch(m_mask, VGUIType::Image);
    if (m_mask) {
        m_mask->SetImageType(EImageType::Sliced);
        m_mask->SetFillCenter(true);
    }
    // The size is set even when there is no image.
    if (const auto rect = GetUIComponent(VGUIType::RectTransform).As<RectTransform>())
        rect->SetSizeDelta(Screen::Size());
}

} // namespace game
