/*
 * Finds toolkit components for the widgets and logs under the widget's name what is missing.
 * `GetUIComponent` maps a kind to a component type and disables the widget when the search fails,
 * while `isComponentValid` only reports and leaves the reaction to its caller.
 */
#include "ui/widgets/VormiUIBase.h"

#include "engine/animation/Animation.h"
#include "foundation/logging/Debugger.h"
#include "ui/widgets/BasicWidgets.h"

namespace game {
namespace {

// A value outside the listed kinds leaves the switch and gives null, so the caller then logs a
// second error and disables the widget.
Component* FindOfKind(VGUIType type, const GameObject& go) {
    switch (type) {
    case VGUIType::Canvas: return go.FindComponent<Canvas>();
    case VGUIType::Text: return go.FindComponent<TextEx>();
    case VGUIType::Image: return go.FindComponent<Image>();
    case VGUIType::Button: return go.FindComponent<Button>();
    case VGUIType::Slider: return go.FindComponent<Slider>();
    case VGUIType::Grid: return go.FindComponent<GridLayoutGroup>();
    case VGUIType::ScrollView: return go.FindComponent<ScrollRect>();
    case VGUIType::InputField: return go.FindComponent<InputField>();
    case VGUIType::Toggle: return go.FindComponent<Toggle>();
    case VGUIType::RectTransform: return go.FindComponent<RectTransform>();
    case VGUIType::CanvasGroup: return go.FindComponent<CanvasGroup>();
    case VGUIType::Animation: return go.FindComponent<Animation>();
    }
    Debugger::LogError("[VormiUI] GetUIComponent Type {0} is not support!", type);
    return nullptr;
}

} // namespace

Ref<Component> VormiUIBase::GetUIComponent(VGUIType type, const GameObject& go) {
    Component* component = FindOfKind(type, go);
    if (!component) {
        Debugger::LogError("[VormiUI] GetUIComponent Prefab {0} not have this component!", m_name);
        // Disables this widget, even when the object searched was another one.
        SetEnabled(false);
    }
    return component;
}

bool VormiUIBase::isComponentValid(Ref<Object> component) const {
    if (!component)
        Debugger::LogError("[VormiUI] isComponentValid {0}'s component invalid!", m_name);
    return bool(component);
}

void VormiUITool::ClearChildren(Transform& parent) {
    for (const Ref<Transform>& child : parent.Children()) {
        // `VormiTab::SetTabs` adds new tabs right after clearing, so the old ones must leave the
        // parent now and not when they are destroyed.
        child->SetParent({});
        Destroy(child->Owner());
    }
}

} // namespace game
