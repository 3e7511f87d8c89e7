#pragma once

#include "engine/core/Color.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Graphic;
class Image;
class Label;
class Texture;
}  // namespace engine
namespace TarvoAnalytics {
enum class ESharkDiscountPopupPlacement : int;
}
class SharkDiscount;
class SharkRecord;
class UIColorFX;

/// Announces a discount on a shark over the whole screen, with the shark's picture, its health and size, and a banner
/// coloured by its kind. Accepting marks every discount of the event seen.
class Popup_SharkDiscountInfo_Screen : public UIPopup {
public:
    /// How the close button looks on a banner of another colour.
    struct CloseButtonColors {
        Color m_colorMultiply = Color::kWhite;
        Color m_colorAdd = Color::kClear;
        Color m_XSymbol = Color::kWhite;
        Color m_XOutline = Color::kBlack;

        REGISTERED_STRUCT(CloseButtonColors);
    };

    void Setup(bool discountForGems, const Ref<SharkDiscount>& sharkDiscount,
               TarvoAnalytics::ESharkDiscountPopupPlacement placement);
    void OnAcceptClicked();
    void OnButtonClose() override;
    void ApplyCloseButtonColors(const CloseButtonColors& colors);

    Handle<UIColorFX> m_bannerFX;
    Ref<Texture> m_normalTexture;
    Ref<Texture> m_specialTexture;
    Ref<Texture> m_evolvedTexture;
    Color m_colorSpecial = Color::kWhite;
    Color m_colorEvolved = Color::kWhite;
    Handle<Image> m_sharkImage;
    Handle<Label> m_sharkName;
    Handle<Label> m_sharkSpecialName;
    Handle<Label> m_sharkCategory;
    Handle<Label> m_healthText;
    Handle<Label> m_sizeText;
    Handle<Label> m_discountText;
    Handle<GameObject> m_evolvedStrikes;
    Handle<UIColorFX> m_closeButtonColorFX;
    Handle<Graphic> m_closeButtonX;         // the X
    Handle<Graphic> m_closeButtonXOutline;  // drawn round the X

private:
    void Awake() override;
    void ShowCategory();

    Ref<SharkRecord> m_stats;
    bool mDiscountForGems = false;
    Ref<SharkDiscount> mSharkDiscount;
    TarvoAnalytics::ESharkDiscountPopupPlacement mPlacement{};

    REGISTERED(Popup_SharkDiscountInfo_Screen, UIPopup);
};
