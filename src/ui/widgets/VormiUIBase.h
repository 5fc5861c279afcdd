#pragma once

#include "foundation/Engine.h"

namespace game {

enum class VGUIType {
    Canvas,
    Text,
    Image,
    Button,
    Slider,
    Grid,
    ScrollView,
    InputField,
    Toggle,
    RectTransform,
    CanvasGroup,
    Animation
};

/// The base of the widgets. Their messages go by a category name: "VormiBase - " for the wrapper of one component of
/// the toolkit, "VormiLogic - " for a widget made of others.
class VormiUIBase : public Component {
public:
    /// The component of that kind. When there is none, this logs an error and disables the widget.
    Ref<Component> GetUIComponent(VGUIType type) { return GetUIComponent(type, Owner()); }
    Ref<Component> GetUIComponent(VGUIType type, const GameObject& go);
    /// Logs an error when it is missing.
    bool isComponentValid(Ref<Object> component) const;

    void FirstFrameStep() final { OnFirstFrame(); }
    void DestructionStep() final { OnRemoved(); }

protected:
    explicit VormiUIBase(std::string_view name = "VormiBase - Null") : m_name(name) {}

    virtual void OnRemoved() {}
    virtual void OnFirstFrame() {}

    template <class T>
    void Fetch(Ref<T>& field, VGUIType type) {
        field = GetUIComponent(type).template As<T>();
    }

private:
    std::string_view m_name;
};

struct VormiUITool {
    /// The children leave `parent` at once, and are destroyed at the end of the frame.
    static void ClearChildren(Transform& parent);
};

} // namespace game
