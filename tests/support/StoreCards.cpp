/*
 * Drives the store popup and the operator's payment sheet as a player would. CardOf searches
 * whichever store is up at that moment, so OpenVideoTab or another opening has to come first.
 * AnswerTheSheet then settles a purchase, by pointer or by moving a focus, depending on the hands.
 */
#include "support/StoreCards.h"

#include "support/Game.h"
#include "support/Hands.h"
#include "support/Testing.h"
#include "support/UiInput.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "shop/iap/ILocalStoreProduct.h"
#include "shop/popups/Popup_IAP_Store.h"
#include "shop/popups/UIIAPInfoView.h"
#include "ui/framework/EPopupType.h"
#include "ui/framework/PopupManager.h"

using namespace engine;

namespace StoreCards {

Handle<Popup_IAP_Store> Store() { return PopupManager::Instance()->GetCurrentPopup<Popup_IAP_Store>(); }

void OpenVideoTab(Game& game) {
    game.GoToMainMenu();
    const auto store = PopupManager::Instance()->GetPopup<Popup_IAP_Store>(EPopupType::IAP);
    store->ShowPopup();
    store->Setup(EIAPTab::Coins, false, TarvoAnalytics::EIAPStoreOrigin::MenuButton);
    // The popup gets half a second of frames before the tab is tapped, and the tab as long before
    // the caller looks.
    RunSeconds(0.5);
    UiInput::Tap("TabVideoAds");
    RunSeconds(0.5);
}

Handle<UIIAPInfoView> CardOf(std::string_view product) {
    const Handle<Popup_IAP_Store> store = Store();
    if (!store) return nullptr;
    for (const Handle<Transform>& row : {store->m_IAPGemsContainer, store->m_IAPCoinsContainer}) {
        for (const Handle<UIIAPInfoView>& card : row->GetComponentsInChildren<UIIAPInfoView>(Inactive::Include)) {
            // Inactive cards are searched too, and one may have no product yet, so that is checked
            // before the identifier.
            if (card->m_iapProduct && card->m_iapProduct->ProductIdentifier() == product) return card;
        }
    }
    return nullptr;
}

void AnswerTheSheet(const Hands& hands, standins::Payment answer) {
    using standins::Payment;
    if (!hands.MovesAFocus()) {
        const char* button = answer == Payment::Approve ? "Approve" : answer == Payment::Decline ? "Decline" : "Close";
        return UiInput::TapAt(UiInput::CenterOf("OperatorPaymentSheet/Sheet/" + std::string(button)));
    }
    // Decline steps left and goes on to the confirm below; Approve confirms at once, and Cancel
    // returns before it.
    if (answer == Payment::Decline) hands.Step(Hands::kLeft);  // the sheet's focus starts on Approve
    if (answer == Payment::Cancel) return hands.ClosePopup();
    hands.Confirm();
}

}  // namespace StoreCards
