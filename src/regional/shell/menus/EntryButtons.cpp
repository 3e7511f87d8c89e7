/*
 * Registers three menu entry buttons with their fields and messages, and implements two of them:
 * cross promotion and shark evolution. The daily task button has its behaviour elsewhere and is
 * only registered here.
 */
#include "analytics/tracking/QRVTracking.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/shell/QRVGame.h"
#include "regional/shell/crosspromo/ZQECrossPromotion.h"
#include "regional/shell/menus/DailySharkMissionButton.h"
#include "regional/shell/menus/SharkEvoEnter.h"
#include "regional/shell/menus/ZQECrossPromotionButton.h"
#include "ui/framework/MenuManager.h"

REGISTER_AS(QRV::DailySharkMissionButton, "DailySharkMissionButton") {
    FIELD(enableGO);
    FIELD(netGO);
    FIELD(tipGO);
    MESSAGE(clicked);
    MESSAGE(clickedNetUnreachable);
}
REGISTER_AS(QRV::ZQECrossPromotionButton, "ZQECrossPromotionButton") {
    FIELD(enableGO);
    MESSAGE(clicked);
}
REGISTER_AS(QRV::SharkEvoEnter, "SharkEvoEnter") { MESSAGE(onClick); }

namespace QRV {

void ZQECrossPromotionButton::Start() {
    // Asks for the check, then hides the content; Update reveals it once the promotion reports
    // itself enabled.
    QRVGame::Instance()->cross->checkEnable();
    enableGO->SetActive(false);
}

void ZQECrossPromotionButton::Update() {
    // This works in one direction: once shown, the content is not hidden again here if the
    // promotion is disabled later.
    if (!enableGO->ActiveSelf() && QRVGame::Instance()->cross->isEnable()) enableGO->SetActive(true);
}

void ZQECrossPromotionButton::clicked() {
    if (isMenuTouchBlocked()) return;
    MenuManager::Instance()->openCrossPromotion();
    QRVTracking::Instance()->crossPromotionOpen();
}

void SharkEvoEnter::onClick() {
    if (isMenuTouchBlocked()) return;
    const SharkType shown = SharksCarouselManager::Instance()->ActiveShark;
    // The menu opens on the evolved form, while tracking reports the shark shown in the carousel.
    MenuManager::Instance()->openSharkEvo(SharkStats::OfRoot()->GetStats(shown)->evolvedSharkType());
    QRVTracking::Instance()->evolutionClick(EnumName(shown));
}

}  // namespace QRV
