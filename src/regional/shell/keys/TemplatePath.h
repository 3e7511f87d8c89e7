/*
 * Collects resource paths as compile-time constants, plus one function that builds a path from a
 * name. The paths carry no file extension and are meant for the resource loader, so a path and its
 * asset must be renamed together. Not all regional templates are listed here: some menu buttons
 * pass their path directly to doCreateOn.
 */
#pragma once

#include <string>

/// The templates that the regional layer loads.
namespace QRV::TemplatePath {

inline constexpr const char* mainMenu = "prefabs/QRVMenu_Main";
inline constexpr const char* QRVPointAmountName = "prefabs/QRVPointAmount";
inline constexpr const char* support = "prefabs/Android/Info_Support";
inline constexpr const char* popupIAP = "prefabs/PopupIAP";
inline constexpr const char* tipReward = "prefabs/QRVTipReward";
inline constexpr const char* kidsRewardPopup = "prefabs/QRVKidsRewardPopup";
inline constexpr const char* popupMessage = "prefabs/QRVPopupMessage";
inline constexpr const char* popupMessageCountdown = "prefabs/QRVPopupMessageCountdown";
inline constexpr const char* popupKidTime = "prefabs/QRVPopupKidTime";
inline constexpr const char* updateName = "prefabs/Popup_UpdateName";
inline constexpr const char* antiAddictionSkinReward = "prefabs/QRVAntiAddictionSkinReward";
inline constexpr const char* pvpRecords = "prefabs/Popup_PVPBattleRecord";
inline constexpr const char* oneKeyFullButton = "prefabs/OneKeyFullButton";
// Constant names do not always follow the asset names, so search for the path when looking for the
// users of a prefab.
inline constexpr const char* oneKeyFullPopup = "prefabs/Popup_QRVSharkUpgrade";
inline constexpr const char* popupIAPPackShark = "prefabs/IAPPackShark";
inline constexpr const char* popupIAPPackCoinGem = "prefabs/IAPPackCoinGem";
inline constexpr const char* popupIAPPackBackItems = "prefabs/IAPPackBackItems";
inline constexpr const char* popupIAPShopItem = "prefabs/IAPPackShopItem";
inline constexpr const char* popupSharkBuyUnlockTip = "prefabs/SharkBuyUnlockTip";
inline constexpr const char* popupRandomPack = "prefabs/QRVPopupRandomPack";
inline constexpr const char* popupSharkCoinGem = "prefabs/IAPPackSharkCoinGem";
inline constexpr const char* popupPrivacyPolicy = "prefabs/Popup_Privacy";
inline constexpr const char* BtnProfileSettings = "prefabs/Android/BtnProfileSettings";
// The spelling is part of the path; correcting it here alone would break the lookup.
inline constexpr const char* popupRedeem = "prefabs/Popup_ExchargeCode";
inline constexpr const char* btnRestore = "prefabs/BtnRestore";
inline constexpr const char* btnWechatShare = "prefabs/WechatShareIcon";
inline constexpr const char* tipRewardRecharge = "prefabs/Popup_QRVGetRechargeReward";
inline constexpr const char* realName = "prefabs/PopupRealName";
inline constexpr const char* popupAgeHint = "prefabs/Popup_AgeHint";

// Unlike the constants, this path is not under "prefabs/": the name "summer" gives
// "liveEventTip/summer". The name is appended unchanged.
inline std::string liveEventTip(const std::string& name) { return "liveEventTip/" + name; }

}  // namespace QRV::TemplatePath
