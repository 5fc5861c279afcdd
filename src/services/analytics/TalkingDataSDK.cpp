/*
 * Passes reports on to the account analytics service and logs most of them on the way. `Init`
 * starts the service, then `SetAccount` builds the account record that name and level changes
 * amend and send again as a whole. Charges, missions, currency and bought or used items have calls
 * of their own at the service, while the rest goes out as custom events, through `LoggedEvent` or
 * straight through `CustomEvent`.
 */
#include "services/analytics/TalkingDataSDK.h"

#include "foundation/Deployment.h"
#include "foundation/logging/Debugger.h"

namespace game {
namespace {

// The spelling has to match exactly, case included. Every other platform, and an empty name too,
// gives 1.
int AccountTypeOf(std::string_view loginPlatform) {
    if (loginPlatform == "WeChat")
        return 6;
    return loginPlatform == "FaceBook" ? 3 : 1;
}

// Shared by the events for received and used items, so a changed key changes both. The count
// travels as text: 3 is sent as "3".
EventArgList ItemArgs(const std::string& item, int itemNumber, const std::string& reason) {
    return {{"道具", item}, {"数量", std::to_string(itemNumber)}, {"原因", reason}};
}

} // namespace

void TalkingDataSDK::Init() {
    m_talkingDataID = Deployment::Get().accountAnalyticsKey;
    m_channel = "Android";
    Debugger::Log("[TalkingData] 开始初始化 渠道:{0}", m_channel);
    m_service.Start(m_talkingDataID, m_channel);
    Debugger::Log("<color=#FF0000> [TalkingData] 初始化结束 </color>");
}

void TalkingDataSDK::SetAccount(const AccountReport& report) {
    m_accountID = report.accountID.value_or("");
    // A missing id and an empty one are treated alike. `GetOrderID` begins its order ids with the
    // result, so the account should be set before a charge is requested.
    if (m_accountID.empty())
        m_accountID = m_service.DeviceId();
    // Replaces the whole record. Fields not named here, such as the level, go back to their
    // defaults until `OnLevelUp` reports again.
    m_account = {.id = m_accountID,
                 .type = AccountTypeOf(report.loginPlatform),
                 .name = report.accountName.value_or(""),
                 .gameServer = report.serverName};
    m_service.ReportAccount(*m_account);
    Debugger::Log("[TalkingData] 统计玩家帐户!! ID={0} Type={1} Name={2} Age={3} Level={4} Gender={5}> ServerName={6}",
                  m_account->id, m_account->type, m_account->name, m_account->age, m_account->level, m_account->gender,
                  m_account->gameServer);
}

// Sends the full record again with only the name changed, since the service is told of a change by
// way of the account.
void TalkingDataSDK::SetAccountName(const std::string& accountName) {
    if (!m_account)
        return;
    m_account->name = accountName;
    m_service.ReportAccount(*m_account);
}

// Replaces the base's "level_up" event: here the level is part of the account record, and no
// custom event is sent.
void TalkingDataSDK::OnLevelUp(int level) {
    if (!m_account)
        return;
    m_account->level = level;
    m_service.ReportAccount(*m_account);
}

void TalkingDataSDK::OnRequestPurchase(const PurchaseRequest& request) {
    // The request comes in as const, so the new order id goes into a copy and the caller's request
    // keeps its own.
    PurchaseRequest charge = request;
    charge.orderId = GetOrderID();
    Debugger::Log(
        "[TalkingData] 充值请求!! 订单号:{0} 购买内容:{1} 支付金额:{2} 金额类型:{3} 充值数量:{4} 支付渠道:{5}",
        charge.orderId, charge.productId, charge.price, charge.currency, charge.virtualAmount, charge.paymentType);
    m_service.ChargeRequested(charge);
}

void TalkingDataSDK::OnPurchaseSuccess(const std::string& orderID) {
    Debugger::Log("[TalkingData] 充值成功!! 订单号:{0}", orderID);
    m_service.ChargeSucceeded(orderID);
}

// Every custom event ends here, the base's default ones included. Arguments without a key are gone
// before the service sees them.
void TalkingDataSDK::CustomEvent(const std::string& eventID, const EventArgList& args) {
    m_service.Event(eventID, GetEventArgsDictionary(args));
}

void TalkingDataSDK::Reward(double virtualCurrencyAmount, const std::string& reason) {
    Debugger::Log("[TalkingData] 赠予虚拟币!! 数量:{0} 原因:{1}", virtualCurrencyAmount, reason);
    m_service.CurrencyGiven(virtualCurrencyAmount, reason);
}

void TalkingDataSDK::ItemPurchase(const std::string& item, int itemNumber, double priceInVirtualCurrency) {
    Debugger::Log("[TalkingData] 购买道具!! 道具:{0} 数量:{1} 单价:{2}", item, itemNumber, priceInVirtualCurrency);
    m_service.ItemBought(item, itemNumber, priceInVirtualCurrency);
}

void TalkingDataSDK::ItemUse(const std::string& item, int itemNumber) {
    Debugger::Log("[TalkingData] 使用道具!! 道具:{0} 数量:{1}", item, itemNumber);
    m_service.ItemUsed(item, itemNumber);
}

void TalkingDataSDK::MissionBegin(const std::string& missionId) {
    Debugger::Log("[TalkingData] 任务开始!! 任务ID:{0}", missionId);
    m_service.MissionBegun(missionId);
}

void TalkingDataSDK::MissionCompleted(const std::string& missionId) {
    Debugger::Log("[TalkingData] 任务完成!! 任务ID:{0}", missionId);
    m_service.MissionCompleted(missionId);
}

void TalkingDataSDK::MissionFailed(const std::string& missionId, const std::string& failedCause) {
    Debugger::Log("[TalkingData] 任务失败!! 任务ID:{0} 失败原因:{1}", missionId, failedCause);
    m_service.MissionFailed(missionId, failedCause);
}

// Does not override the base's `OnAdBegin`, which still sends "ad_begin". This one can be called
// only on a `TalkingDataSDK` itself.
void TalkingDataSDK::AdBegin(const std::string& adScene, const std::string& reason) {
    LoggedEvent("点击广告 AdBegin", {{"场景", adScene}, {"原因", reason}});
}

void TalkingDataSDK::AdFinished(const std::string& result) {
    LoggedEvent("观看广告结束", {{"结果", result}});
}

void TalkingDataSDK::ShareBegin() {
    LoggedEvent("点击分享", {});
}

void TalkingDataSDK::ShareFinished(const std::string& state, const std::string& platform) {
    LoggedEvent("分享成功", {{"分享结果", state}, {"分享平台", platform}});
}

// The event name says that game currency is left out. Nothing here checks that, so callers have to
// keep to it and use `Reward` for currency given.
void TalkingDataSDK::GameItemReceived(const std::string& item, int itemNumber, const std::string& reason) {
    LoggedEvent("获得道具（不包括游戏代币）", ItemArgs(item, itemNumber, reason));
}

void TalkingDataSDK::GameItemUsed(const std::string& item, int itemNumber, const std::string& reason) {
    LoggedEvent("消费道具（不包括游戏代币）", ItemArgs(item, itemNumber, reason));
}

void TalkingDataSDK::CharNamed(const std::string& name) {
    LoggedEvent("玩家起名", {{"玩家名", name}});
}

void TalkingDataSDK::CharRenamed(const std::string& name) {
    LoggedEvent("玩家改名", {{"玩家新名字", name}});
}

// Only the event name is logged. The arguments appear in the event alone.
void TalkingDataSDK::LoggedEvent(const std::string& eventID, const EventArgList& args) {
    Debugger::Log("[TalkingData] {0}", eventID);
    CustomEvent(eventID, args);
}

} // namespace game
