#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "liveops/battlepass/BattlePassEvent.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine
class BattlePassRewardView;
class DAZManager;
class UIColorFX;

/// The jam's bar in its runs: the garbage towards the total, a marker per segment with the seeds that it pays, the seed
/// counter, the good actions done, the tide's direction and a seed that flies between them. In the ocean variant the
/// fill shows the current reward segment and a tile the next reward.
class HUD_DAZ_FillBar : public Component {
public:
    static constexpr float kTokensPunchScale = 1.2f;
    static constexpr float kPunchSeconds = 0.5f;
    static constexpr float kBlinkSeconds = 0.5f;  // on, then off
    static constexpr int kTideBlinks = 4;
    static constexpr float kSeedFlightSeconds = 0.5f;
    static constexpr float kRewardHighlightSeconds = 2;
    static constexpr float kRecycleScale = 1.2f;
    static constexpr float kRecycleSeconds = 0.1f;
    static constexpr int kRecycleLoops = 8;
    static constexpr int kRecycleFlashes = 4;

    /// The bar of the current run; absent once it is destroyed.
    static inline Handle<HUD_DAZ_FillBar> Instance;

    void UpdateGarbage();
    void SetSeedGiven(int index);
    void PlaySeedParticle(int amount, int index);
    /// One seed flies from the counter to `to`; the callback runs on arrival.
    void PlantTree(Vector3 to, Action<> callback);
    void MoverParticle(int amount, Vector3 from, Vector3 to, Action<> callback);
    void TokensStartBlink(Color color, int blinkCount);
    void UpdateTokens();
    void UpdateGoodActionsDone();
    void UpdateReward();
    void StartBlinkRecycle();

    Handle<GameObject> m_goalPrefab;
    Handle<RectTransform> m_fill;
    Handle<GameObject> m_tokensAmountPanel;
    Handle<Label> m_tokensAmountLabel;
    Handle<GameObject> m_goodActionsPanel;
    Handle<Label> m_goodActionLabel;
    Handle<GameObject> m_tideUp, m_tideDown;
    Handle<Label> m_seedParticleLabel;
    Handle<GameObject> m_seedParticle;
    float m_maxWidth = 0;
    int m_tokensAmount = 0;  // the count at the last punch
    bool m_waterUp = false;
    std::vector<Handle<Transform>> m_goalTransfroms;
    Handle<Transform> m_recycleTransform;
    Handle<UIColorFX> m_recycleFX;
    Handle<BattlePassRewardView> m_rewardView;
    int m_blinks = 0;  // shared by the tide's and the seed counter's blinks
    Ref<BattlePassEvent::Reward> m_currentReward;
    bool m_loadReward = true;
    Ref<DAZManager> m_dazManager;
    int mRecycleBlinks = 0;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void KeepTheRunsTextsClear();
    void PlaceGoals();
    void OnSeedLanded(Action<> callback);
    Routine BlinkTide(Handle<GameObject> indicator, int blinkCount);
    Routine BlinkTokens(Color color, int blinkCount);
    Routine BlinkRecycle();
    Routine HideWhenAllCollected();
    Routine ShowNextReward();

    REGISTERED(HUD_DAZ_FillBar, Component);
};
