#include "services/payment/PayBase.h"

#include "foundation/logging/Debugger.h"
#include "framework/events/EventManager.h"
#include "framework/helpers/Callbacks.h"
#include "net/NetEvent.h"
#include "net/messages/CSProtoExtension.h"
#include "services/login/GameLogin.h"
#include "services/login/config/JsonSerialize.h"

namespace game {
namespace {

constexpr uint32_t kOrderOpened = 1;

/// The server's order names only the product's id, so its name, its price and the role are the same for all.
PayParams PurchaseOf(const csproto::CSPayInfo& order, const LoginParams& payer) {
    return {.U8ID = payer.U8ID,
            .SDKUserID = payer.SDKUserID,
            .Price = 6,
            .ProductID = std::to_string(order.ProductID),
            .ProductName = "aaa",
            .ProductDesc = "aaa xxx",
            .Extension = order.Extension,
            .OrderID = order.OrderID,
            .RoleID = "",
            .RoleName = "",
            .RoleLevel = 1,
            .Vip = "",
            .ServerID = "",
            .ServerName = "",
            .BuyNum = 1};
}

} // namespace

PayBase::PayBase()
    : m_listener(csproto::CSProtoExtension::GetProtocolID<csproto::CSResPay>(),
                 {this, static_cast<bool (PayBase::*)(const IEvent&)>(&PayBase::Pay)}) {
    GameSystem::EventMgr()->AddListener(m_listener.m_key, m_listener.m_handle);
}

void PayBase::PaySuccess() {
    Debugger::Log("PaySuccess!");
}

void PayBase::PayFailed(const std::string& msg) {
    Debugger::Log("PayFailed msg = {0}", JsonSerialize::WithoutSecrets(msg));
    CallIfSet(std::exchange(m_payCallBack, nullptr), false, msg);
}

bool PayBase::Pay(const IEvent& event) {
    if (!m_loginParam) {
        Debugger::LogError("登陆数据为空，无法支付！");
        return false;
    }
    const auto& answer = NetEvent::BodyOf(event).Pay;
    if (answer && answer->Result == kOrderOpened && answer->Detail) {
        PayParams purchase = PurchaseOf(*answer->Detail, *m_loginParam);
        GameLogin::Instance().Pay(purchase);
    } else {
        PayFailed("商品ID不存在");
    }
    return true;
}

} // namespace game
