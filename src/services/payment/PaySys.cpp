/*
 * Once a payment screen has loaded, its system looks up the screen's component and keeps a
 * reference to it.
 */
#include "services/payment/PaySys.h"

#include "ui/system/UIPay.h"
#include "ui/system/UIPayStandAlone.h"

namespace game {

void PaySys::OnScreenLoaded() {
    m_uiPay = FindObjectOfType<UIPay>();
}

void PayStandAloneSys::OnScreenLoaded() {
    m_uiPayStandAlone = FindObjectOfType<UIPayStandAlone>();
}

} // namespace game
