#pragma once

#include "foundation/Prelude.h"
#include "regional/store/RechargeRewardInfo.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
class SharkRecord;
enum class SharkType : int;

namespace QRV {

class IAPRechargeRewards_CN;

/// One reward row of the recharge menu: what it gives, shown as a model, an icon or the row's own picture, and whether
/// it can be claimed, waits for a larger total or has been claimed in this event. A claim pays the reward, or its
/// conversion when the player owns it already, and shows the claim popup.
class QRVRechargePackageItem : public Component {
public:
    static constexpr const char* unlockSharkSource = "Recharge";

    /// Without a row, the view hides itself.
    void Init(const RechargeRewardInfo* rewardInfo, Ref<IAPRechargeRewards_CN> rechargeConfig,
              int currentRechargeCount);
    void Set3DProjectActive(bool active);
    /// Whether a model is there and shown.
    bool Is3DProjectActive() const;
    void OnInfoButtonClick();
    void OnRecvButtonClick();
    /// Unlocks the row's shark, or pays the conversion when it is playable; a claimed row only gives the record.
    Ref<SharkRecord> claimShark();

    const std::optional<RechargeRewardInfo>& rewardInfo() const { return m_rewardInfo; }

    Handle<Label> m_textName;
    Handle<Button> m_btnInfo;
    Handle<Image> m_imageItem;
    Handle<GameObject> m_item3D;
    Handle<Label> m_itemInfo;
    Handle<GameObject> m_itemImage;
    Handle<GameObject> m_canRecv;
    Handle<GameObject> m_notRecv;
    Handle<Label> m_notRecvText;
    Handle<GameObject> m_hasRecv;

private:
    void Start() override {}
    void Update() override {}

    void BuildVisuals();
    void BuildShark();
    void BuildPet();
    void BuildItem();
    void ShowCurrencyIcon();
    void WriteItemTexts();
    void WriteProgress();
    Routine Claim();
    void ClaimItem();
    void FinishClaim(bool conversion);
    SharkType Shark() const;

    Ref<IAPRechargeRewards_CN> m_rechargeConfig;
    std::optional<RechargeRewardInfo> m_rewardInfo;
    int m_currentRechargeCount = 0;
    Handle<GameObject> m_perfab3dObject;
    bool m_hasInit = false;
    bool m_claiming = false;  // from the tap to the end of the claim: a second tap pays nothing

    REGISTERED(QRVRechargePackageItem, Component);
};

/// Pays a reward's coins or gems; any other key pays nothing.
void PayRechargeCurrency(std::string_view key, int amount);

}  // namespace QRV
