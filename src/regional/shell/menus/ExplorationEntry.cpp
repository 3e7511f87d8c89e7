/*
 * Connects the exploration feature to the menu: one component tells whether the shown shark is
 * away, the other is the entry button with its lock and badge. Both are created only while the
 * feature is enabled, and their createOn returns null otherwise, so callers must test the result.
 * The entry refreshes itself at intervals from the mission component, and a click opens the
 * missions only when the network and the server time are available.
 */
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/menus/DiscoveringTip.h"
#include "regional/shell/menus/MissionDiscoveryEnter.h"
#include "regional/shell/menus/NotificationGlobe.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {

namespace {

constexpr float kLockedSaturation = -1;
constexpr float kLockedBrightness = -0.2f;

/// None while the feature is switched off.
Handle<ZQEMissionDiscovery> EnabledExplorations() {
    // A missing component and a disabled configuration are treated alike, so callers need just one
    // null test.
    const Handle<ZQEMissionDiscovery> explorations = QRVManager::Instance()->missionDiscovery;
    return explorations && !explorations->isDisable() ? explorations : nullptr;
}

}  // namespace

REGISTER_AS(DiscoveringTip, "DiscoveringTip") {}

Handle<DiscoveringTip> DiscoveringTip::createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
    if (!EnabledExplorations()) return nullptr;
    return doCreateOn<DiscoveringTip>(parent, menu, "prefabs/DiscoveringTip");
}

bool DiscoveringTip::isAway(SharkType shark) const {
    const Handle<ZQEMissionDiscovery> explorations = QRVManager::Instance()->missionDiscovery;
    // The shark is converted to its base name first, because missions store that name; comparing
    // an evolved shark's own name would miss it.
    return explorations && explorations->isExploring(ZQEMissionDiscovery::explorerName(shark));
}

REGISTER_AS(MissionDiscoveryEnter, "MissionDiscoveryEnter") {
    FIELD(lockGO);
    MESSAGE(clicked);
}

Handle<MissionDiscoveryEnter> MissionDiscoveryEnter::createOn(const Handle<Transform>& parent,
                                                              const Handle<UIMenu>& menu) {
    if (!EnabledExplorations()) return nullptr;
    return doCreateOn<MissionDiscoveryEnter>(parent, menu, "prefabs/missionDiscoveryEnter");
}

void MissionDiscoveryEnter::Start() {
    // Used without a null test: createOn has already made sure that the mission component exists.
    const SharkType minimum = QRVManager::Instance()->missionDiscovery->minSharkType();
    const std::string name = SharkStats::OfRoot()->GetStats(minimum)->LocalisedShortName();
    // Inactive children are included because the label, button and badge may be switched off in
    // the template; a plain search could miss them.
    lockGO->GetComponentInChildren<Label>(Inactive::Include)
        ->SetText(Localization::instance()->Get("QRV_DISCMISSIONS_ICON_MSG01", name));
    button = GetComponentInChildren<Button>(Inactive::Include);
    buttonFX = button->GetComponent<UIColorFX>();
    tip = GetComponentInChildren<NotificationGlobe>(Inactive::Include)->GetGameObject();
    tip->SetActive(false);
}

void MissionDiscoveryEnter::Update() {
    // Unscaled time keeps the refresh running when game time is slowed or paused. The interval
    // spares the shark and mission scans on the frames between.
    const float now = Time::UnscaledNow();
    if (now - lastTickTime <= intervalTime) return;
    lastTickTime = now;
    updateState();
}

void MissionDiscoveryEnter::updateState() {
    const ZQEMissionDiscovery& explorations = *QRVManager::Instance()->missionDiscovery;
    const bool unlocked = explorations.isUnlocked();
    lockGO->SetActive(!unlocked);
    // The colours are touched only when the lock state changes. The effect component is optional,
    // and without it the button still becomes interactable or not.
    if (button->IsInteractable() != unlocked) {
        button->SetInteractable(unlocked);
        if (buttonFX) {
            buttonFX->SetSaturation(unlocked ? 0 : kLockedSaturation);
            buttonFX->SetBrightness(unlocked ? 0 : kLockedBrightness);
        }
    }
    // A locked entry shows no badge, even if a seat is free.
    tip->SetActive(unlocked && explorations.isTip());
}

void MissionDiscoveryEnter::clicked() {
    // The checks go from the general to the specific. Without a network a short notification
    // appears, even while the menu blocks touches; with a network but no server time yet, the
    // popup below explains the problem, since mission times could not be judged.
    if (!Tarvo::TarvoUtilities::InternetReachable())
        return ZQEAPI::showNotification(Localization::instance()->Get(TextKey::accountbanddesc3));
    if (isMenuTouchBlocked()) return;
    if (ServerTimeManager::Instance()->isReady) return MenuManager::Instance()->openMissionDiscovery();
    QRVPopupMessage::show("QRV_MSG_NONET_TITLE", "QRV_MSG_NONET_DES", QRVPopupMessage::ContentIconType::Insular,
                          QRVPopupMessage::TitleIconType::Warning, /*alwaysShowCloseButton=*/true);
}

}  // namespace QRV
