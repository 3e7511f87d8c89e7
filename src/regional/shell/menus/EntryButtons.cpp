#include "engine/core/Register.h"
#include "regional/sharkhome/PubTaskTip.h"
#include "regional/sharkhome/SharkPubEnter.h"
#include "regional/sharkhome/SharkPubStop.h"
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
REGISTER_AS(QRV::PubTaskTip, "PubTaskTip") {}
REGISTER_AS(QRV::SharkPubEnter, "SharkPubEnter") {}
REGISTER_AS(QRV::SharkPubStop, "SharkPubStop") {}
