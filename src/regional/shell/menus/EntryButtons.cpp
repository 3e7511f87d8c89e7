#include "engine/core/Register.h"
#include "regional/shell/menus/DailySharkMissionButton.h"
#include "regional/shell/menus/DiscoveringTip.h"
#include "regional/shell/menus/MissionDiscoveryEnter.h"
#include "regional/shell/menus/SharkEvoEnter.h"
#include "regional/shell/menus/ZQECrossPromotionButton.h"

REGISTER_AS(QRV::DailySharkMissionButton, "DailySharkMissionButton") {}
REGISTER_AS(QRV::ZQECrossPromotionButton, "ZQECrossPromotionButton") {}
REGISTER_AS(QRV::DiscoveringTip, "DiscoveringTip") {}
REGISTER_AS(QRV::MissionDiscoveryEnter, "MissionDiscoveryEnter") {}
REGISTER_AS(QRV::SharkEvoEnter, "SharkEvoEnter") {}
