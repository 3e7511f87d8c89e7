#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class NewsPromo;
class RemoteConfigManager;
class SharkDiscount;

/// A front-end icon that would announce a promotion or a shark discount with its time left. The configuration that
/// enables it is never read in this edition, so it hides itself.
class GiftBoxView : public Component {
public:
    CLASS_ENUM(EGiftType, None, IAPPromoOffer, SharkDiscount);

    static constexpr std::string_view DEBUG_TAG = "[GiftBox] ";
    static inline bool mABTestMetricSent = false;
    static inline bool mEnabled = false;
    static inline std::string mIconToBeUsed = "abTesting";
    static inline EGiftType mGiftType = EGiftType::None;

    static void LoadRemoteConfiguration(RemoteConfigManager& configuration);
    void OnButtonPressed();

    Handle<GameObject> mRoot;
    Handle<Image> mPresentSprite;
    Handle<Image> mPiggyBankSprite;
    Handle<Image> mSharkSprite;
    Handle<Label> mTitleLabel;
    Handle<Label> mTimerLabel;
    Ref<NewsPromo> mPromo;  // nothing sets it
    Ref<SharkDiscount> mSharkDiscount;

private:
    void Start() override;
    void Update() override;
    /// The percent shown on the box: the gem discount while the shark cannot be bought, else the coin discount while
    /// it cannot be played; empty when neither applies.
    std::string DiscountPercentText() const;
    /// The icon of the A/B test, by the group kept in the preferences; reported once a process.
    std::string IconOfTheTest() const;
    void ShowIcon(std::string_view icon);

    REGISTERED(GiftBoxView, Component);
};
