#pragma once

#include "engine/core/Enum.h"

/// The popups. Those from `SummerCelebration` on are the regional studio's, and carry a `StelwinUIPopup`.
ENUM(EPopupType, Options, Pause, DailyReward, ResultsScreen, MissionsView, MessagePopup, LanguageSelection, LegalText,
     AgeGate, AgeGate_Europe, AgeGate_Confirm, AgeGate_GDPR, ShowControlsOrCalibration, CloudSaveLogin,
     CloudSaveOrLocalSave, CloudSavePlatformSelection, LiveEventInfo, LiveEventLeaderboard, LiveEventReward, IAP,
     IAP_TopUp, IAP_InProgress, NewsInterstitial, NewsOffer, SharkInfo, SharkInfo_Screen, SharkDiscountInfo_Screen,
     GameInterstitial_RateUs, GameInterstitial_EnableCloudSave, GameInterstitial_SpecialSharkUnlocked, BuyItem,
     DiscoveryPack, AdsFreeOffer, GrowthWeekendInterstitial, Options_More_Settings, Options_Support,
     ReduvIvudirodChallengesInfo, ReduvIvudirodSeasonReward, ReduvIvudirodSeasonOver, ReduvIvudirodConfig, AdsTargeted,
     BattlePassRewards, GGJamRewards, DAZ_Info, IncomingReward, BuyBattlePass, BattlePassInfo, IAP_Store_Screen,
     IAP_Store_Window, Accessory_Set, GameRunRecovery, DailyReward_Screen, GGJamRewards_2023, GGJamRewards_Halloween,
     DAZ_2023_Tips, DAZ_Halloween_Tips, SharkEvolve, PowerUps, GGJamRewards_2024, DebugAskUserToLogin, ChurnReward,
     AFKExpeditions, AFKExpedition_Detail, InstantlyLevelUpShark, NewsPromotion, BuySharkUpgrades, SummerCelebration,
     DoubleEleven, FirstRecharge, AssistancePackage, DragonFishPackage, ComPopupTip, NewSharkTip, NewSharkChouJiang,
     NewSharkRandomGames, NationalDayCelebration, Midautumn, Pirate);

/// How a popup was closed.
ENUM(ECloseAction, PopupXButton, AcceptButton, CancelButton, QuitGameRun, LaterButton);

/// The pages of the store popup.
ENUM(EIAPTab, None = -1, Coins, Gems, Ads, AdsFree, Offers);

/// The buttons under a message.
ENUM(EMessageLayout, Message_Only, One_Button, Two_Buttons);
