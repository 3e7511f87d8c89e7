#include "support/Newcomer.h"

#include "support/Game.h"
#include "support/ProgressLines.h"
#include "support/StoreCards.h"
#include "support/Testing.h"
#include "support/UiInput.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/async/Task.h"
#include "engine/ui/controls/Button.h"
#include "frontend/equip/Popup_ShowControlsOrCalibration.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "shop/popups/UIIAPInfoView.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "standins/operator/VideoScreen.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

using namespace engine;

namespace {

constexpr int kMostPopupsAtOnce = 15;
constexpr double kLongestIdleRun = 120;  // seconds; an idle shark starves well within it
constexpr double kResultsCountUp = 6;    // seconds for the results to count the run's coins

bool AtTheMainMenu() { return static_cast<bool>(UIMenu_Main::Current()); }

}  // namespace

void Newcomer::ReachTheMainMenu() const {
    m_game.GoToTitle();
    Dismiss();
    Play();
    StarveAndReturn();
}

void Newcomer::ComeBack(const std::function<bool()>& keepOpen) const {
    m_game.GoToTitle();
    Dismiss(keepOpen);
    hands.Press("BtnPlay");
    m_game.WaitUntil("the main menu", AtTheMainMenu);
    Dismiss(keepOpen);
    LeaveThePromotedMenu(keepOpen);
}

void Newcomer::Play() const {
    hands.Press("BtnPlay");
    m_game.WaitFor(Game::State::InGame);
    Dismiss();
}

void Newcomer::StarveAndReturn() const {
    // The offer of a second life runs out by itself when it is not taken.
    if (!RunUntil([] { return Rozu::_FlowManager->State == Game::State::ResultsScreen; }, kLongestIdleRun))
        throw StateError("The shark never starved");
    RunSeconds(kResultsCountUp);
    hands.Press("BtnNext");
    m_game.WaitUntil("the main menu", AtTheMainMenu);
    Dismiss();
    LeaveThePromotedMenu();
}

void Newcomer::DismissBy(const Hands& hands, const std::function<bool()>& keepOpen) {
    RunSeconds(1);
    // A spinner first: what it waits for, such as the store's answer before a promotion, may bring a popup.
    const auto popupAfterTheSpinner = [&keepOpen] {
        static_cast<void>(RunUntil([] { return !GUIRoot::Instance()->IsSpinnerEnabled(); }));
        if (keepOpen && keepOpen()) return false;
        return PopupManager::Instance()->IsPopupShowing() || static_cast<bool>(Game::OpenRegionalPopup());
    };
    for (int tries = 0; popupAfterTheSpinner(); RunSeconds(1)) {
        if (++tries > kMostPopupsAtOnce) throw StateError("The popups never end");
        // A studio popup hides the others while it is up, unless one came over it later.
        const Handle<StelwinUIPopup> regional = Game::OpenRegionalPopup();
        const std::string close = regional ? Game::CloseButtonOf(*regional)->GetTransform()->Path() : "";
        if (regional && UiInput::CanReach(close)) {
            hands.Press(close);
        } else if (const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup()) {
            popup.As<Popup_ShowControlsOrCalibration>() ? hands.Press("AcceptButton") : hands.ClosePopup();
        }
    }
}

void Newcomer::LeaveThePromotedMenu(const std::function<bool()>& keepOpen) const {
    if (MenuManager::Instance()->CurrentMenuType != EMenuType::Menu_RechargePackage) return;
    AllowTheFirstChargeQueue();  // the main menu that comes back after a run runs it
    hands.MovesAFocus() ? hands.ClosePopup() : hands.Press("ButtonBack");
    m_game.WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
    Dismiss(keepOpen);
}

void Newcomer::BuyGems(const char* product, const std::function<void()>& looking) const {
    hands.Press("BtnAddGems");
    m_game.WaitUntil("the store", [] { return static_cast<bool>(StoreCards::Store()); });
    PayForGems(product, looking);
    Dismiss();
}

void Newcomer::BuySharkWithGems(SharkType shark) const {
    BuyGems("com.tarvo.Gulpy.gems6", [this] { m_game.Screenshot("gems-bought"); });
    const SharkStats& sharks = *SharkStats::OfRoot();
    ASSERT_GE(sharks.PremiumCurrency, sharks.GetStats(shark)->mContent->priceInGems);
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(shark);
    m_game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    RunSeconds(1);
    hands.Press("BtnBuyGems");
    hands.Press("BtnGems");
    RunSeconds(1);
    Dismiss();
    ASSERT_TRUE(sharks.IsSharkOwned(shark));
}

void Newcomer::PayForGems(const char* product, const std::function<void()>& looking) const {
    m_game.WaitUntil("the store's card", [product] {
        const Handle<UIIAPInfoView> card = StoreCards::CardOf(product);
        return card && UiInput::CanReach(card->m_price->GetTransform()->Path());
    });
    RunSeconds(1);  // the store's cards settle in their row
    // Every card's buy button has the same path, so the tap goes to this card's own.
    PayAfter([product] { UiInput::Tap(StoreCards::CardOf(product)->m_price); }, looking);
}

void Newcomer::PayBy(const std::string& button, const std::function<void()>& looking) const {
    PayAfter([this, &button] { hands.Press(button); }, looking);
}

void Newcomer::PayAfter(const std::function<void()>& press, const std::function<void()>& looking) const {
    // A player is asked on the sheet; tests decline unseen unless told otherwise.
    standins::Payments::Next(standins::Payment::Sheet);
    press();
    m_game.WaitUntil("the payment sheet", standins::PaymentSheet::IsOpen);
    RunSeconds(1);
    if (looking) looking();
    StoreCards::AnswerTheSheet(hands, standins::Payment::Approve);
    m_game.WaitUntil("the sheet to close", [] { return !standins::PaymentSheet::IsOpen(); });
    RunSeconds(3);
}

void Newcomer::WatchTheAdvert() const {
    m_game.WaitUntil("the advert", standins::VideoScreen::IsOpen);
    RunSeconds(standins::VideoScreen::kCountdownSeconds + 1);
    UiInput::Tap("OperatorVideoAdvert/Frame/Close");  // the operator's window, outside the game's own controls
    m_game.WaitUntil("the advert to close", [] { return !standins::VideoScreen::IsOpen(); });
    RunSeconds(2);
}
