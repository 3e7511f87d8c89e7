/*
 * Reports an order to AppsFlyer as a purchase event. Both senders pass the same five fields
 * through one helper and differ only in the event name, so a change to the map reaches both.
 */
#include "regional/store/Orders.h"

#include "analytics/providers/TarvoAnalyticsAppsFlyer.h"

namespace QRV {

namespace {

void SendPurchase(const AFOrderInfo& order, const std::string& eventName) {
    // Revenue and quantity go out as the text the order holds, unparsed.
    TarvoAnalyticsAppsFlyer::SendEvent(eventName, TarvoAnalytics::TextMap{{"af_revenue", order.revenue},
                                                                          {"af_currency", order.currency},
                                                                          {"af_quantity", order.quantity},
                                                                          {"af_content_id", order.content},
                                                                          {"af_order_id", order.id}});
}

}  // namespace

void AFOrderInfo::send() const { SendPurchase(*this, "af_purchase"); }

void AFOrderInfo::sendFirst() const { SendPurchase(*this, "af_first_purchase"); }

}  // namespace QRV
