#include "support/StoreCards.h"

#include "shop/iap/ILocalStoreProduct.h"
#include "shop/popups/Popup_IAP_Store.h"
#include "shop/popups/UIIAPInfoView.h"
#include "ui/framework/PopupManager.h"

using namespace engine;

namespace StoreCards {

Handle<Popup_IAP_Store> Store() { return PopupManager::Instance()->GetCurrentPopup<Popup_IAP_Store>(); }

Handle<UIIAPInfoView> CardOf(std::string_view product) {
    const Handle<Popup_IAP_Store> store = Store();
    if (!store) return nullptr;
    for (const Handle<Transform>& row : {store->m_IAPGemsContainer, store->m_IAPCoinsContainer}) {
        for (const Handle<UIIAPInfoView>& card : row->GetComponentsInChildren<UIIAPInfoView>(Inactive::Include)) {
            if (card->m_iapProduct && card->m_iapProduct->ProductIdentifier() == product) return card;
        }
    }
    return nullptr;
}

}  // namespace StoreCards
