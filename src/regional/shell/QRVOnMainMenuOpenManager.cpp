/*
 * Runs the popups that meet the player on the main menu: first one promotion drawn at random, then
 * a queue of popups, one after another. ejectUIFun starts this once, fills the queue and launches
 * two routines: one waits for a quiet main menu and draws the promotion, the other waits for that
 * draw and then prepares the queued popups' templates and pictures. open takes popups off the
 * front of the queue until one opens, then leaves the rest for a later call. The flag
 * m_promotionDue keeps the two routines in order.
 */
#include "regional/shell/QRVOnMainMenuOpenManager.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/shell/celebrations/CelebrationUIView.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/celebrations/ZhongqiuCelebrationUIManager.h"
#include "regional/shell/midautumn/MidautumnUIManager.h"
#include "regional/shell/midautumn/MidautumnUIView.h"
#include "regional/shell/onetimepacks/FirstchargeUIManager.h"
#include "regional/shell/randomshark/NewRandomSharkCell.h"
#include "regional/shell/sharkevo/NewSharkUIManager.h"
#include "regional/shell/sharkevo/NewSharkUIView.h"
#include "regional/store/AppConfig.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/ShownAhead.h"

namespace {

constexpr float kPromotionDelay = 0.3f;

// One pack that still needs buying is enough. An id that gives no product, or one that is not a
// PackLocalStoreProduct, counts as not for sale.
bool IsRandomSharkPackForSale() {
    return std::ranges::any_of(NewRandomSharkCell::giftPackList, [](const char* productId) {
        const auto pack = Tarvo::InAppPurchase::Instance()->GetByProductId(productId).As<QRV::PackLocalStoreProduct>();
        return pack && pack->needPurchase();
    });
}

/// The main menu stands open, and no run is being entered from it.
bool IsMainMenuShowing() {
    // A missing flow manager counts as not showing. The menu type alone does not suffice either:
    // the flow must be ready in the front end and a current menu must exist.
    const Ref<FlowManager>& flow = Rozu::_FlowManager;
    return flow && flow->State == FlowManager::EState::InFrontEnd && flow->mNewFLowStateIsReady &&
           MenuManager::Instance()->CurrentMenuType == EMenuType::Main && MenuManager::Instance()->GetCurrentMenu();
}

/// Whether the queue's popup opens when its turn comes, as far as can be told before: a celebration opens once its
/// tasks have come.
bool WillOpen(EPopupType kind) {
    // The default of true is no promise: NewSharkTip falls under it, yet its manager can still
    // decline in TryOpen.
    switch (kind) {
        case EPopupType::SummerCelebration: return SummerCelebrationUIManager::Instance()->_canTip;
        case EPopupType::NationalDayCelebration: return ZhongqiuCelebrationUIManager::Instance()->_canTip;
        default: return true;
    }
}

/// False when the popup's feature declines.
bool TryOpen(EPopupType kind) {
    switch (kind) {
        case EPopupType::SummerCelebration: return SummerCelebrationUIManager::Instance()->tryOpenView();
        case EPopupType::NewSharkTip: return NewSharkUIManager::Instance()->OpenNewSharkPanel();
        case EPopupType::NationalDayCelebration: return ZhongqiuCelebrationUIManager::Instance()->tryOpenView();
        // Popups with no feature manager to ask are opened directly and reported as opened, which
        // makes open() stop at them.
        default: PopupManager::Instance()->StelwinOpenPopup(kind); return true;
    }
}

}  // namespace

void QRVOnMainMenuOpenManager::ejectUIFun() {
    // The exchange reads the flag and clears it in one step, so a second call returns here and
    // neither subscribes twice nor refills the queue.
    if (!std::exchange(init, false)) return;
    OnSWPopupCloseFun += {this, &QRVOnMainMenuOpenManager::OnSWPopupCloseTO};
    ejectLista = QueuedPopups();
    // Must come before PrepareTheQueuedPopups starts: it raises m_promotionDue, and that routine
    // waits for the flag to fall. In the other order the routine could find it still down and
    // start loading before the promotion is drawn.
    openSPanel();
    Rozu::_Instance->StartRoutine(PrepareTheQueuedPopups());
}

std::vector<EPopupType> QRVOnMainMenuOpenManager::QueuedPopups() {
    // The order here is the order of opening, as open() takes from the front. The two packages
    // below join the end, each only while its switch is on and the player does not yet have it.
    std::vector<EPopupType> queue = {EPopupType::NewSharkTip, EPopupType::NationalDayCelebration,
                                     EPopupType::SummerCelebration};
    const AppConfig& config = AppConfig::Instance();
    if (config.mermaidPackageSwitch() && !MidautumnUIManager::Instance()->isAllHave()) {
        queue.push_back(EPopupType::Midautumn);
    }
    if (config.piratePackageSwitch() &&
        !FirstchargeUIManager::Instance()->getNewBuyPackageState(FirstchargeUIManager::pirate)) {
        queue.push_back(EPopupType::Pirate);
    }
    return queue;
}

// Pictures come in two forms: most popups give paths, which are loaded at the end, while Midautumn
// gives finished textures. The result therefore does not follow the queue: for NewSharkTip and
// Midautumn, the Midautumn pictures come first. Popups without a case, such as Pirate, add
// nothing.
std::vector<Ref<Texture>> QRVOnMainMenuOpenManager::PicturesOf(const std::vector<EPopupType>& popups) {
    std::vector<std::string> paths;
    std::vector<Ref<Texture>> pictures;
    for (const EPopupType popup : popups) {
        switch (popup) {
            case EPopupType::NewSharkTip:
                std::ranges::copy(NewSharkUIView::PicturePaths(), std::back_inserter(paths));
                break;
            case EPopupType::NationalDayCelebration:
                // A celebration whose tasks have not come will not open, so its manager is not
                // asked for pictures and nothing is loaded for it.
                if (WillOpen(popup)) {
                    std::ranges::copy(CelebrationUIView::PicturePaths(*ZhongqiuCelebrationUIManager::Instance(),
                                                                      ZhongqiuCelebrationUIView::kBackground),
                                      std::back_inserter(paths));
                }
                break;
            case EPopupType::SummerCelebration:
                if (WillOpen(popup)) {
                    std::ranges::copy(CelebrationUIView::PicturePaths(*SummerCelebrationUIManager::Instance(),
                                                                      SummerCelebrationUIView::kBackground),
                                      std::back_inserter(paths));
                }
                break;
            case EPopupType::Midautumn:
                std::ranges::copy(MidautumnUIView::PicturesToPaintAhead(), std::back_inserter(pictures));
                break;
            default: break;
        }
    }
    for (const std::string& path : paths) {
        // A path without a texture is left out, so the result can be shorter than the list of
        // paths and holds no null entries.
        if (const Ref<Texture> picture = Resources::Load<Texture>(path)) pictures.push_back(picture);
    }
    return pictures;
}

// Reads the popups' templates, not opened popups, so it can be asked before any of them is on
// screen. A popup that will not open, or that has no template, is passed over.
std::vector<Ref<Texture>> QRVOnMainMenuOpenManager::CopiesShownBy(const std::vector<EPopupType>& popups) {
    std::vector<Ref<Texture>> copies;
    for (const EPopupType popup : popups) {
        if (!WillOpen(popup)) continue;
        const Handle<GameObject> source = PopupManager::Instance()->GetPopupTemplate(popup);
        if (!source) continue;
        switch (popup) {
            case EPopupType::NewSharkTip:
                std::ranges::copy(NewSharkUIView::CopiesShown(*source), std::back_inserter(copies));
                break;
            case EPopupType::NationalDayCelebration:
                std::ranges::copy(CelebrationUIView::CopiesShown(*source, ZhongqiuCelebrationUIView::kBackground),
                                  std::back_inserter(copies));
                break;
            case EPopupType::SummerCelebration:
                std::ranges::copy(CelebrationUIView::CopiesShown(*source, SummerCelebrationUIView::kBackground),
                                  std::back_inserter(copies));
                break;
            case EPopupType::Midautumn:
                std::ranges::copy(MidautumnUIView::CopiesShown(*source), std::back_inserter(copies));
                break;
            default: break;
        }
    }
    return copies;
}

// Once the promotion has been drawn, so as to take nothing from the menu's first frames.
Routine QRVOnMainMenuOpenManager::PrepareTheQueuedPopups() {
    co_await Until([this] { return !m_promotionDue; });
    // randomPanel lowers the flag before it picks and shows anything, so one more frame is left
    // for the promotion itself.
    co_await NextFrame();
    std::vector<std::function<Handle<GameObject>()>> templates;
    // Each lambda copies its popup, because it is called after this loop has ended and the loop
    // variable is gone.
    for (const EPopupType popup : ejectLista) {
        if (WillOpen(popup))
            templates.emplace_back([popup] { return PopupManager::Instance()->GetPopupTemplate(popup); });
    }
    // The pictures are gathered now, for the queue as it stands, while the two lambdas read
    // ejectLista when they are called and so leave out popups that open() has taken off since.
    // Once the queue is empty the first of them gives false.
    co_await ShownAhead::Prepare(
        std::move(templates), PicturesOf(ejectLista), [this] { return !ejectLista.empty(); },
        [this] { return CopiesShownBy(ejectLista); });
}

std::vector<Ref<Texture>> QRVOnMainMenuOpenManager::PicturesToPaintAhead() const {
    // ejectUIFun clears init, so this gives pictures only before the sequence has started;
    // afterwards PrepareTheQueuedPopups takes care of them.
    if (!init) return {};
    std::vector<Ref<Texture>> pictures;
    if (IsRandomSharkPackForSale()) {
        for (int cell = 0; cell < static_cast<int>(std::size(NewRandomSharkCell::imageList)); ++cell) {
            if (const Ref<Texture> picture = Resources::Load<Texture>(NewRandomSharkCell::PicturePath(cell))) {
                pictures.push_back(picture);
            }
        }
    }
    // Works out the queue afresh, since ejectLista is not filled until ejectUIFun runs.
    std::ranges::copy(PicturesOf(QueuedPopups()), std::back_inserter(pictures));
    return pictures;
}

void QRVOnMainMenuOpenManager::openSPanel() {
    // Raised here rather than in the routine, so that the flag already stands during the delay and
    // the wait for the menu.
    m_promotionDue = true;
    Rozu::_Instance->StartRoutine(DrawPromotionSoon());
}

Routine QRVOnMainMenuOpenManager::DrawPromotionSoon() {
    co_await Seconds(kPromotionDelay);
    // A player who has gone on to a run by now meets the promotion on the way back: the recharge menu, opened in the
    // menus' layer while the run loads, would take the run's HUD away with the main menu's remains.
    // Nor does it come while a secret shark's reveal holds the menu still: the promotion would let the screens take
    // taps again, and the recharge menu would take the main menu's place, reveal and all.
    co_await Until([] {
        // With no current UIMenu_Main there is no reveal to wait for, and IsMainMenuShowing
        // decides alone.
        const Handle<UIMenu_Main> menu = UIMenu_Main::Current();
        return IsMainMenuShowing() && !(menu && menu->IsRevealingSecretShark());
    });
    randomPanel();
}

// Collects the promotions that apply at this moment and shows one of them, each entry standing in
// the list once. What is for sale is judged here, after the wait, and not when the sequence began.
void QRVOnMainMenuOpenManager::randomPanel() {
    m_promotionDue = false;
    ranList.clear();
    if (IsRandomSharkPackForSale()) ranList.push_back(Promotion::RandomSharkPack);
    const SharkProgress& greatWhite = SharkStats::OfRoot()->GetStats(SharkType::greatWhite)->m_progress;
    // The pack is offered only while the great white is locked both for play and for purchase;
    // either one unlocked takes it out of the draw.
    if (greatWhite.playLocked && greatWhite.buyLocked) ranList.push_back(Promotion::GreatWhitePack);
    if (QRV::IAPRechargeRewards_CN::enableRecharge()) ranList.push_back(Promotion::Recharge);

    // With no promotion there is no popup whose closing could lead on to the queue, so the queue
    // is started directly.
    if (ranList.empty()) return open();
    // Relies on Range leaving out its upper bound: with three promotions listed the index is 0, 1
    // or 2.
    const Promotion promotion = ranList[Random::Range(0, static_cast<int>(ranList.size()))];
    // The interface must take taps before the promotion appears, or the player could not answer or
    // close it; open() does the same before each queued popup.
    GUIRoot::Instance()->SetInteractableUI(true);
    ShowPromotion(promotion);
}

void QRVOnMainMenuOpenManager::ShowPromotion(Promotion promotion) {
    switch (promotion) {
        case Promotion::RandomSharkPack:
            RandomGemsAct();
            PopupManager::Instance()->StelwinOpenTop(EPopupType::NewSharkChouJiang);
            break;
        case Promotion::FirstRecharge: PopupManager::Instance()->StelwinOpenPopup(EPopupType::FirstRecharge); break;
        case Promotion::AssistancePackage:
            PopupManager::Instance()->StelwinOpenPopup(EPopupType::AssistancePackage);
            break;
        case Promotion::GreatWhitePack: OnGreatWhiteSharkPanelFun(); break;
        // This opens a menu and not a popup, so the current menu type is no longer Main and open()
        // holds the queue back until the player returns.
        case Promotion::Recharge: MenuManager::Instance()->OpenRechargePackage(); break;
    }
}

void QRVOnMainMenuOpenManager::open() {
    // The queue's popups belong to the main menu: while another menu stands in its place, such as the recharge menu
    // that a promotion opened, they wait for the close that comes with the way back.
    if (!ejectLista.empty() && MenuManager::Instance()->CurrentMenuType != EMenuType::Main) return;
    // Each popup leaves the queue before it is tried, so one that declines is not tried again.
    // With NewSharkTip declining and NationalDayCelebration opening, the call returns with
    // SummerCelebration still waiting at the front.
    while (!ejectLista.empty()) {
        const EPopupType kind = ejectLista.front();
        ejectLista.erase(ejectLista.begin());
        GUIRoot::Instance()->SetInteractableUI(true);
        if (TryOpen(kind)) return;
    }
    // Reached only with an empty queue, whichever menu is showing. When the last popup opens, the
    // loop returns above and the subscription stays, so it takes one further call to end it here.
    OnSWPopupCloseFun -= {this, &QRVOnMainMenuOpenManager::OnSWPopupCloseTO};
}
