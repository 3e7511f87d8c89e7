#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class SphereCollider;
}  // namespace engine
class DAZGoodActionData;
class DAZManager;

/// The circle that counts down the seconds a shark must stay at a good-action spot.
class DAZ_HUD_CountDown : public Component {
public:
    void Setup(int firstSecond);
    void UpdateCounter(float secondsLeft, float fill);
    void WorldToLocalPoint(Vector3 world);

    Handle<Label> m_countDownLabel;
    Handle<Image> m_fillCircle;
    Handle<GameObject> m_tick;
    Vector2 m_uiOffset{};
    Handle<RectTransform> m_canvasRect;
    Handle<RectTransform> m_rectTransofrm;
    int m_roundValue = 0;  // the next whole second to show

    REGISTERED(DAZ_HUD_CountDown, Component);
};

/// A spot of a jam run where a shark holding a seed plants a tree by staying inside until the countdown ends. A spot
/// planted in an earlier run shows its tree at the stage that the runs since give.
class DAZGoodActionSpawner : public Component {
public:
    void OnTriggerEnter(Handle<Collider> other) override;
    void OnTriggerExit(Handle<Collider> other) override;

    std::vector<Handle<GameObject>> m_stagePrefabs;  // 0 the empty spot, 1 the young tree, then later stages
    Handle<Collider> m_collider;
    Handle<SphereCollider> m_sphereColl;
    Handle<DAZ_HUD_CountDown> m_countDownPrefab;

    Ref<DAZGoodActionData> m_data;
    float mSecondsToWait = 5;
    float mSecondsToDoGoodAction = 0;
    Handle<DAZ_HUD_CountDown> m_counter;
    Handle<GameObject> m_currentInstance;
    Ref<DAZManager> m_ggjmanager;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Places the stage's look at the child of the same index.
    void PlaceStage(int stage);
    void Plant();
    void EndCountDown();

    REGISTERED(DAZGoodActionSpawner, Component);
};
