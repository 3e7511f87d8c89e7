#pragma once

#include "ui/framework/TapOverlay.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class UIPopup;

/// Presents one reward over everything else. Meanwhile the popup below cannot be closed.
class InterstitialRewards : public TapOverlay {
public:
    void Setup(std::string_view sku, int amount, Action<> callback);
    void OnTab_Screen() override;

    Handle<Image> m_rewardIcon;
    Handle<Label> m_amount;
    Handle<Image> m_currencyIcon;
    Action<> m_callback;

private:
    void Awake() override;
    void OnDestroy() override;

    static inline Handle<InterstitialRewards> s_latest;
    bool m_popupIgnoreBackButton = false;
    Handle<UIPopup> m_currentPopup;
    bool m_wasUICurrencyEnabled = false;

    REGISTERED(InterstitialRewards, TapOverlay);
};
