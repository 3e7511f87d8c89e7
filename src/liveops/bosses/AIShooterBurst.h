#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}
class AnimControl;
class BabyShark;
class Edible;

/// A burst gun under a baby shark. After a long rest it picks up to so many targets at once, the most dangerous or
/// the nearest first, and fires a shot at each in one animation; when it found fewer targets than it has shots, the
/// spare ones fan out over a quarter circle beside the first.
class AIShooterBurst : public Component {
public:
    CLASS_ENUM(ShotBy, Distance, EnemyDangerPriority);
    CLASS_ENUM(State, CoolDown, FindingTarget, Shooting);

    /// A text that a kill by the burst may show, with its weight among the others.
    struct TextToShowOnCollide {
        std::string text;  // a localization key
        int percentage = 0;

        REGISTERED_STRUCT(TextToShowOnCollide);
    };

    /// Only the first kill of each burst shows a text.
    void ShowScreenText(Vector3 position);
    State state() const { return m_state; }
    const std::vector<Handle<GameObject>>& Targets() const { return m_targets; }
    const std::vector<Vector3>& TargetsPos() const { return m_targetsPos; }
    int TargetsCount() const { return m_targetsCount; }
    float FindingRadius() const { return m_findingRadius; }

    ShotBy m_shotBy = ShotBy::EnemyDangerPriority;
    int m_numShoots = 3;
    float m_burstCoolDownTime = 10;  // seconds
    float m_findingRadius = 50;      // multiplied by the gun's own x scale when first enabled
    Handle<GameObject> m_projectilePrefab;
    Handle<Transform> m_projectileSpawnPoint;
    float m_projectileSpeed = 20;
    bool m_projectileSpawnByPlayer = true;
    float m_projectileDamage = 0;
    float m_animTimeToShoot = 0.18f;   // seconds from the animation's start to the shot
    float m_animTimeToFinish = 1.14f;  // from the start to the end; from the shot to the end once enabled
    float m_scale = 0;                 // of the shots; 0 for the gun's own x scale
    std::vector<TextToShowOnCollide> m_textToShowOnCollide;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FindTargets();
    void FindBestTarget();
    void FillByDanger(const std::vector<Handle<Collider>>& found);
    void FillByDistance(const std::vector<Handle<Collider>>& found);
    bool IsInASlot(const Handle<GameObject>& object) const;
    void SetupShootsWithoutTarget();
    void StartBurst();
    Routine Burst();
    void OnShoot();
    void OnFinishAnimation();
    float ShotScale() const;

    float m_currentTime = 0;
    std::vector<Handle<GameObject>> m_targets;
    std::vector<Vector3> m_targetsPos;
    int m_targetsCount = 0;
    State m_state = State::CoolDown;
    bool m_isShooting = false;
    bool m_allowShowText = false;
    bool m_prepared = false;
    Handle<BabyShark> m_baby;
    Handle<AnimControl> m_animControl;
    Handle<RigidBody> m_rigidBody;

    REGISTERED(AIShooterBurst, Component);
};
