/*
 * Registers the components of the system screens in one call, grouped by screen, with their tabs,
 * cells and contents. The shared bases `TypeTab` and `PriceItem` are not in the list; the classes
 * derived from them are.
 */
#include "ui/system/SystemScreenTypes.h"

#include "ui/system/SceneCamera.h"
#include "ui/system/UIAchievement.h"
#include "ui/system/UIBag.h"
#include "ui/system/UIPay.h"
#include "ui/system/UIPayStandAlone.h"
#include "ui/system/UISetting.h"
#include "ui/system/UIShop.h"
#include "ui/system/UISign.h"

namespace game {

void RegisterSystemScreenTypes() {
    RegisterComponents<UISystemTitlebar, UIResourceItem, UISetting, UIAchievement, SceneCamera>();
    RegisterComponents<UIBag, UIBagContent, UIBagItem, UIBagTab>();
    RegisterComponents<UIShop, UIShopContent, UIShopItem, UIShopTab>();
    RegisterComponents<UISign, UISignItem>();
    RegisterComponents<UIPay, UIPayItem, UIPayStandAlone, UIPayStandAloneItem>();
}

} // namespace game
