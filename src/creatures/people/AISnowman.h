#pragma once

#include "creatures/ai/AnimControl.h"
#include "creatures/people/AISimpleFigure.h"

/// The snowman's clips. Spotting and throwing are the state `attack`, searching the state `turn`.
class SnowManAnimControl : public AnimControl {
public:
    void PlayIdle() override;
    void PlaySpotPlayer() { PlaySimpleOneShot(State::attack, AnimID::custom2); }
    void PlaySearchForPlayer() { PlaySimpleLoop(State::turn, AnimID::custom9); }
    void PlayThrowSnowBallLeft();
    void PlayThrowSnowBallRight();

    REGISTERED(SnowManAnimControl, AnimControl);
};

/// Stands on the ground. Once he has spotted the shark, he lobs snowballs whenever it is level with him.
class AISnowman : public AISimpleFigure {
public:
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnIgnite(float igniteTime, Ref<KillAccumulator> killAccumulator) override;
    bool CanBeFrozen() override { return false; }
    bool CanBeVortexStunned() override { return false; }
    void OnAnimEvent(const AnimControl::AnimEventData& event);

    float m_spotPlayerDistance = 2;
    Handle<GameObject> m_snowBallPrefab;
    Handle<Transform> m_snowmanHand;
    float m_snowBallSpeed = 0.5f;
    float m_snowBallDamage = 0;
    float m_attackRangeY = 2;

private:
    void Start() override;
    void Act() override;
    void ThrowOrSearch();
    void ThrowSnowBall();

    Handle<SnowManAnimControl> m_animControl;
    bool m_hasSpottedPlayer = false;

    REGISTERED(AISnowman, AISimpleFigure);
};

/// Keeps falling snow over the shark while it is in the Arctic.
class SnowTracking : public Component {
    void Update() override;

    REGISTERED(SnowTracking, Component);
};
