#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace TarvoAnalytics {
enum class ESharkDiscountPopupPlacement : int;
}
class SharkDiscount;

/// The older, windowed announcement of a shark discount. Nothing opens it in this edition.
class Popup_SharkDiscountInfo : public UIPopup {
public:
    void Setup(bool discountForGems, const Ref<SharkDiscount>& sharkDiscount,
               TarvoAnalytics::ESharkDiscountPopupPlacement placement);
    void OnAcceptClicked();
    void OnButtonClose() override;

    Handle<Image> m_sharkImage;
    Handle<Label> m_sharkNameLabel;
    Handle<Label> m_messageLabel;
    Handle<Label> m_discountLabel;
    Handle<GameObject> m_evolveGlow;
    Handle<GameObject> m_evolvedRays;
    Handle<GameObject> m_evovleDiscountBg;
    Handle<GameObject> m_normalRays;
    Handle<GameObject> m_normalDiscountBg;

private:
    bool mDiscountForGems = true;
    Ref<SharkDiscount> mSharkDiscount;
    TarvoAnalytics::ESharkDiscountPopupPlacement mPlacement{};

    REGISTERED(Popup_SharkDiscountInfo, UIPopup);
};

/// The badge of the achievements button, in the look of the platform's games service.
class AchievementButtonView : public Component {
public:
    Handle<GameObject> m_GoogleIconImage;
    Handle<GameObject> m_AppleIconImage;
    Handle<GameObject> m_AmazonIconImage;

private:
    void Awake() override;

    REGISTERED(AchievementButtonView, Component);
};
