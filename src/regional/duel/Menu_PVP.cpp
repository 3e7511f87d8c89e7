/*
 * Runs the duel lobby over the shared shark carousel. Start checks the network, has the duel
 * manager prepare its data, gives the carousel the duel test and scrolls to a first shark; a
 * failure on the way leads back to the main menu. Each finished scroll calls onSharkSelect, which
 * either moves on past a shark that may not duel or makes the shark current and stores its duel
 * configuration. The labels and EnterDuel both work from that stored configuration, so a selection
 * has to come before a duel can be entered.
 */
#include "regional/duel/Menu_PVP.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPointShopManager.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "regional/sharkhome/PubTaskTip.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/menus/DiscoveringTip.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/widgets/Tween.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/EMenuType.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr float kLobbyTipOffsetY = -320;  // where the enter panel stands, which a tip takes while the shark is away

// Callers need a carousel to exist; Awake, OnDestroy and backMenuMain test for it first.
SharksCarouselManager& LobbyCarousel() { return *SharksCarouselManager::Instance(); }

void ShowLobbyAmount(Label& label, int amount) { label.SetText(ToText(amount, "N0")); }

}  // namespace

REGISTER(Menu_PVP) {
    FIELD(m_textCostAmountCoins);
    FIELD(m_textRewardAmountCoins);
    FIELD(m_textPointCoins);
    FIELD(m_textCostAmountGems);
    FIELD(m_textRewardAmountGems);
    FIELD(m_textPointGems);
    FIELD(m_EnterGridAnimation);
    FIELD(m_tips);
    FIELD(arrowLeft);
    FIELD(arrowRight);
    MESSAGE(OnEnterCoinsClick);
    MESSAGE(OnEnterGemsClick);
    MESSAGE(onArrowLeft);
    MESSAGE(onArrowRight);
    MESSAGE(OnBattleRecordClick);
    MESSAGE(OnBattleShopClick);
    MESSAGE(OnBackButtonClicked);
}

// The type must have a stats record, since that is read before any of the tests, reef included.
// Each call also writes a log line, so a filter over the carousel writes one per shark it asks
// about.
bool Menu_PVP::canSharkBeSelected(SharkType sharkType) {
    const Ref<SharkRecord> stats = SharkStats::OfRoot()->GetStats(sharkType);
    const bool playable = !stats->m_progress.playLocked;
    Log::Warning(Concat("Duel shark ", sharkType, playable ? " is playable" : " is not playable"));
    return sharkType != SharkType::reef && !SharkStats::IsNoveltyShark(sharkType) &&
           QRV::QRVPVPManager::Instance()->GetSharkConfig(sharkType) && playable && !stats->IsEvolved;
}

void Menu_PVP::Awake() {
    QRV::Menu::Awake();
    const Handle<GameObject> enterPanel = m_EnterGridAnimation->GetGameObject();
    // The tips go beside the enter panel, not under it: the panel is switched off while a tip
    // takes its place, and children would vanish with it.
    const Handle<Transform> anchor = enterPanel->GetTransform()->Parent();
    discoveringTip = QRV::DiscoveringTip::createOn(anchor, this);
    m_PubTaskTip = QRV::PubTaskTip::createOn(anchor, this);
    for (const Handle<QRV::SharkAwayTip>& tip :
         {Handle<QRV::SharkAwayTip>(discoveringTip), Handle<QRV::SharkAwayTip>(m_PubTaskTip)}) {
        if (!tip) continue;
        tip->addHidden(enterPanel);
        tip->setOffset(0, kLobbyTipOffsetY);
    }
    if (!SharksCarouselManager::Instance()) return;  // outside the front end
    LobbyCarousel().OnScrollFinished += {this, &Menu_PVP::onSharkSelect};
    LobbyCarousel().OnHideMenuButtons += {this, &Menu_PVP::hiddenUI};
}

void Menu_PVP::OnDestroy() {
    if (!SharksCarouselManager::Instance()) return;  // the front end is going
    // Takes off what Awake put on, or the carousel would go on calling a destroyed menu.
    LobbyCarousel().OnScrollFinished.RemoveAll(this);
    LobbyCarousel().OnHideMenuButtons.RemoveAll(this);
}

void Menu_PVP::Start() { StartRoutine(doStart()); }

Routine Menu_PVP::doStart() {
    if (!Tarvo::TarvoUtilities::InternetReachable()) {
        ShowNeedNetwork(/*leaveAfter=*/true);
        co_return;
    }
    // From here on each way out must stop the spinner: the failures do it through
    // promptBackMenuMain, success at the end.
    QRV::ZQEAPI::SetIsSpinnerRunning(true);
    checkHasUnClaimedReward();
    QRV::QRVPointShopManager::Instance()->checkPoint({this, [](bool) {}});
    const Handle<QRV::QRVPVPManager> manager = QRV::QRVPVPManager::Instance();
    co_await manager->StartRoutine(manager->PrepareDataThenOpenPVPMenu());
    // The choice of shark below asks the manager for duel configurations, so it waits until the
    // preparation has succeeded.
    if (!manager->IsAllPrepareTaskSuccessed()) {
        promptBackMenuMain();
        co_return;
    }
    MenuManager::Instance()->showSharkCarousel(true);
    const std::optional<SharkType> shark = FirstSharkToShow();
    if (!shark) {
        promptBackMenuMain();
        co_return;
    }
    LobbyCarousel().SetShark(*shark);
    // Gives the carousel the duel test; backMenuMain reloads it with none, so the test does not
    // stay on after this menu.
    LobbyCarousel().reloadSharks({this, [](SharkType type) { return canSharkBeSelected(type); }});
    LobbyCarousel().ScrollToShark(*shark);
    m_EnterGridAnimation->Play();
    QRV::ZQEAPI::SetIsSpinnerRunning(false);
}

std::optional<SharkType> Menu_PVP::FirstSharkToShow() {
    const SharkType current = SharkStats::OfRoot()->currentShark;
    if (canSharkBeSelected(current)) return current;
    for (const SharkType basic : SharkStats::basicTypes())
        if (canSharkBeSelected(basic)) return basic;
    return std::nullopt;
}

void Menu_PVP::promptBackMenuMain() {
    QRV::ZQEAPI::SetIsSpinnerRunning(false);
    PopupManager::Instance()->showMessage("QRV_PVP", "FE_POPUP_UpdatePlayerProfile_Error999",
                                          {this, [this](ECloseAction) { backMenuMain(); }}, true);
}

void Menu_PVP::backMenuMain() {
    if (SharksCarouselManager::Instance()) LobbyCarousel().reloadSharks(nullptr);
    MenuManager::Instance()->backMain(SharkType::none);
}

void Menu_PVP::ShowNeedNetwork(bool leaveAfter) {
    UIPopup::CloseCallback onClose = nullptr;
    // Entering the menu without a network has to lead back out, while a refused duel just closes
    // the message and stays.
    if (leaveAfter) onClose = {this, [this](ECloseAction) { backMenuMain(); }};
    QRV::QRVPopupMessage::show("QRV_PVP", "QRV_PVP_NEED_NET", QRV::QRVPopupMessage::ContentIconType::Insular,
                               "WX_CONFIRM", QRV::QRVPopupMessage::TitleIconType::Warning, true, std::move(onClose));
}

bool Menu_PVP::PassOverNonDuelShark() {
    SharksCarouselManager& carousel = LobbyCarousel();
    const int here = carousel.ActiveSharkIndex;
    // With no duel shark chosen yet there is no direction to go on in, and on the last one's own
    // index there is nothing to pass over; onSharkSelect then takes the shark as it is.
    if (m_duelSharkIndex < 0 || here == m_duelSharkIndex) return false;
    const SharksCarouselManager::SharkTest filter{this, [](SharkType type) { return canSharkBeSelected(type); }};
    int target =
        here > m_duelSharkIndex ? carousel.GetNextSharkIndex(here, filter) : carousel.GetPrevSharkIndex(here, filter);
    // From duel shark 4 a swipe lands on 5, which may not duel: if 7 is the next that may, the
    // target is 7. A result outside 1 to 17, or one that may not duel, sends the carousel back to
    // 4. The range is tested first, so GetSharkType gets no index outside it.
    if (target < minPVPSharkIndex || target > maxPVPSharkIndex || !canSharkBeSelected(carousel.GetSharkType(target)))
        target = m_duelSharkIndex;
    carousel.ScrollToShark(target);
    return true;
}

void Menu_PVP::onSharkSelect() {
    const SharkType shark = LobbyCarousel().ActiveShark;
    // After a pass-over nothing below runs: the current shark and the amounts stay as they are
    // until the new scroll finishes and this is called again.
    if (canSharkBeSelected(shark))
        m_duelSharkIndex = LobbyCarousel().ActiveSharkIndex;
    else if (PassOverNonDuelShark())
        return;
    SharkStats::OfRoot()->currentShark = shark;
    Rozu::_Instance->_InventoryManager->SetCurrentMenuShark(shark);
    QRV::QRVPVPManager::Instance()->ChangeSelectPVPShark(shark);

    m_pvpSharkConfig = QRV::QRVPVPManager::Instance()->GetSharkConfig(shark);
    // Without a configuration the labels keep their old amounts, and EnterDuel does nothing as
    // m_pvpSharkConfig is then null.
    if (m_pvpSharkConfig) {
        const QRV::QRVPvpSharkConfig* config = m_pvpSharkConfig.Get();
        ShowLobbyAmount(*m_textCostAmountCoins, config->coinCost());
        ShowLobbyAmount(*m_textPointCoins, config->pointCoin());
        ShowLobbyAmount(*m_textRewardAmountCoins, config->coinReward());
        ShowLobbyAmount(*m_textCostAmountGems, config->gemCost());
        ShowLobbyAmount(*m_textPointGems, config->pointGem());
        ShowLobbyAmount(*m_textRewardAmountGems, config->gemReward());
    }

    const SharksCarouselManager::SharkTest filter{this, [](SharkType type) { return canSharkBeSelected(type); }};
    const int previous = LobbyCarousel().GetPrevSharkIndex(LobbyCarousel().ActiveSharkIndex, filter);
    const int next = LobbyCarousel().GetNextSharkIndex(LobbyCarousel().ActiveSharkIndex, filter);
    // An arrow shows while its next stop lies within 1 to 17: a previous index of 0 hides the left
    // one, a next index of 18 the right one.
    arrowLeft->SetActive(previous >= minPVPSharkIndex);
    if (next > maxPVPSharkIndex) Log::Warning(Concat("No duel shark after ", previous, " and ", next));
    arrowRight->SetActive(next <= maxPVPSharkIndex);

    // The PubTaskTip gets its check when there is no discovering tip or when that tip's check
    // returns true; a false leaves it unasked.
    if (!discoveringTip || discoveringTip->check()) m_PubTaskTip->check();
}

void Menu_PVP::hiddenUI() { m_EnterGridAnimation->GetGameObject()->SetActive(false); }

void Menu_PVP::onArrowLeft() {
    if (IsMenuTouchBlocked()) return;
    const SharksCarouselManager::SharkTest filter{this, [](SharkType type) { return canSharkBeSelected(type); }};
    const int previous = LobbyCarousel().GetPrevSharkIndex(LobbyCarousel().ActiveSharkIndex, filter);
    if (previous >= minPVPSharkIndex) LobbyCarousel().ScrollToShark(previous);
}

void Menu_PVP::onArrowRight() {
    if (IsMenuTouchBlocked()) return;
    const SharksCarouselManager::SharkTest filter{this, [](SharkType type) { return canSharkBeSelected(type); }};
    const int next = LobbyCarousel().GetNextSharkIndex(LobbyCarousel().ActiveSharkIndex, filter);
    if (next <= maxPVPSharkIndex) LobbyCarousel().ScrollToShark(next);
}

void Menu_PVP::OnEnterCoinsClick() {
    if (!IsMenuTouchBlocked()) EnterDuel(/*isGems=*/false);
}

void Menu_PVP::OnEnterGemsClick() {
    if (!IsMenuTouchBlocked()) EnterDuel(/*isGems=*/true);
}

void Menu_PVP::EnterDuel(bool isGems) {
    if (!Tarvo::TarvoUtilities::InternetReachable()) return ShowNeedNetwork(/*leaveAfter=*/false);
    if (!m_pvpSharkConfig) return;
    const SharkStats& catalogue = *SharkStats::OfRoot();
    const int balance = isGems ? catalogue.PremiumCurrency : catalogue.Currency;
    const int wager = isGems ? m_pvpSharkConfig->gemCost() : m_pvpSharkConfig->coinCost();
    // A balance equal to the wager is enough: 100 against 100 goes on, while 99 opens the offer or
    // shop tab for that currency. Nothing is taken from the balance here.
    if (balance < wager) {
        PopupManager::Instance()->OpenOfferOrIAP(isGems ? EIAPTab::Gems : EIAPTab::Coins,
                                                 TarvoAnalytics::EIAPStoreOrigin::MenuButton);
        return;
    }
    MenuManager::Instance()->OpenPVPProcess(isGems, m_pvpSharkConfig);
}

void Menu_PVP::OnBattleRecordClick() {
    if (!IsMenuTouchBlocked()) StartRoutine(getBattleRecord());
}

void Menu_PVP::OnBattleShopClick() {
    if (!IsMenuTouchBlocked()) QRV::QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Menu_PVP);
}

void Menu_PVP::OnBackButtonClicked() {
    if (IsMenuTouchBlocked()) return;
    backMenuMain();
    QRV::PVPUIManager::isPVP = false;
}

// Sets the mark on or off, so it can be called again whenever a reward is claimed or falls due.
void Menu_PVP::checkHasUnClaimedReward() { m_tips->SetActive(QRV::PVPUIManager::Instance()->hasAwaitReward()); }
