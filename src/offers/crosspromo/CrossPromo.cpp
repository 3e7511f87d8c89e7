#include "analytics/facade/TarvoAnalytics.h"
#include "offers/crosspromo/GameCrossPromoManager.h"

void CrossPromo::FollowFromShop() {
    const bool installed = IsTargetGameInstalled();
    TarvoAnalytics::ReportGameCrossPromoAction(name, TarvoAnalytics::EGamePromoAction::ClickedThrough, {},
                                               installed ? "Awarded" : "Shop", installed ? "False" : "True");
    LaunchOrInstallTargetGame();
}
