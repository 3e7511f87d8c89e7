#pragma once

#include "engine/core/Enum.h"

/// The full-screen menus.
ENUM(EMenuType, None, LoadingSpinner, FirstRun, Main, Photo, Menu_RechargePackage, Menu_PVP, PVPEquip,
     Menu_PVPPointShop, Menu_PVPProcess, Menu_PVPResult, QRVMenu_MonthlyCard, MenuDailyShark, QRVMenuDino,
     MenuMissionDiscovery, MenuSelectExplorer, MenuCrossPromotion, MenuSharkEvo, ReduvIvudirod, MenuSharkHome);
