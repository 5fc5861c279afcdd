/*
 * Hands the label, popup and widget classes to `RegisterComponents`, one call for each group. A
 * new class is registered here only once it is named in one of these lists.
 */
#include "ui/WidgetTypes.h"

#include "ui/popups/PopoutButton.h"
#include "ui/popups/PopoutMgr.h"
#include "ui/popups/TipsMessage.h"
#include "ui/popups/UISceneManager.h"
#include "ui/widgets/VormiAnimation.h"
#include "ui/widgets/VormiIcon.h"
#include "ui/widgets/VormiLanguage.h"
#include "ui/widgets/VormiLoading.h"
#include "ui/widgets/VormiPolygon.h"
#include "ui/widgets/VormiPopupFrame.h"
#include "ui/widgets/VormiRollingNumber.h"
#include "ui/widgets/VormiScrollGrid.h"
#include "ui/widgets/VormiSwitch.h"
#include "ui/widgets/VormiTab.h"

namespace game {

void RegisterWidgetTypes() {
    RegisterComponents<TextEx, UIBase, UISceneManager, UITool>();
    RegisterComponents<PopoutMgr, PopoutResources, PopoutBase, PopoutButton, ClickMask, TipsMessage>();
    // None of these ten has a header of its own name included above. They arrive through the other
    // includes, so dropping one that looks unused can stop this list from compiling.
    RegisterComponents<VormiText, VormiImage, VormiButton, VormiCanvas, VormiGrid, VormiScrollView, VormiSlider,
                       VormiToggle, VormiMask, VormiInput>();
    RegisterComponents<VormiIcon, VormiSwitch, VormiScrollGrid, VormiTab>();
    RegisterComponents<VormiLanguage, UILanguageButton, UICurLanguageButton>();
    RegisterComponents<VormiPopupFrame, VormiTitleTips, VormiAnimation, VormiRollingNumber, VormiLoading,
                       VormiPolygon>();
}

} // namespace game
