/*
 * Runs the shark picker for one exploration, driven by the carousel. Its hide event clears the
 * tip, the select button and the exploring mark, and the end of a scroll shows those that suit the
 * shark now in front. `setup` has to follow `Awake`, which finds the tip object, and it performs
 * the same hide and show once for the starting shark. Confirming a shark starts the mission at
 * server time and returns to the missions menu.
 */
#include "regional/shell/exploration/MenuSelectExplorer.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/carousel/UIMenu_Main_SharkNavigator.h"
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"
#include "frontend/sharkinfo/Popup_SharkInfo.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "frontend/upgrades/Popup_BuySharkUpgrades.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/exploration/MissionData.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {

namespace {

SharkType CarouselShark() { return SharksCarouselManager::Instance()->ActiveShark; }

std::string ShortNameOf(std::string_view shark) {
    const std::optional<SharkType> type = TryParseEnum<SharkType>(shark);
    return type ? SharkStats::OfRoot()->GetStats(*type)->LocalisedShortName() : std::string(shark);
}

}  // namespace

REGISTER(MenuSelectExplorer) {
    FIELD(sharkNavigator);
    FIELD(sharkProgress);
    FIELD(tipShark);
    FIELD(select);
    FIELD(exploring);
    MESSAGE(selectedExplorer);
    MESSAGE(OnButton_SharkInfo);
    MESSAGE(OnButton_Upgrade);
    MESSAGE(OnButton_LeftArrow);
    MESSAGE(OnButton_RightArrow);
    MESSAGE(OnBackButtonClicked);
}

void MenuSelectExplorer::Awake() {
    Menu::Awake();
    hideCurrencies();
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    carousel->OnScrollFinished += {this, &MenuSelectExplorer::onSharkChanged};
    carousel->OnStartScroll += {sharkNavigator, &UIMenu_Main_SharkNavigator::SetShark};
    carousel->OnHideMenuButtons += {this, &MenuSelectExplorer::hideMenuButtonOnStartScroll};
    carousel->SharkDragEnabled = true;
    // The tip is shown and hidden by the label's parent, so its surroundings go with the text.
    tip = tipShark->GetTransform()->Parent()->GetGameObject();
}

void MenuSelectExplorer::OnDestroy() {
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    // The carousel may already be gone when this menu is destroyed, and then there is nothing to
    // detach from.
    if (!carousel) return;
    carousel->OnScrollFinished.RemoveAll(this);
    // This listener was added with the navigator as its owner, so removing those of `this` would
    // leave it attached.
    if (sharkNavigator) carousel->OnStartScroll.RemoveAll(sharkNavigator.Get());
    carousel->OnHideMenuButtons.RemoveAll(this);
}

void MenuSelectExplorer::setup(const Ref<MissionData>& forMission, bool viaAd) {
    mission = forMission;
    isViaAd = viaAd;
    sharkNavigator->SetInitShark(CarouselShark());
    // Hiding must come before `onSharkChanged`, which mostly turns controls on and relies on a
    // cleared state.
    hideMenuButtonOnStartScroll();
    onSharkChanged();
}

void MenuSelectExplorer::hideMenuButtonOnStartScroll() {
    tip->SetActive(false);
    select->SetActive(false);
    exploring->SetActive(false);
}

void MenuSelectExplorer::onSharkChanged() {
    // The carousel listeners are attached in `Awake`, so a scroll can finish before `setup` has
    // supplied a mission.
    if (!mission) return;
    const SharkType shark = CarouselShark();
    sharkProgress->Setup(shark);
    // A locked shark shows its progress but no select button, tip or exploring mark.
    if (SharkStats::OfRoot()->GetStats(shark)->m_progress.playLocked) return;
    const std::string name = ZQEMissionDiscovery::explorerName(shark);
    // A shark that is already out gets the exploring mark in place of both the button and the tip.
    if (QRVManager::Instance()->missionDiscovery->isExploring(name)) return exploring->SetActive(true);
    select->SetActive(true);
    tip->SetActive(true);
    // Tested before the mission's own conditions, so even the base shark is refused while it is in
    // the pub.
    if (QRVSharkHomeManager::Instance()->SharkIsInPub(shark)) {
        tipShark->SetText(Localization::instance()->Get(TextKey::sharkPubNotTaskTip1));
        return setSelect(false);
    }
    const std::string special = mission->specialCondition();
    const std::string& base = mission->baseCondition();
    // The base shark is tested first, so a shark that met both conditions would be treated as
    // base. Its tip points to the special sharks and is hidden when the mission has none.
    if (mission->isBaseExplorer(name)) {
        setSelect(true);
        if (special.empty()) return tip->SetActive(false);
        return showTip("QRV_DISCMISSIONS_SHARK_CON02", {special});
    }
    if (mission->isSpecialExplorer(name)) {
        setSelect(true);
        return showTip("QRV_DISCMISSIONS_SHARK_CON03", {name});
    }
    // Any other shark is refused, and the tip names who may go: the base shark alone, or the base
    // and special ones together.
    setSelect(false);
    if (special.empty()) return showTip("QRV_DISCMISSIONS_SHARK_CON05", {base});
    showTip("QRV_DISCMISSIONS_SHARK_CON01", {base, special});
}

// Takes one or two names. An empty list makes `at(0)` throw, and names after the second are
// ignored.
void MenuSelectExplorer::showTip(std::string_view key, const std::vector<std::string>& sharks) {
    const std::string pattern = Localization::instance()->Get(key);
    const std::string first = ShortNameOf(sharks.at(0));
    tipShark->SetText(sharks.size() > 1 ? Format(pattern, first, ShortNameOf(sharks.at(1))) : Format(pattern, first));
}

void MenuSelectExplorer::setSelect(bool enabled) {
    select->GetComponent<Button>()->SetInteractable(enabled);
    // The colour effect is optional; without it only the button's state changes.
    if (const Handle<UIColorFX> effect = select->GetComponent<UIColorFX>()) ZQEAPI::setColorFXRamp(effect, enabled);
}

void MenuSelectExplorer::selectedExplorer() {
    if (IsMenuTouchBlocked()) return;
    // Without the server clock there is no valid start time, so the player gets a message and the
    // mission is left untouched.
    if (!ServerTimeManager::Instance()->isReady) {
        QRVPopupMessage::show("QRV_MSG_NONET_TITLE", "QRV_MSG_NONET_DES", QRVPopupMessage::ContentIconType::Insular,
                              QRVPopupMessage::TitleIconType::Warning, /*alwaysShowCloseButton=*/true);
        return;
    }
    // The mission is started first so that the tracking call and the save both see it under way,
    // and the menu changes only after the save has been requested.
    mission->startDiscover(ServerTimeManager::Now(), ZQEMissionDiscovery::explorerName(CarouselShark()), isViaAd);
    QRVTracking::Instance()->exploring(*mission);
    ZQEAPI::savePlayerData();
    MenuManager::Instance()->openMissionDiscovery();
}

void MenuSelectExplorer::OnButton_SharkInfo() {
    if (IsMenuTouchBlocked()) return;
    const auto popup = PopupManager::Instance()->GetPopup<Popup_SharkInfo>(EPopupType::SharkInfo);
    popup->SetShark(CarouselShark(), nullptr, /*isBuying=*/false);
    popup->ShowPopup();
}

void MenuSelectExplorer::OnButton_Upgrade() {
    if (IsMenuTouchBlocked()) return;
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuySharkUpgrades>(EPopupType::BuySharkUpgrades);
    popup->Setup(CarouselShark());
    // The sharks' attributes are read again however the popup is closed, since an upgrade may have
    // changed them.
    popup->ShowPopup({this, [this](ECloseAction) { sharkProgress->refreshAttributes(); }});
}

void MenuSelectExplorer::OnButton_LeftArrow() {
    if (IsMenuTouchBlocked()) return;
    SharksCarouselManager::Instance()->StartSharkScroll(true);
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::carousel_arrow, "");
}

void MenuSelectExplorer::OnButton_RightArrow() {
    if (IsMenuTouchBlocked()) return;
    SharksCarouselManager::Instance()->StartSharkScroll(false);
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::carousel_arrow, "");
}

void MenuSelectExplorer::OnBackButtonClicked() {
    if (IsMenuTouchBlocked()) return;
    // Leaves without calling `startDiscover`, so no shark is sent.
    MenuManager::Instance()->openMissionDiscovery();
}

}  // namespace QRV
