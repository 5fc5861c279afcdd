/*
 * Lists the rows of the pay table and wires two buttons that send sample values: one sends an
 * order through the network system, the other passes role data to `GameLogin`. The list is built
 * anew at each `OnShowed`, while the buttons are wired from `OnFirstFrame`.
 */
#include "ui/system/UIPay.h"

#include "data/Lookups.h"
#include "net/NetSys.h"
#include "net/messages/CSProtoExtension.h"
#include "services/login/GameLogin.h"
#include "ui/system/RowsOf.h"

namespace game {
namespace {

void RequestSampleOrder() {
    csproto::CSMsgReqBody body;
    // This comes before the fields are filled: it sets the body up as a `CSReqPay` and returns the
    // command that `SendMsg` takes along with it.
    const int command = csproto::CSProtoExtension::Construct<csproto::CSReqPay>(body);
    body.Pay->ProductID = "30000002";
    body.Pay->ProductPrice = 6;
    GameSystem::NetSys()->SendMsg(body, command, 0);
}

void SubmitSampleRole() {
    GameLogin::Instance().SubmitGameData({.DataType = 0,
                                          .RoleID = "aaa",
                                          .RoleName = "bbb",
                                          .RoleLevel = "100",
                                          .ServerID = 0,
                                          .ServerName = "",
                                          .MoneyNum = 1000,
                                          .RoleCreateTime = "",
                                          .RoleLevelUpTime = ""});
}

} // namespace

void UIPay::OnShowed(const IEvent&) {
    m_payItemSg->CreateChildren(RowsOf(DICT_PAY::Para()));
}

void UIPay::UIEvents() {
    m_payBtn->OnClick().Add(this, [] { RequestSampleOrder(); });
    m_submitRoleDataBtn->OnClick().Add(this, [] { SubmitSampleRole(); });
}

} // namespace game
