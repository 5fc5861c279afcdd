/*
 * Sends level-ups, purchase requests and custom events to the attribution service. The first two
 * build argument lists and go through `CustomEvent`, which turns each value into text; `Init`
 * starts the service with the deployment's key.
 */
#include "services/analytics/AppsFlyerSDK.h"

#include "foundation/Deployment.h"

namespace game {

AppsFlyerSDK::AppsFlyerSDK(IAttribution& service) : m_service(service), m_devKey(Deployment::Get().attributionKey) {}

void AppsFlyerSDK::Init() {
    m_service.Start({.developerKey = m_devKey,
                     .appId = m_appId,
                     .callbackObject = Deployment::Get().attributionCallbackObject,
                     .debug = false});
}

void AppsFlyerSDK::OnLevelUp(int level) {
    CustomEvent("af_level_achieved", {{"af_level", level}});
}

void AppsFlyerSDK::OnRequestPurchase(const PurchaseRequest& request) {
    CustomEvent("af_purchase", {{"af_revenue", request.price},
                                {"af_currency", request.currency},
                                {"af_quantity", request.virtualAmount},
                                {"af_order_id", request.orderId},
                                {"af_content_id", request.productId}});
}

// The texts keep the order of `args`. An empty list still sends the event, with no parameters.
void AppsFlyerSDK::CustomEvent(const std::string& eventID, const EventArgList& args) {
    IAttribution::Texts texts;
    for (const EventArgs& arg : args)
        texts.emplace_back(arg.m_evtKey, arg.ValueText());
    m_service.Event(eventID, texts);
}

} // namespace game
