#pragma once

#include "sharks/SharkType.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class ButtonAddOns;
class SharkDiscount;
class SharkDiscountView;
class SharkRecord;

/// Shows one shark, and in buying mode sells it. It closes with the accept action after a purchase.
class Popup_SharkInfo : public UIPopup {
public:
    /// Where a shark's facts go. The prey and the power may be left out.
    struct InfoPanel {
        Handle<Label> m_sharkName;
        Handle<Label> m_description;
        Handle<Image> m_sharkImage;
        Handle<Image> m_eat0;
        Handle<Image> m_eat1;
        Handle<GameObject> m_noEatsText;
        Handle<Label> m_depthValue;
        Handle<Label> m_sizeValue;
        Handle<Label> m_healthValue;
        Handle<Label> m_specialSharkPowerLabel;

        REGISTERED_STRUCT(InfoPanel);
    };

    /// `discount` may be empty. `useGems` only decides which button has the focus.
    void SetShark(SharkType sharkType, Ref<SharkDiscount> discount, bool isBuying, bool useGems = false,
                  bool fromOffers = false);

    void OnButton_BuyWithCoins() { BuyShark(/*useGems=*/false); }
    void OnButton_BuyWithGems() { BuyShark(/*useGems=*/true); }
    void OnButton_BuyWithAds();
    void OnCheckBox_Clicked();

    /// Says what to grow first, given the sharks that come before a locked one in the ladder.
    static std::string LockedNotice(std::span<const SharkType> sharksBefore);

private:
    void ShowEvolutionMarks();
    void SetupPanel(const InfoPanel& panel);
    void SetupPanelTarvo(const InfoPanel& panel, const std::string& distanceUnit);
    void ShowPrey(const InfoPanel& panel);
    void ShowOffer();
    void Shorten(const Handle<GameObject>& panel, const Handle<GameObject>& buttons);

    void BuyShark(bool useGems);
    Task<> BuyWithAdsAsync();
    void OnSharkBought(bool bought);

    SharkType m_sharkType = SharkType::reef;
    Ref<SharkRecord> m_sharkTypeStats;
    Handle<GameObject> m_evolvedIcon;
    Handle<GameObject> m_normalIcon;
    Handle<GameObject> m_evolveGlow;
    Handle<GameObject> m_textAndMore;
    InfoPanel m_infoPanel;
    InfoPanel m_infoPanelSpecial;
    Handle<GameObject> m_panelBasicSharks;
    Handle<GameObject> m_panelSpecialSharks;
    Handle<Image> m_cornerIcon;
    Handle<GameObject> m_okButton;
    Handle<GameObject> m_buyArea;
    Handle<ButtonAddOns> m_coinsButton;
    Handle<ButtonAddOns> m_gemsButton;
    Handle<Button> m_adsButton;
    Handle<Label> m_coinsLabel;
    Handle<Label> m_gemsLabel;
    Handle<SharkDiscountView> m_discountViewCoins;
    Handle<SharkDiscountView> m_discountViewGems;
    Handle<GameObject> m_dontAskAgainBox;
    Handle<GameObject> m_checkBoxTick;
    Ref<SharkDiscount> m_sharkDiscount;
    bool m_isBuying = false;
    bool m_useGems = false;
    bool m_isEvolution = false;

    REGISTERED(Popup_SharkInfo, UIPopup);
};
