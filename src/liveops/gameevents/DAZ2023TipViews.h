#pragma once

#include "foundation/Prelude.h"
#include "liveops/gameevents/GameEventsManager2023.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class ButtonAddOns;
class Popup_DAZ_2023_Tips;
class UIColorFX;

/// A category's tab in the tips popup, in the category's colour, with a badge of the tips waiting to be claimed.
class DAZ2023TipCategoryView : public Component {
public:
    void Setup(Handle<Popup_DAZ_2023_Tips> popup, int categoryIndex, int firstTokenIndex, bool isSelected);
    void SetTokensToClaimGlobe(int tokensToClaim);
    void OnButton_Category();
    void SetSelected(bool selected);

    Handle<GameObject> m_base;  // shown on the selected tab
    Handle<GameObject> m_notificationGlobe;
    Handle<Label> m_notificationText;
    Handle<Image> m_tokenColorImage;
    Handle<UIColorFX> m_tokenColorFX;

private:
    Handle<Popup_DAZ_2023_Tips> mPopup;
    int mCategoryIndex = 0;
    int mFirstTokenIndex = 0;

    REGISTERED(DAZ2023TipCategoryView, Component);
};

/// One tip of the list: its title, its text once claimed, its reward and the claim.
class DAZ2023TipTokensView : public Component {
public:
    using TipToken = GameEventsManager2023::TipToken;

    void Setup(Handle<Popup_DAZ_2023_Tips> popup, Ref<TipToken> token);
    void UpdateState();
    void OnButton_Claim();

private:
    void Start() override;
    void Claim();
    void RefuseLocked();

    Handle<Label> m_tittle, m_text;
    Handle<Image> m_rewardImage;
    Handle<Label> m_rewardText;
    Handle<GameObject> m_stateClaimButton, m_stateClaimed;
    Handle<ButtonAddOns> m_claimButton;
    Handle<Image> m_tokenColorImage;
    Handle<UIColorFX> m_tokenColorFX;
    Ref<Sprite> m_gemsPicture, m_coinsPicture;
    Handle<Popup_DAZ_2023_Tips> mPopup;
    Ref<TipToken> mToken;

    REGISTERED(DAZ2023TipTokensView, Component);
};
