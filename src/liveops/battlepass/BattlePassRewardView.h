#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "liveops/battlepass/BattlePassEvent.h"

namespace engine {
class Button;
class Image;
class Label;
class TweenAnimation;
}  // namespace engine
class ShopItem;
class UIColorFX;

/// One tile of a reward track: what it gives, and whether it is locked, ready to collect or collected. The jam
/// event's screens use it too, for the tiles of a game event.
class BattlePassRewardView : public Component {
public:
    using Reward = BattlePassEvent::Reward;

    void Setup(const Ref<Reward>& reward, int index, bool usePointerDown, bool isDAZ);
    void Refresh();
    void Refresh(Reward::EState state);
    void EnableTweens(bool enable);
    void OnButton_Collect();
    void OnButton_Info();
    void GiveReward();
    void OnSetSelected(bool selected);

    const Ref<Reward>& GetReward() const { return m_reward; }
    bool Interactable() const { return m_interactable; }

    Handle<GameObject> m_rewardView;
    Handle<Image> m_rewardIcon;
    Handle<Label> m_rewarName;
    Handle<GameObject> m_tick, m_lock, m_stars, m_mask;
    Handle<Button> m_button;
    std::vector<Handle<TweenAnimation>> m_tweens;
    Color m_colorCollected = Color(0.55f, 0.6f, 0.7f, 1);
    Color m_colorNormal = Color::kWhite;
    Handle<Image> m_bgImage, m_pointerImage, m_pointerDown;
    Handle<UIColorFX> m_uIColorFX;
    Handle<Image> m_accessoriesLabel;

private:
    void LateUpdate() override;
    void SetTint(Color color);
    void ShowSparkle(bool show);
    void ShowNothingToWin();

    Ref<Reward> m_reward;
    int mIndex = 0;
    bool m_isMainReward = false;
    bool m_interactable = false;
    bool m_isSelected = false;
    Ref<ShopItem> m_shopItem;
    bool m_isDAZ = false;

    REGISTERED(BattlePassRewardView, Component);
};
