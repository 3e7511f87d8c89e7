#pragma once

#include "foundation/Prelude.h"
#include "regional/store/RechargeRewardInfo.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
enum class SharkType : int;

namespace QRV {

class IAPRechargeRewards_CN;
class Tween;

/// Covers everything to show what a recharge claim gave: the reward itself, and for a reward that the player owned
/// already, the coins or gems paid in its place. A tap closes it once the reward has grown into view.
class Popup_QRVGetRechargeReward : public Component {
public:
    static Handle<Popup_QRVGetRechargeReward> show(const RechargeRewardInfo* rewardInfo,
                                                   Ref<IAPRechargeRewards_CN> rechargeConfig, bool isConversion);
    void OnImageClosedClick();

    bool canClose() const { return m_canClosed; }

    Handle<GameObject> normalObj;
    Handle<GameObject> conversionObj;
    Handle<Image> conversionCoinImage;
    Handle<Image> conversionGemImage;
    Handle<Label> conversionTextName;

private:
    void Init(const RechargeRewardInfo* rewardInfo, bool isConversion);
    void ShowConversion();
    void ShowReward();
    void OnIconShown(bool isConversion);

    Handle<Tween> m_itemIcon;
    Handle<GameObject> m_item3D;
    Handle<Image> m_imageItem;
    Handle<Label> m_textName;
    Ref<IAPRechargeRewards_CN> m_rechargeConfig;
    std::optional<RechargeRewardInfo> m_rewardInfo;
    Handle<GameObject> m_perfab3dObject;
    float m_scaleDiff = 2;  // the popup's model against the row's
    SharkType m_sharkType{-1};
    bool m_canClosed = false;

    REGISTERED(Popup_QRVGetRechargeReward, Component);
};

}  // namespace QRV
