#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "ui/text/TextEx.h"
#include "ui/widgets/VormiUIBase.h"

// The wrappers of one toolkit component each. They find it on their own object when they are created; a template
// may name it too (`VormiText: {text: .}`), so that the widget works before it has ever been shown.

namespace game {

class VormiText final : public VormiUIBase {
public:
    VormiText() : VormiUIBase("VormiBase - Text") {}

    const std::string& Text() const { return m_text->Text(); }
    void SetText(std::string text) { m_text->SetText(std::move(text)); }
    template <class... Args>
    void SetFormat(std::string_view format, const Args&... args) {
        m_text->SetFormat(format, args...);
    }

    void CreationStep() override { Fetch(m_text, VGUIType::Text); }

    Ref<TextEx> m_text;

    AUTHORED_FIELDS(VormiText, Component, m_text)
};

class VormiImage final : public VormiUIBase {
public:
    VormiImage() : VormiUIBase("VormiBase - Image") {}

    /// Shows a sprite of an atlas of the built-in resources, or nothing when there is no such sprite.
    void CreateSprite(std::string_view atlasName, std::string_view spriteName);
    /// The same by the sprite's own path. False, and nothing changes, for an empty one.
    bool CreateSprite(std::string_view path);

    void CreationStep() override { Fetch(m_image, VGUIType::Image); }

    Ref<Image> m_image;

    AUTHORED_FIELDS(VormiImage, Component, m_image)
};

class VormiButton final : public VormiUIBase {
public:
    VormiButton() : VormiUIBase("VormiBase - Button") {}

    Event<>& OnClick() { return m_button->OnClick(); }
    void OnClicked_Hide(Ref<GameObject> go) { go->SetActive(false); }
    void OnClicked_Show(Ref<GameObject> go) { go->SetActive(true); }
    void OnClicked_Toggle(Ref<GameObject> go) { go->SetActive(!go->ActiveSelf()); }
    void SetDefaultColor(Color color);

    void CreationStep() override;

    Ref<Button> m_button;
    Ref<CanvasGroup> m_buttonGroup;
    Ref<VormiImage> m_buttonIcon;
    Ref<VormiText> m_buttonText;

    AUTHORED_FIELDS(VormiButton, Component, m_button, m_buttonIcon, m_buttonText)
};

class VormiCanvas final : public VormiUIBase {
public:
    VormiCanvas() : VormiUIBase("VormiBase - Canvas") {}

    /// Stretches its rectangle over its parent's.
    void FullScreen();
    void OriginalRect() { m_rectTransform = m_oldRectTransform; }

    void CreationStep() override { Fetch(m_canvas, VGUIType::Canvas); }

    Ref<Canvas> m_canvas;
    bool m_fullScreen = false;

private:
    void OnFirstFrame() override { m_fullScreen ? FullScreen() : OriginalRect(); }

    Ref<RectTransform> m_rectTransform;
    Ref<RectTransform> m_oldRectTransform;

    AUTHORED_FIELDS(VormiCanvas, Component, m_fullScreen)
};

class VormiGrid final : public VormiUIBase {
public:
    VormiGrid() : VormiUIBase("VormiBase - Grid") {}

    /// Adds a copy of the template as the last cell, and returns the copy's `T`.
    template <class T>
    Ref<T> AddChild(Ref<GameObject> prefab) {
        const Ref<GameObject> child = Instantiate(prefab, GetTransform());
        child->GetTransform().SetLocalScale(Vec3(1));
        return child->GetComponent<T>();
    }
    void CleanChildren() { VormiUITool::ClearChildren(GetTransform()); }

    void CreationStep() override { Fetch(m_grid, VGUIType::Grid); }

    Ref<GridLayoutGroup> m_grid;
};

class VormiScrollView final : public VormiUIBase {
public:
    VormiScrollView() : VormiUIBase("VormiBase - ScrollView") {}

    void CreationStep() override { Fetch(m_scrollview, VGUIType::ScrollView); }

    Ref<ScrollRect> m_scrollview;
    Ref<GridLayoutGroup> m_grid;

private:
    void OnFirstFrame() override { isComponentValid(m_grid); }

    AUTHORED_FIELDS(VormiScrollView, Component, m_grid)
};

class VormiSlider final : public VormiUIBase {
public:
    VormiSlider() : VormiUIBase("VormiBase - Slider") {}

    void CreationStep() override { Fetch(m_slider, VGUIType::Slider); }

    Ref<Slider> m_slider;

    AUTHORED_FIELDS(VormiSlider, Component, m_slider)
};

class VormiToggle final : public VormiUIBase {
public:
    VormiToggle() : VormiUIBase("VormiBase - Toggle") {}

    void CreationStep() override { Fetch(m_toggle, VGUIType::Toggle); }

    Ref<Toggle> m_toggle;

    AUTHORED_FIELDS(VormiToggle, Component, m_toggle)
};

/// The shade behind a panel. It grows by the size of the screen, so give it the anchor `fill`.
class VormiMask final : public VormiUIBase {
public:
    VormiMask() : VormiUIBase("VormiBase - Mask") {}

    Ref<Image> m_mask;

private:
    void OnFirstFrame() override;
};

class VormiInput final : public VormiUIBase {
public:
    VormiInput() : VormiUIBase("VormiLogic - Input") {}

    Ref<InputField> m_input;

private:
    void OnFirstFrame() override { Fetch(m_input, VGUIType::InputField); }

    AUTHORED_FIELDS(VormiInput, Component, m_input)
};

} // namespace game
