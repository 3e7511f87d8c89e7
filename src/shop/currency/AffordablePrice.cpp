/*
 * Keeps one watcher component on a label's game object and recolours the label when the answer to
 * "can the player pay" changes. Watch stores the price and switches the component on, Update
 * compares it with the balance, and Forget restores the label's colour and switches the component
 * off.
 */
#include "shop/currency/AffordablePrice.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"

REGISTER(AffordablePrice) { FIELD(m_shortColor); }

void AffordablePrice::Watch(const Handle<Label>& label, int64_t price, bool inGems) {
    if (!label) return;
    const Handle<AffordablePrice> watch = label->GetGameObject()->GetOrAddComponent<AffordablePrice>();
    // The own colour is read only while no label is set; a later call could find the label already
    // red.
    if (!watch->m_label) {
        watch->m_label = label;
        watch->m_ownColor = label->GetColor();
    }
    watch->m_price = price;
    watch->m_inGems = inGems;
    watch->SetEnabled(true);
    watch->Update();
}

void AffordablePrice::Forget(const Handle<Label>& label) {
    const Handle<AffordablePrice> watch = label ? label->GetGameObject()->GetComponent<AffordablePrice>() : nullptr;
    if (!watch) return;
    watch->Paint(true);
    watch->SetEnabled(false);
}

void AffordablePrice::Start() {
    if (!m_label) m_label = GetComponent<Label>();
}

void AffordablePrice::Update() {
    if (!Rozu::_Instance || !m_label) return;
    const SharkStats& stats = *SharkStats::OfRoot();
    Paint((m_inGems ? stats.PremiumCurrency : stats.Currency) >= m_price);
}

void AffordablePrice::Paint(bool affordable) {
    // The optional starts empty, which equals neither true nor false, so the first call that has a
    // label paints.
    if (m_shownAffordable == affordable || !m_label) return;
    m_shownAffordable = affordable;
    m_label->SetColor(affordable ? m_ownColor : m_shortColor);
}
