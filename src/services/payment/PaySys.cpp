#include "services/payment/PaySys.h"

namespace game {

void PaySys::OnScreenLoaded() {
    // TODO(screens): m_uiPay = FindObjectOfType<UIPay>();
}

void PayStandAloneSys::OnScreenLoaded() {
    // TODO(screens): m_uiPayStandAlone = FindObjectOfType<UIPayStandAlone>();
}

} // namespace game
