/*
 * Hands the component classes of the HUD, the level screens, the shop and the popups to
 * `RegisterComponents`, grouped roughly by where they appear. The lists are fixed at compile time
 * and nothing here discovers a class, so a new component has to be named in one of them.
 */
#include "ui/ScreenTypes.h"

#include "ui/hud/UIBootyBubble.h"
#include "ui/hud/UIBootyCollection.h"
#include "ui/hud/UIBootyController.h"
#include "ui/hud/UIBossController.h"
#include "ui/hud/UIBubbleController.h"
#include "ui/hud/UIFeverController.h"
#include "ui/hud/UIFinishAddMoney.h"
#include "ui/hud/UIFireController.h"
#include "ui/hud/UIGameRunning.h"
#include "ui/hud/UIGuideItem.h"
#include "ui/hud/UIGuide_Finger.h"
#include "ui/hud/UIItem.h"
#include "ui/level/ChapterIcon.h"
#include "ui/level/UIGameFinish.h"
#include "ui/level/UIGameFinish_.h"
#include "ui/level/UIMainHome.h"
#include "ui/popups/BoostPopouts.h"
#include "ui/popups/Popout_Bag.h"
#include "ui/popups/Popout_Debug.h"
#include "ui/popups/Popout_UnlockNewLevel.h"
#include "ui/shop/Popout_Shop.h"

namespace game {

void RegisterScreenTypes() {
    RegisterComponents<UIGameRunning, RestartButton, UIResourcesItem, UIBootyCollection, UIFeverController,
                       UIFireController, PeopleCountTx, UIItem, UIItemTextEffect>();
    // `UIBossBubble` and `UIAddMoney` come from the headers of their controllers. The bubbles are
    // listed by their final classes, not by their base `UIFollow3DBase`.
    RegisterComponents<UIBootyController, UIBootyBubble, UIBossController, UIBossBubble, UIBubbleController, UIAddMoney,
                       UIGuideItem, UIGuideParent, UIGuide_Finger>();
    RegisterComponents<UIGameFinish, UIGameFinish_PropertyItem, UIUpgradeInfoItem, UIGoldEarning, UICarrySpeed,
                       ChapterIcon, UIUnlockBoss, UIUnlockPolice>();
    // `UIGameFinish_` is a class of its own with its own header, separate from the `UIGameFinish`
    // registered above; both are needed.
    RegisterComponents<UIGameFinish_, UIFinishAddMoney, UIUnlockNewLevel, UIMainHome, UILevelManager, UILevelItem>();
    RegisterComponents<Popout_Shop, UIPopoutShopTabBtn, UIShopModel, UIShopItem_Money, UIShopItem_Buff, UIShopItem_Car,
                       UIShopItem_Boss>();
    RegisterComponents<Popout_WatchAd_AddGoldEarnItem, Popout_WatchAd_AddCarrySpeedItem, Popout_Bag,
                       Popout_UnlockNewLevel, Popout_Debug, DeveloperOnly>();
}

} // namespace game
