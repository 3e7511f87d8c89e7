#pragma once

#include "foundation/Prelude.h"

class AttachedParticleEmitter;

/// The biting side: the points of the mouth that a victim is dragged to, and the jaw shake that holds it there and
/// fades it out.
class Eater : public Component {
public:
    static constexpr float GlobalTimePerShake = 0.3f;  // seconds

    /// `_isPlayer` is also set for the player's companions, whose kills pay the player. `overRideOnBitten` lists the
    /// type ids that this eater may eat whatever the size of the player's shark.
    void Init(const Handle<Transform>& mouth, const Handle<Transform>& swallow, const Handle<Transform>& shake,
              bool emitsBlood, bool _isPlayer, const Handle<Transform>& _overridePoint = nullptr,
              std::vector<std::string> overRideOnBitten = {});
    bool CanEatThis(std::string_view theType) const;

    /// Never shortens a shake that is under way. 0 or less stops it.
    void SetShakeTime(float t);
    void StopShaking();
    void SetForcedShaking(bool forced) { m_isShaking = m_forcedShaking = forced; }
    void SetSwallowShaderActive(bool active) { m_swallowShaderActive = active; }

    const Handle<Transform>& mouthPoint() const { return m_mouthPoint; }
    const Handle<Transform>& shakePoint() const { return m_shakePoint; }
    const Handle<Transform>& swallowPoint() const { return m_swallowPoint; }
    const Handle<Transform>& overridePoint() const { return m_overridePoint; }
    float victimFadeAlpha() const { return m_victimFadeAlpha; }
    bool isPlayer() const { return m_isPlayer; }
    bool isBaby() const { return m_isBaby; }
    bool isShaking() const { return m_isShaking; }

    Handle<Transform> m_mouthPoint;
    Handle<Transform> m_shakePoint;
    Handle<Transform> m_swallowPoint;
    Handle<Transform> m_overridePoint;  // the mouth follows it, except during a swallow morph
    float m_victimFadeAlpha = 1;
    bool m_isPlayer = false;
    bool m_isBaby = false;
    bool m_isShaking = false;
    bool m_forcedShaking = false;
    bool m_swallowShaderActive = false;
    Vector3 m_baseMouthPoint = kZero3;
    float m_shakeTimeDone = 0;
    float m_shakeTimeRequired = 0;
    std::vector<std::string> m_overRideOnBitten;
    Handle<AttachedParticleEmitter> m_bloodEmitter;
    float LitresOfBloodToEmit = 0;

private:
    void Update() override;
    void LateUpdate() override;
    void UpdateBlood();
    void UpdateShaking();

    REGISTERED(Eater, Component);
};
