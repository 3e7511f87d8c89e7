#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Transform;
}
namespace TarvoAnalytics {
enum class EIAPStoreOrigin : int;
}
class IAPAdsButtonView;
class IAPShopLayout;
class UIIAPInfoView;

/// The store in tabs over the whole screen: offers, gem packs, coin packs and videos with the ads-free pack, the packs
/// in a grid. Built for a store-layout test; the popup manager opens the classic store instead.
class Popup_IAP_Store_Screen : public UIPopup {
public:
    void Setup(EIAPTab tab, TarvoAnalytics::EIAPStoreOrigin origin);
    void OnButton_IAPClicked(const Handle<UIIAPInfoView>& card);
    /// `button` carries the pressed video button.
    void OnButton_WatchVideoCoinsClicked(const Handle<GameObject>& button);
    void OnButton_WatchVideoGemsClicked(const Handle<GameObject>& button);
    void OnCloseShop();

    /// Run once, in place of the coin flight, after a pack purchase.
    Action<> OnGemsPurchased;
    Handle<IAPShopLayout> mCurrentLayout;

private:
    void WatchVideo(const Handle<IAPAdsButtonView>& button, bool gems);

    REGISTERED(Popup_IAP_Store_Screen, UIPopup);
};

/// A small store window with one row of coin or gem packs, for an opening that asks for one tab only.
class Popup_IAP_Store_Window : public UIPopup {
public:
    void Setup(EIAPTab tab, TarvoAnalytics::EIAPStoreOrigin origin);
    void OnButton_IAPClicked(const Handle<UIIAPInfoView>& card);

    Handle<UIIAPInfoView> m_cardTemplate;
    Handle<Transform> m_iapContainer;
    Handle<GameObject> mFirstIAPButton;
    /// Kept beside the tabbed screen's; the window never runs it.
    Action<> OnGemsPurchased;

    REGISTERED(Popup_IAP_Store_Window, UIPopup);
};
