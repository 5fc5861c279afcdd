/*
 * Registers the font asset type and the interface's component types in one call, grouped as canvas
 * and layout, graphics, and controls. Selectable, the base of Button, Dropdown and InputField, is
 * not itself in the lists.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"

namespace engine {

void RegisterToolkitTypes() {
    RegisterAssets<Font>();
    RegisterComponents<Canvas, CanvasGroup, RectTransform, RectMask, GridLayoutGroup, PhysicsRaycaster>();
    RegisterComponents<Graphic, Image, RawImage, Label>();
    RegisterComponents<Button, Toggle, ToggleGroup, Slider, InputField, Dropdown, ScrollRect>();
}

} // namespace engine
