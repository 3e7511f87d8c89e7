#pragma once

#include "foundation/Prelude.h"
#include "ui/transitions/Subject.h"

class TypeAttributes;

namespace Tarvo {

class LiveEvent;

/// Scores one run for the current live event.
class LiveEventSession : public Object {
public:
    void EatEnemy(const Handle<TypeAttributes>& /*attributes*/) { PENDING(); }
    explicit LiveEventSession(const Ref<LiveEvent>& /*liveEvent*/) { PENDING(); }
    bool active() const {
        PENDING();
        return false;
    }
    float m_activeTime = 0;  // seconds

    void AddGenericEvent(std::string_view /*genericEventKey*/, int /*count*/) { PENDING(); }
    void AddTime(float /*deltaTime*/) { PENDING(); }
    void BeginSession() { PENDING(); }
    void AddEnemyTimeMin(float /*deltaTime*/, std::string_view /*enemyType*/) { PENDING(); }
    void ResetEnemeyMinTimeEnvet(std::string_view /*enemyType*/) { PENDING(); }
    void EndEnemyMinTimeEvent(std::string_view /*enemyType*/) { PENDING(); }
    void EndSession() { PENDING(); }
    void PostScore() { PENDING(); }
    void AddCoins(int /*coins*/) { PENDING(); }
    void AddPoints(int64_t /*points*/) { PENDING(); }

    std::string GetLocalisedHUDScore() const {
        PENDING();
        return {};
    }
    const Ref<TransitionFramework::Subject<int64_t>> CurrentScoreSubject =
        New<TransitionFramework::Subject<int64_t>>(0);
    const Ref<TransitionFramework::Subject<bool>> ActiveSubject = New<TransitionFramework::Subject<bool>>(false);
};

}  // namespace Tarvo
