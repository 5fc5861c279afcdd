// VE3Zuduze's setters for the parts of a screen.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "framework/helpers/DoubleTool.h"
#include "framework/helpers/VE3Zuduze.h"
#include "framework/systems/CommonToolManager.h"
#include "ui/popups/PopoutMgr.h"
#include "ui/widgets/BasicWidgets.h"

namespace game {
namespace {

// The material hangs off the popup resources; a missing link on the way gives null, and the
// graphic is then left alone.
Ref<Material> GrayMaterial() {
    const Ref<CommonToolManager> system = GameSystem::ToolSys();
    const Ref<PopoutResources> resources =
        system && system->m_popoutMgr ? system->m_popoutMgr->m_popoutResources : nullptr;
    return resources && resources->m_uiTools ? resources->m_uiTools->m_grayMaterial : nullptr;
}

void SetShown(Ref<CanvasGroup> group, bool shown) {
    if (!group)
        return;
    // Alpha alone would leave a hidden group touchable, so input and raycasts follow the same
    // flag.
    VE3Zuduze::SetActive_Alpha(group, shown);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

} // namespace

void VE3Zuduze::SetText(Ref<Label> label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void VE3Zuduze::SetText(Ref<Label> label, double number) {
    // The number is already short text here, 1234 as 1.23K, and the text overload does the null
    // check.
    SetText(label, DoubleTool::ToStringUnit(number));
}

void VE3Zuduze::SetText(Ref<VormiText> label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void VE3Zuduze::SetText(Ref<VormiText> label, double number) {
    SetText(label, DoubleTool::ToStringUnit(number));
}

std::string VE3Zuduze::ComposeTranslated(std::string_view format, std::vector<FormatArg> args) {
    // Each argument, a number included, is replaced by the translation of its text before the
    // translated format takes it in.
    for (FormatArg& arg : args)
        arg = VormiTextLocalization::GetTranslageText(arg.ToText());
    return FormatArgs(VormiTextLocalization::GetTranslageText(std::string(format)), args);
}

void VE3Zuduze::SetValue(Ref<Slider> slider, float value) {
    if (slider)
        slider->SetValue(value);
}

void VE3Zuduze::Show(Ref<CanvasGroup> group) {
    SetShown(group, true);
}

void VE3Zuduze::Hide(Ref<CanvasGroup> group) {
    SetShown(group, false);
}

void VE3Zuduze::SetActive_Alpha(Ref<CanvasGroup> group, bool visible) {
    if (group)
        group->SetAlpha(visible ? 1 : 0);
}

void VE3Zuduze::ImageSetMatGray(Ref<Graphic> graphic, bool gray) {
    const Ref<Material> grayMaterial = GrayMaterial();
    if (!graphic || !grayMaterial)
        return;
    const Ref<Material> current = graphic->GetMaterial();
    // Compared by name, so a different material object with the same name also counts as gray.
    const bool isGray = current && current->Name() == grayMaterial->Name();
    // Acts only on a change. Taking gray off sets null, so a material that the gray one replaced
    // does not come back.
    if (isGray != gray)
        graphic->SetMaterial(gray ? grayMaterial : nullptr);
}

} // namespace game
