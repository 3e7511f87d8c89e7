#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animator;
}
namespace Tarvo {
class Player;
}

/// A Santa figure that laughs now and then and, every few seconds, throws a present at the nearest creature in front
/// of it that it can see. Its clips call `Shot`, `EndShot` and `EndLaugh`.
class SantaController : public Component {
public:
    CLASS_ENUM(EState, idle, shooting);

    static constexpr const char* ANIM_STR_IDLE = "idle";
    static constexpr const char* ANIM_STR_SHOT = "shot";
    static constexpr const char* ANIM_STR_LAUGH = "laugh";
    static constexpr float kShotDamage = 1000;
    static constexpr float kShortestLaughWait = 3;  // seconds
    static constexpr float kLongestLaughWait = 10;

    void Shot();
    void EndShot();
    void EndLaugh();

    EState state() const { return m_state; }
    bool isLaughing() const { return m_isLaughing; }
    const Handle<Transform>& target() const { return m_target; }

    Handle<Animator> m_animator;
    Handle<Transform> m_bulletSpwaner;
    Handle<GameObject> m_projectilePrefab;
    float m_shotCoolDown = 5;  // seconds
    float m_targetDistance = 10;
    float m_shotRaidus = 4;
    float m_laughTime = 5;  // seconds until the next laugh

private:
    void Start() override;
    void Update() override;
    void FindTarget();

    int ANIM_ID_IDLE = 0;
    int ANIM_ID_SHOT = 0;
    int ANIM_ID_LAUGH = 0;
    EState m_state = EState::idle;
    float m_timer = 0;
    bool m_isLaughing = false;
    Handle<Transform> m_target;
    Handle<Tarvo::Player> m_player;
    float m_size = 1;  // the shark's scale, by which the reach grows

    REGISTERED(SantaController, Component);
};
