#pragma once

#include "foundation/Singleton.h"
#include "framework/events/SysEventData.h"
#include "services/login/LoginInterfaces.h"
#include "services/login/channel/ChannelParams.h"

namespace game {

/// The game's side of a payment: it hands the order that the game server answers a `CSReqPay` with to the channel.
class PayBase final : public Singleton<PayBase>, public IPaySDKInterface {
public:
    using PayCallBack = std::function<void(bool paid, const std::string& message)>;

    PayBase();
    ~PayBase() { DetachListeners({m_listener}); }

    void PayInit(const SharedLogin& param) override { SetParam(param); }
    void OnQueryProductList(const std::string&) override {}
    void PaySuccess() override;
    void PayFailed(const std::string& msg) override;

    /// Does nothing: only the game server can open an order.
    void Pay(const PayParams&, const PayCallBack&) {}
    /// The listener for `CSResPay`.
    bool Pay(const IEvent& event);

    /// Who pays; null while nobody is logged in.
    const SharedLogin& Param() const { return m_loginParam; }
    void SetParam(SharedLogin param) { m_loginParam = std::move(param); }

private:
    SharedLogin m_loginParam;
    PayCallBack m_payCallBack;
    SysEventData m_listener;
};

} // namespace game
