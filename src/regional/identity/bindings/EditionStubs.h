#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

// What is left, in this edition, of services that other editions have.

class TarvoAnalyticsFlurry {};
class TarvoAnalyticsGoogleAnalytics {};

namespace TarvoAnalyticsFacebook {
inline void Load(const Value& /*saved*/) {}
inline Value Save() { return Value::NewMap(); }
inline void LoadRemoteConfiguration(const Value& /*configuration*/) {}
}  // namespace TarvoAnalyticsFacebook

namespace BizLogic {
inline constexpr bool EnabledContactButton = true;
}

namespace GUIStrings {
inline constexpr const char* kBankPopup = "GUIPrefabs/Popup_Bank";
inline constexpr const char* kAppStoreConnectionPopup = "GUIPrefabs/Popup_AppStoreConnection";
inline constexpr const char* kPaymentChoicePopup = "GUIPrefabs/Popup_PaymentChoice";
inline constexpr const char* kTierPackPopup = "GUIPrefabs/Popup_TierPack";
inline constexpr const char* kRegionalTierPackPopup = "GUIPrefabs/Popup_TierPack_CN";
inline constexpr const char* kRechargePackagePopup = "GUIPrefabs/Popup_RechargePackage";
inline constexpr const char* kRechargeInfoPopup = "GUIPrefabs/Popup_RechargeInfo";
}  // namespace GUIStrings

/// The social account that a guest account is to become.
struct UpgradeUserData {
    std::string upgradeToSocialID;
    std::string upgradeToSocialPW;
};

/// What a sign-in tells about the player.
class MetaData : public Object {};

class GenericGamePlayerMetaData : public MetaData {
public:
    GenericGamePlayerMetaData(std::string image, std::string name)
        : profileImage(std::move(image)), alias(std::move(name)) {}

    std::string profileImage;
    std::string alias;
};

class DontDestroyOnLoadComponent : public Component {
    void Awake() override { KeepAcrossScenes(GetGameObject()); }

    REGISTERED(DontDestroyOnLoadComponent, Component);
};

class TranslateSliceSprite : public Component {
    REGISTERED(TranslateSliceSprite, Component);
};
