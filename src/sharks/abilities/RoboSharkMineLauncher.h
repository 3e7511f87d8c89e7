#pragma once

#include "run/abilities/AbilityControl.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine
class AnimControl;
class Eater;
class Emitter;
enum class SoundEffect : int;

/// The robo shark's special ability: it stores the mines that the shark swallows and fires them back as missiles
/// from its mouth, shows how many mines it holds on the lights along its back, and spins its propeller.
class RoboSharkMineLauncher : public Tarvo::AbilityControl {
public:
    static constexpr float kConsoleShotInterval = 0.33f;  // seconds between missiles while fire is held on a console

    bool IsAbilityActive() const override { return false; }
    void OnActivateAbility() override {}
    bool SetAbility(bool turnOn) override;
    /// A revived robo shark comes back with an empty store.
    void Clear() override;

    void SetFire(bool on);
    void StopFire() { m_isFiring = false; }
    bool isFiring() const { return m_isFiring; }
    /// The bubbles that the robo shark blows while it boosts.
    Handle<Emitter> GetBubbleEmitter();
    /// Turns the propeller by twice `magnitude` degrees.
    void RotatePropellor(float magnitude);
    void IncrementRoboMinesProjectilesStored();
    void DecrementRoboMineStored();

    int RoboMinesProjectilesStored() const { return m_roboMinesProjectilesStored; }
    bool RoboHasMines() const { return m_roboMinesProjectilesStored > 0; }

    Handle<GameObject> m_robosharkPropellor;
    std::vector<Handle<GameObject>> m_roboMinesIndicators;
    std::vector<Ref<Material>> m_roboMinesIndicatorsMaterials;  // empty slot, then loaded slot
    int m_roboMinesMaxCanEat = 3;
    int m_roboMinesProjectilesPerMineEaten = 10;
    int m_roboMinesProjectilesStored = 0;
    bool m_roboMinesProjectilesIncremented = false;  // a mine was added and its loading sound is due
    bool m_roboMinesProjectilesChanged = false;      // the indicators must be refreshed
    Handle<Eater> m_eater;
    Handle<GameObject> m_roboMissilePrefab;
    float m_roboMissileSpeed = 25;  // units per second
    float m_roboMissileDamage = 30;
    bool m_isFiring = false;
    bool m_lastIsFiring = false;
    bool m_hasJustFired = false;
    static float m_timeSinceLastMissileFired;  // seconds, shared by every launcher
    std::vector<Handle<Renderer>> m_modelRenderers;
    Handle<AnimControl> m_animControl;

private:
    void Start() override;
    void Update() override;

    void DetachPropellor();
    void CollectModelRenderers();
    void UpdateIndicators();
    void RefreshIndicators();
    void UpdateFire();
    void AttemptShot();
    void FireMissile(Vector3 direction);
    void PlaySound(SoundEffect sfx);

    REGISTERED(RoboSharkMineLauncher, AbilityControl);
};
