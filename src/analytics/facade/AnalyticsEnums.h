/*
 * Gives the reports closed sets of words for causes, places, actions and currencies. Report
 * functions such as ReportGiftedItem take these enums as typed arguments and turn the chosen
 * member into its own name with EnumName when they send. A member is therefore part of the data
 * that leaves the game: its spelling and letter case go out as written, and a renamed member
 * splits one series of reports into two. Mixed styles such as app_started and AppBootInterstitial
 * have to stay as they are.
 */
#pragma once

#include "engine/core/Enum.h"

/// The names of these members are the texts that the providers send.
namespace TarvoAnalytics {

// The battle pass report sends the name of BattlePassToken from here, but the coin and gem reports
// in EconomyReports.cpp write "Coins" and "Gems" as plain text, so a rename has to be made in both
// places.
ENUM(ECurrencyType, Coins, Gems, BattlePassToken);
ENUM(AnalyticsState, ANALYTICS_NOT_LOADED, ANALYTICS_ENABLED, ANALYTICS_SUSPENDED, ANALYTICS_DISABLED);
// AnalyticsSubjects.h declares this type ahead as an enum class over int; the two declarations
// must keep the same underlying type, or code that sees both will not compile.
ENUM(CURRENCY_SOURCES, IAP, Video, GameRun, DailyReward, GameSparks, Mission, OfferWall, SyncNew, IAPPromoOffer,
     IncomingReward, daz23_mode, magrove_mode, halloween_mode, daz24_mode, expeditions, WeChatphotoReward,
     WeibologinReward, ClaimWeeklyCard, ClaimMonthlyCard, RealNameReward, DailyShark, Redeem, PVP, Recharge, Reward,
     exploring, shark_trial);
// Unknown stands last, not at zero: a value that was merely zero-initialised reads as Hunger, so
// an unclear cause has to be set to Unknown explicitly.
ENUM(KILLED_BY, Hunger, LionFish, SailFish, Shark, Crab, Angler, Gulper, MineSmall, MineLarge, Hazard, Jelly, Beach,
     Diver, Torpedo, GiantEnemyCrab, TimerRanOut, Inuit, Iceshark, MegaShark, AlienShark, Snowman, Santa, Stingray,
     Quit, Unknown);
ENUM(FUNNEL_STEPS, FirstBoot, MainMenuOpen, LoadingGame, ControlSelect, StartGame, GameOver, ResultsScreenClosed,
     UpgradeScreenOpen, SecondGame);
ENUM(Boss, None, BadSanta, BigDaddy, Megalodon, GiantCrab, Helicopter, BabySeal, Leo, Zombie, Devada, Sharkjira,
     Abysshark, Kraken, Luminite, Vevarara);
ENUM(FreeItemSource, UpsightMarketing, GameSparks, RemoteConfig, DailyRewardManager, CrossPromotion, Other, Donation,
     DiscoveryPackIAP);
ENUM(ATTRIBUTES, Boost, Bite, Speed);
ENUM(EUpsellAction, None, PopupShown, PurchaseStart, PurchaseCompleted);
ENUM(EOfferOrigin, AppBootInterstitial, EndGameInterstitial, IAPShopInterstitial, MainMenuIcon, IAPShopIcon);
ENUM(EOfferAction, View, Click, Purchased, Closed, Error, Scroll, Click_InfoPopUp);
ENUM(ViewedItemPopupAction, Open, Purchased, Closed, ClickForMoreCurrency);
ENUM(EIAPOrigin, IAP_ShopPopup, IAP_TopUpPopup, PromoOfferPopup, ShopItemsPanel, EndGameInterstitial, BuyBattlePass,
     DEBUG, QRV);
ENUM(EIAPTaskOrigin, app_started, open_store, open_topUp, make_purchase);
// Members without a number take the one before plus one: TopUpPopup_viewed is 21,
// TopUpPopup_purchased 31, StorePopup_viewed 32 and StorePopup_purchased 41. A member put in the
// middle shifts those after it, up to the next fixed number.
ENUM(ETopUpAction, ConfirmPopup_viewed = 10, ConfirmPopup_closed = 20, TopUpPopup_viewed, TopUpPopup_closed = 30,
     TopUpPopup_purchased, StorePopup_viewed, StorePopup_closed = 40, StorePopup_purchased);
ENUM(ETopUpOrigin, BuyShark, BuyUpgradeBite, BuyUpgradeSpeed, BuyUpgradeBoost, BuyItem, BuySaveMe, BuyCoins,
     BuyBattlePass, BuyPowerUp);
ENUM(EIAPStoreOrigin, MenuButton, TopUpButton, StoreTabButton, SaveMeButton, OffersButton);
ENUM(EIAPStoreAction, Available, View, Click, PurchaseFailed, PurchaseSuccess);
ENUM(EIAPStoreKey, Gems, Coins, VideoAds_Reward, AdsFreeOffer_Purchase, AdsFreeOffer_Claim, Offers);
ENUM(EIAPPackAction, Clicked, Purchased);
ENUM(NewPopupAction, Shown, Clicked, Closed);
ENUM(EGamePromoAction, LaunchedByTargetApp, ShopItemViewed, PopUpViewed, ClickedThrough, LocalRewardReceived);
ENUM(ESharkDiscountPopupAction, Closed, Click);
ENUM(ESharkDiscountPopupPlacement, None, AppBootInterstitial, EndGameInterstitial, GifBox, MainMenuIcon, DEBUG);
ENUM(ESharkDiscountRedirection, SharkDiscountPopup, ShopButton, AllSharksSelectionBar);
ENUM(ELiveOpsEventType, LiveEvent, SharkDiscount, NewsInterstitial, NewsPromotion);
ENUM(EMultiplyEarnedCoinsResult, NoCoinsCollected, NoVideoAdsSupported, NoInternetReady, NoVideoAdToShow,
     RewardWithoutAdSupport, VideoAdIgnored, VideoAdFailedToPlay, VideoAdShown, UserOwnsAdsFree);
// The two members take different ways through ReportAgeGatePopupAction: answered sends the age and
// the choices, shown sends the source and is held back once its flag is set.
ENUM(EAgeGateAction, shown, answered);
ENUM(EAgeGateSource, Homepage, Settings_Page);
ENUM(EConsentFlowCompleted, ConfirmAll, ConfirmNecessary, ConfirmSelected);
ENUM(EConsentUMPSource, FirstLoadingBar, IngameToMenu, PlayVideoAdButton, OpenPrivacyPolicyButton);
ENUM(EATTPopupSource, shown, result);
ENUM(ELocalNotifPermissionZone, App_Boot, Menu_Options, Outside_App, Interstitial);
ENUM(ECloudSavePopupName, Sign_in_PopUp, Sign_out_PopUp, Re_Sign_in_PopUp, Switching_Account_PopUp);
ENUM(ECloudSavePopupAction, Close_Popup, Sign_in_Apple, Sign_in_Google, Sign_in_Facebook, Sign_out_Apple,
     Sign_out_Google, Sign_out_Facebook, Cancel_SignOut, Load_Different_Prog, Continue_Current_Prog, Re_Sign_in);
ENUM(EMiscInfoKey, InstallerPackageName, CloudSaveIsFromOtherVersion, CloudStateResultAtBoot, CloudSyncResultAtBoot,
     CloudStateResultAtActivation, OvrixProfileIdHistory, AndroidGO_Cloning_Result);
ENUM(ELoadingTimesAction, SessionStart, GameStart, GameEnd);
ENUM(ESaveMeUsing, VideoAd, Gems, AdsFreePack, ExtraLifeItem);
// Kept as a value in the list of battles and turned into its name only when the list is flushed.
ENUM(EInvadersBattleResult, PlayerLose, PlayerWins);
ENUM(EInvadersPopupName, SeasonStarts, SeasonRewardsInfo, ChallengesInfo, SeasonOver);
ENUM(EInvadersPopupAction, Shown, Closed);
ENUM(EBattlePassPopupSource, mainMenu, endRun);
ENUM(EUIButton, discount_minisharkicon, discount_carouselbutton, carousel_arrow, carousel_drag, dailyreward_icon,
     missions_icon, camera_icon, cloudsave_icon, upgrade_icon, liveevents_icon, settings_icon, equip_icon, play_icon,
     infopopup_shark, infopopup_dailyreward, infopopup_offers, itemsshop_arrow, itemsshop_close, itemsshop_unequipall,
     invaders_killrecord, confirm_purchases, Evolve_Shark, Evolve_Carousel, BattlePass_button, mangrove_Button,
     mangrove_SignIn, mangrove_Info, mangrove_Play, daz24_Button, daz24_SignIn, daz24_Info, daz24_Play, daz24_Trivia,
     halloween_Button, halloween_SignIn, halloween_Info, halloween_Play, halloween_Trivia, expeditions_icon,
     expeditions_info);

}  // namespace TarvoAnalytics
