#pragma once

#include <typeinfo>

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/providers/TarvoAnalyticsEventSender.h"

/// The side of the facade that only its reports and its providers need.
namespace TarvoAnalytics {

using Sender = TarvoAnalyticsEventSender;

inline std::vector<Ref<Sender>> m_analyticsSenders;

/// The first provider of exactly this class, if there is one.
template <class T>
Ref<T> GetAnalyticsSenderInstance() {
    for (const Ref<Sender>& sender : m_analyticsSenders) {
        if (Sender* provider = sender.Get(); typeid(*provider) == typeid(T)) return static_cast<T*>(provider);
    }
    return nullptr;
}

/// Hands a report to every provider in turn.
template <class... Parameters>
void Send(void (Sender::*report)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    for (const Ref<Sender>& sender : m_analyticsSenders) (sender.Get()->*report)(arguments...);
}

/// The shark's row in the tables. A value from a damaged save is brought into range.
size_t RowOf(SharkType shark);
inline const char* ActiveSharkName() { return SHARK_NAME[RowOf(ActiveShark())]; }
inline std::string PostPurchaseFlag() { return HasEverSpentMoney() ? "True" : "False"; }

void ComputeDayCounters();
/// Books a finished run's time and score, and sends its level-ups.
void AccumulateRunEnd(int time, int64_t score);
void SendLevelUp(const LevelUpData& data);

}  // namespace TarvoAnalytics
