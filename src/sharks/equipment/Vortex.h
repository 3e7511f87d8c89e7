#pragma once

#include "app/sound/SoundEffect.h"
#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
class RigidBody;
}  // namespace engine
namespace Tarvo {
class RendererMaterialAccessor;
}

/// A spinning funnel of rings in front of the shark's mouth that sucks prey in. Worn, it charges up, flashes its collar
/// lights when ready, is let loose by a fresh press of the boost, sucks for a while and charges again; a shark's own
/// code may switch it at once instead. It moves nothing itself: it stuns the creatures in its cone, whose own AI then
/// asks it every frame for their point on a spiral that ends at its suck point.
class Vortex : public Component {
public:
    CLASS_ENUM(State, none, off, fadingIn, on, fadingOut);

    static constexpr float m_suctionFOV = 80;  // degrees, the whole cone
    static constexpr int m_numLightSections = 5;
    static constexpr float m_baseRingHeight = 3.4f;
    static constexpr int m_numBubbles = 10;
    static constexpr int kGarbageLayerMask = 268435456;

    bool suctionEnabled() const { return m_state == State::fadingIn || m_state == State::on; }
    bool suctionFullyEnabled() const { return m_state == State::on; }
    float fadeAlpha() const { return m_fadeAlpha; }
    State state() const { return m_state; }
    bool ready() const { return m_ready; }
    bool activated() const { return m_activated; }
    float chargeLevel() const { return m_chargeLevel; }
    int lightLevel() const { return m_lightLevel; }

    virtual void RequestEnable();
    virtual void RequestDisable();
    virtual void OnPlayerDead();
    void OnPlayerCameBackToLife() { m_dead = false; }

    /// In the effect's local space.
    Vector3 GetSplinePoint(float t) const;
    /// A world point on a circle 10 units out along the suck point's x axis, spiralling in to the suck point itself
    /// as `time` reaches `timeScale`.
    Vector3 GetSuctionPos(float time, float randomizer, float radiusScale, float timeScale) const;
    void MoveObjectToSuctionPos(const Handle<RigidBody>& body, float moveSpeed, float time, float randomizer,
                                float radiusScale, float timeScale) const;

    Handle<GameObject> m_effectPrefab;
    Handle<GameObject> m_bubblePrefab;
    float m_spinRateMain = 500;      // degrees a second
    float m_spinRateRings = 123.4f;  // of the first ring; each further one spins 1.13 times faster
    std::string m_mainBitName = "MainBit";
    std::vector<std::string> m_ringNames;
    float m_chargeUpTime = 10;  // seconds
    float m_activeTime = 5;     // seconds
    float m_flashRate = 6;      // a second
    float m_outerRingExtraScale = 1.3f;
    int m_numLights = 8;
    float m_ringHeightScaler = 0.29411763f;
    bool m_activatedByShark = false;
    Handle<Transform> m_vortexParent;
    int m_layerToCheck = 295424;
    bool m_isVoidMouth = false;
    bool m_controlPressed = false;
    Handle<Transform> m_suckPoint;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void AttachEffect(const Handle<GameObject>& effect);
    void FindEffectPoints();
    void UpdateSuction();
    void FollowPlayerRotation();
    void ShowRenderers(bool show);

    Handle<Transform> m_transform;
    Handle<Transform> m_effectRootTrans;
    Handle<Transform> m_transSizePoint;
    Vector3 m_splinePoint0{};
    Vector3 m_splinePoint1{};
    Vector3 m_splinePoint2{};
    State m_state = State::none;
    float m_fadeAlpha = 0;
    bool m_renderersEnabled = false;
    bool m_shopDemo = false;
    float m_suctionMinDot = 0.76604444f;
    bool m_ready = false;
    bool m_activated = false;
    bool m_dead = false;

private:
    void UpdateControl();
    void UpdateChargeLevel();
    void UpdateVisualEffect();
    void SetLightLevel(int level);
    void SetLightSection(int section, bool on);
    void ApplyAlpha(float alpha);
    void PlayOn(SoundEffect sfx, const Handle<AudioSource>& source);
    void StopOn(const Handle<AudioSource>& source);

    Handle<Transform> m_transMainBit;
    std::vector<Handle<Transform>> m_transRings;
    int m_numRings = 0;
    std::vector<Ref<Tarvo::RendererMaterialAccessor>> m_renderers;
    float m_mainRot = 0;
    std::vector<float> m_ringRot;
    std::vector<float> m_ringPosPhase;
    std::vector<Vector3> m_ringOffset;
    int m_lightLevel = -1;
    float m_chargeLevel = 0;
    float m_activeTimer = 0;
    float m_chargeUpRate = 0.1f;
    float m_flashTimer = 0;
    bool m_pressReady = false;
    Handle<AudioSource> m_audioReady;
    Handle<AudioSource> m_audioActivated;
    std::vector<Handle<GameObject>> m_lightObjects;

    REGISTERED(Vortex, Component);
};

/// One of the small bubbles that stream along the funnel of the player's vortex; hidden above the water.
class VortexBubble : public Component {
public:
    static constexpr float m_rotRateMin = 0.6f;
    static constexpr float m_rotRateMax = 2;
    static constexpr float m_moveRateMin = 0.8f;
    static constexpr float m_moveRateMax = 1.6f;
    static constexpr float m_radiusScale = 1.4f;
    static constexpr float m_fixedAlphaScale = 0.5f;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void NewRates();

    Handle<Transform> m_transform;
    Ref<Tarvo::RendererMaterialAccessor> m_renderer;
    Handle<Vortex> m_vortex;
    float m_rotPhase = 0;
    float m_movePhase = 0;
    float m_rotRate = 1;
    float m_moveRate = 1;

    REGISTERED(VortexBubble, Component);
};
