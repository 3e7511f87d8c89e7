#pragma once

#include "foundation/Prelude.h"
#include "ui/transitions/Subject.h"

class TypeAttributes;
enum class Area : int;

namespace TransitionFramework {
template <class T>
struct SubjectChangedEventArgs;
}

namespace Tarvo {

class LiveEvent;

/// Counts one run for the current live event, in the way its kind measures, and folds the run's best value into the
/// event's standing score at the results screen.
class LiveEventSession : public Object {
public:
    explicit LiveEventSession(const Ref<Tarvo::LiveEvent>& liveEvent) : m_liveEvent(liveEvent) {}

    void BeginSession();
    void EndSession();
    void FinaliseCurrentScore();
    void PostScore();

    void AddPoints(int64_t points);
    void AddCoins(int coins);
    void AddTime(float deltaTime);
    void AddGenericEvent(std::string_view genericEventKey, int count);
    void AddGenericEventTime(std::string_view genericEvent, float deltaTime);
    void EatEnemy(const Handle<TypeAttributes>& attributes);
    void AddEnemyTimeMin(float deltaTime, std::string_view enemyType);
    void ResetEnemeyMinTimeEnvet(std::string_view enemyType);
    void EndEnemyMinTimeEvent(std::string_view enemyType);

    std::string GetLocalisedHUDScore() const;
    bool ShouldShowEventButtonAfterSession() const;

    const Ref<Tarvo::LiveEvent>& LiveEvent() const { return m_liveEvent; }
    const Ref<TransitionFramework::Subject<int64_t>>& CurrentScoreSubject() const { return m_currentScoreSubject; }
    /// Whether the session counts now, observable.
    const Ref<TransitionFramework::Subject<bool>>& Active() const { return active; }
    bool IsActive() const { return active->GetValue(); }
    float ActiveTime() const { return m_activeTime; }
    int64_t BestScore() const { return m_bestScore; }
    int64_t CurrentScore() const { return m_currentScoreSubject->GetValue(); }

private:
    void HandleCurrentAreaChanged(TransitionFramework::SubjectChangedEventArgs<Area>& change);
    void SetScore(int64_t score);
    void SetActive(bool counting);
    bool IsFastestKillTarget(std::string_view enemyType) const;

    const Ref<TransitionFramework::Subject<int64_t>> m_currentScoreSubject =
        New<TransitionFramework::Subject<int64_t>>(0);
    int64_t m_bestScore = 0;
    float m_timer = 0;  // seconds not yet counted
    const Ref<TransitionFramework::Subject<bool>> active = New<TransitionFramework::Subject<bool>>(false);
    float m_activeTime = 0;  // seconds counted while active since the last finalisation
    float m_enemyTime = 0;   // seconds not yet counted, fastest-kill events
    bool m_eventWasActive = false;
    Ref<Tarvo::LiveEvent> m_liveEvent;
};

}  // namespace Tarvo
