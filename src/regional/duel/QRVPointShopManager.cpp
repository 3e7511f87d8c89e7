/*
 * Holds the point shop's offers and matches them with what the server sells. A shop reply goes
 * through parseShopInfo, which first settles the catalogue and then lets each offer find its item
 * there. The queries, the sorting and the index access all work on the current catalogue, so a
 * switch changes what they answer. An index is only good until the next switch or sort.
 */
#include "regional/duel/QRVPointShopManager.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "regional/duel/PointShopItem.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPointController.h"
#include "regional/identity/QRVProtocolManager.h"
#include "regional/shell/QRVManager.h"

namespace QRV {
namespace {

Ref<PointShopItem> Equipment(const char* id) { return New<PointShopItemEquipment>(id); }

/// Each offer of the shop reply in order, with its key.
template <class F>
void ForEachOffer(const Value& offers, F&& visit) {
    if (!offers.IsMap()) return;
    for (const auto& [offerKey, entry] : offers.AsMap()) {
        // Null entries are skipped; a visitor that returns false ends the walk.
        if (!entry.IsNull() && !visit(offerKey, entry)) return;
    }
}

}  // namespace

REGISTER(QRVPointShopManager) {}

QRVPointShopManager::QRVPointShopManager()
    : items{Equipment("Skin DarkHammer Hero"), Equipment("Skin LordSnappy Base"),
            Equipment("Skin LordSnappy Pro"),  Equipment("Skin LordSnappy Hero"),
            Equipment("Skin Magmajira Base"),  Equipment("Skin Magmajira Pro"),
            Equipment("Skin Magmajira Hero"),  New<PointShopItemShark>(SharkType::vodorivovu)},
      OldTtems{Equipment("TarvoD Chain"),        Equipment("Punk Wig"),
               Equipment("Moustache"),           Equipment("Baby Seal"),
               Equipment("Fireworks Accessory"), Equipment("Baby Astronaut"),
               Equipment("Baby Parrot"),         New<PointShopItemShark>(SharkType::vodorivovu)} {}

void QRVPointShopManager::checkPoint(Action<bool> callBack) {
    const Ref<QRVPointController>& points = QRVManager::Instance()->pointController;
    // While another balance request is under way this calls back false at once, so false can also
    // mean that the answer is still to come.
    if (!points->hasPoint()) return points->requestPoint(std::move(callBack));
    callBack(true);
}

void QRVPointShopManager::requestShopInfo(Action<bool> callBack) {
    // Once every offer has its key the server is not asked again, and the callback runs before
    // this method returns.
    if (isReady()) return callBack(true);
    QRVProtocolManager::Instance()->pointShopInfo->request(
        QRVPVPManager::Instance()->UserID(),
        {this, [this, callBack](const Value&, const Value& response) { OnShopInfoAnswered(response, callBack); }});
}

void QRVPointShopManager::OnShopInfoAnswered(const Value& response, const Action<bool>& callBack) {
    if (response.IsMap() && response.Contains("data")) parseShopInfo(response["data"]);
    // Success is judged by the catalogue, not by the reply: a failed or partial reply gives false
    // as long as one item still lacks its key, and the next request then asks again.
    callBack(isReady());
}

void QRVPointShopManager::parseShopInfo(const Value& data) {
    const Value* offers = data.IsMap() ? data.Find("items") : nullptr;
    if (!offers) return;
    // This has to come before the matching: offers parsed into the first catalogue would be left
    // behind by a switch.
    ChooseCatalogue(*offers);
    ForEachOffer(*offers, [this](const std::string& offerKey, const Value& entry) {
        for (const Ref<PointShopItem>& item : *m_current) {
            // The first item that accepts the entry takes it, so one offer never fills two items.
            // An offer that no item accepts is passed over.
            if (item->parseItem(offerKey, entry)) break;
        }
        return true;
    });
}

/// The server picks the catalogue: an offer that the current one lacks switches to the older one.
void QRVPointShopManager::ChooseCatalogue(const Value& offers) {
    ForEachOffer(offers, [this](const std::string&, const Value& entry) {
        const bool known = std::ranges::any_of(*m_current, [&](const auto& item) { return item->checkKey(entry); });
        // One unknown offer is enough: if the third of eight is missing from the current
        // catalogue, the switch happens there and the other five are not looked at. Nothing sets
        // the pointer back to the first catalogue.
        if (!known) m_current = &OldTtems;
        return known;
    });
}

bool QRVPointShopManager::isReady() const {
    return std::ranges::all_of(*m_current, [](const Ref<PointShopItem>& item) { return item->isReady(); });
}

bool QRVPointShopManager::isItem(std::string_view id) const {
    return std::ranges::any_of(*m_current, [id](const Ref<PointShopItem>& item) { return item->isSameID(id); });
}

void QRVPointShopManager::resortItems() {
    // Sorts the current catalogue in place, which changes what getItemAt returns for an index.
    // Being stable, the sort leaves items that compare equal in their former order, so they do not
    // swap places on a repeat.
    std::ranges::stable_sort(
        *m_current, [](const Ref<PointShopItem>& a, const Ref<PointShopItem>& b) { return a->isShownBefore(*b) < 0; });
}

Ref<PointShopItem> QRVPointShopManager::getItemAt(int index) const {
    // An index outside the catalogue gives null, so callers can probe past the end.
    if (index < 0 || index >= static_cast<int>(m_current->size())) return nullptr;
    return (*m_current)[static_cast<size_t>(index)];
}

}  // namespace QRV
