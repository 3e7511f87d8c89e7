/*
 * Turns a price into a verdict by way of a strategy chosen from the player's age. Players without
 * a verified name pass before any strategy is chosen. The capped strategies test the single price
 * first and then the month's total from the record manager; checking adds no purchase to that
 * total.
 */
#include "regional/identity/minors/QRVKidsIAPPolicy.h"

#include "engine/core/Register.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/identity/minors/QRVKidsRecordManager.h"

namespace QRV {
namespace {

using enum IAPPolicyResult;

template <IAPPolicyResult Verdict>
class Always : public IIAPPolicyAgeStrategy {
    IAPPolicyResult doCheck(uint32_t) const override { return Verdict; }
};

// With caps of 50 and 200, a price of 60 is refused at once. A price of 50 passes with 150 already
// spent, as 200 is not over the cap, but is refused with 160 spent.
template <uint32_t OnceCap, IAPPolicyResult OnceOver, uint32_t MonthCap, IAPPolicyResult MonthOver>
class Capped : public IIAPPolicyAgeStrategy {
    IAPPolicyResult doCheck(uint32_t productPrice) const override {
        if (QRVKidsRecordManager::checkIAPOnceOver(productPrice, OnceCap)) return OnceOver;
        return QRVKidsRecordManager::checkIAPMonthOver(productPrice, MonthCap) ? MonthOver : OK;
    }
};

using KidsUnder8Strategy = Always<UNDER_8_NO_IAP>;
using KidsUnder16Strategy = Capped<50, UNDER_16_ONCE_OVER, 200, UNDER_16_MONTH_OVER>;
using KidsUnder18Strategy = Capped<100, UNDER_18_ONCE_OVER, 400, UNDER_18_MONTH_OVER>;
using KidsAdultStrategy = Always<OK>;

// The order matters: adults are taken out first, so the last line covers those from 16 up who are
// not adults.
std::unique_ptr<IIAPPolicyAgeStrategy> StrategyFor(const QRVKidsValidate& player) {
    if (player.isAdult()) return std::make_unique<KidsAdultStrategy>();
    if (player.age() < 8) return std::make_unique<KidsUnder8Strategy>();
    if (player.age() < 16) return std::make_unique<KidsUnder16Strategy>();
    return std::make_unique<KidsUnder18Strategy>();
}

}  // namespace

REGISTER(QRVKidsIAPPolicy) {}

void QRVKidsIAPPolicy::Awake() { profileInst = GetComponent<QRVKidsValidate>(); }

IAPPolicyResult QRVKidsIAPPolicy::doCheck(uint32_t productPrice) {
    if (!profileInst->isRealNamed()) return OK;
    // The choice is kept for the component's life, so a later change of age does not move the
    // player to another band.
    if (!policyStrategy) policyStrategy = StrategyFor(*profileInst);
    return policyStrategy->doCheck(productPrice);
}

}  // namespace QRV
