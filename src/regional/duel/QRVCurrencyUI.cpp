/*
 * Shows a duel side's winnings and later flies them to their counters. showEffect takes no
 * amounts: it reads back which panels and icon are active, so showQuantities has to run first.
 */
#include "regional/duel/QRVCurrencyUI.h"

#include "engine/core/Register.h"
#include "regional/duel/QRVQuantities.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"

namespace QRV {

namespace {

Handle<GameObject> PanelOf(const Component& counter) { return counter.GetTransform()->Parent()->GetGameObject(); }

/// Shows the counter's panel with the amount, or hides it when there is nothing to show.
void ShowCounter(QRVQuantities& counter, int amount, bool step) {
    // The counter's parent is switched, so its surroundings vanish with it.
    PanelOf(counter)->SetActive(amount != 0);
    if (amount != 0) counter.setQuantities(amount, step);
}

}  // namespace

REGISTER(QRVCurrencyUI) {
    FIELD(coin);
    FIELD(gem);
    FIELD(quantities);
    FIELD(pointAmount);
    FIELD(point);
}

void QRVCurrencyUI::showQuantities(int amount, bool isGem, bool step, int point) {
    // With no amount the icons keep their last state, since their panel is hidden anyway.
    if (amount != 0) {
        gem->SetActive(isGem);
        coin->SetActive(!isGem);
    }
    ShowCounter(*quantities, amount, step);
    ShowCounter(*pointAmount, point, step);
}

void QRVCurrencyUI::showEffect() {
    const Handle<CurrencyManager> currencies = CurrencyManager::Instance();
    if (PanelOf(*quantities)->ActiveSelf()) {
        const bool isGem = gem->ActiveSelf();
        // The flight starts at the visible icon, which also decides the currency.
        const Vector3 origin = (isGem ? gem : coin)->GetTransform()->Position();
        currencies->PlayCurrencies(origin, quantities->amount(), isGem ? ECurrencyType::Gems : ECurrencyType::Coins);
    }
    if (PanelOf(*pointAmount)->ActiveSelf()) currencies->playPoints(point->Position(), pointAmount->amount());
}

}  // namespace QRV
