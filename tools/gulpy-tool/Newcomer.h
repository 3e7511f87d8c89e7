#pragma once

#include <deque>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "run/input/IPlayerInputProvider.h"

class Edible;
namespace Tarvo {
class Player;
}

namespace tool {

/// A new player at the keys, for the benches of the game's feel. It knows only what the screen shows: it steers at the
/// nearest food in the picture with a hand's error and with the eight directions of the arrow keys, swims on across the
/// shallows when it sees none, boosts only after prey that flees, and knows nothing of missions. Whatever it decides
/// reaches the shark a quarter of a second later.
class Newcomer : public Tarvo::PlayerInput::IPlayerInputProvider {
public:
    static constexpr float kReactionTime = 0.25f;  // seconds

    explicit Newcomer(engine::Handle<Tarvo::Player> player);

    void Tick() override;
    engine::Vector2 GetMoveDirection() override;
    bool IsBoosting() override;

private:
    struct Decision {
        float at = 0;  // scaled seconds
        engine::Vector2 move{};
        bool boost = false;
    };

    Decision Decide();
    engine::Vector2 Aim(engine::Vector2 toTarget);
    engine::Vector2 Wander();
    void ChooseTarget();
    bool IsFleeing(engine::Vector2 toPrey) const;

    const engine::Handle<Tarvo::Player> m_player;
    engine::RandomGenerator m_random;
    std::deque<Decision> m_decided;  // oldest first
    Decision m_acting;

    engine::Handle<Edible> m_target;
    engine::Handle<Edible> m_givenUp;  // a prey that it could not reach, until it sees another
    float m_chasedSince = 0;
    engine::Vector2 m_targetWasAt{};
    engine::Vector2 m_targetVelocity{};
    float m_aimError = 0;  // degrees
    float m_aimErrorUntil = 0;

    float m_heading = 1;  // +1 east, -1 west, while it sees no food
    engine::Vector2 m_stuckCheckFrom{};
    float m_stuckCheckAt = 0;
};

}  // namespace tool
