/*
 * Keeps the score of a single run. Gameplay calls such as AddPoints and EatEnemy raise the
 * observable current score while the session is active and the event's kind matches. BeginSession
 * switches counting on, at once or on entry to the required area, and FinaliseCurrentScore folds
 * the current score into m_bestScore when that area is left and again in EndSession. PostScore
 * hands over m_bestScore alone, so it belongs after EndSession.
 */
#include "liveops/liveevents/LiveEventSession.h"

#include <cmath>

#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Format.h"
#include "foundation/logging/ZQ.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "run/areas/AreaTransitionManager.h"

namespace Tarvo {

void LiveEventSession::SetScore(int64_t score) { m_currentScoreSubject->SetValue(score)->Begin(); }

void LiveEventSession::SetActive(bool counting) { active->SetValue(counting)->Begin(); }

void LiveEventSession::BeginSession() {
    ZQ::LiveEvents.Log(
        Format("Starting live event session: {0} - {1}", m_liveEvent->NameKey(), EnumName(m_liveEvent->EventType())));
    m_liveEvent->BeginSession();
    const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
    // An event tied to an area starts inactive and waits for HandleCurrentAreaChanged to switch it
    // on. Without a transition manager to subscribe to, counting starts at once even though an
    // area is required.
    if (m_liveEvent->RequiredArea() != Area::None && areas) {
        areas->CurrentAreaSubject()->Changed += {this, &LiveEventSession::HandleCurrentAreaChanged};
    } else {
        SetActive(true);
    }
    // Remembered so that ShouldShowEventButtonAfterSession can still offer the button when the
    // event runs out during the run.
    m_eventWasActive = m_liveEvent->Active();
}

void LiveEventSession::HandleCurrentAreaChanged(TransitionFramework::SubjectChangedEventArgs<Area>& change) {
    // Leaving the area closes one attempt. In an event that is not cumulative, stays that score 40
    // and then 25 leave a best of 40.
    if (!change.Initialising && change.OldValue == m_liveEvent->RequiredArea()) {
        SetActive(false);
        FinaliseCurrentScore();
    }
    if (change.NewValue == m_liveEvent->RequiredArea() && !change.Initialising) SetActive(true);
}

void LiveEventSession::EndSession() {
    ZQ::LiveEvents.Log(
        Format("Ending live event session: {0} - {1}", m_liveEvent->NameKey(), EnumName(m_liveEvent->EventType())));
    m_liveEvent->EndSession();
    FinaliseCurrentScore();
    SetActive(false);
    const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
    if (m_liveEvent->RequiredArea() != Area::None && areas)
        areas->CurrentAreaSubject()->Changed -= {this, &LiveEventSession::HandleCurrentAreaChanged};
}

void LiveEventSession::FinaliseCurrentScore() {
    // Fastest-kill events are left out because a lower value is better there: EndEnemyMinTimeEvent
    // sets their best, and std::max would keep the slowest.
    if (m_liveEvent->EventType() != LiveEvent::Type::ENEMY_TIME_MIN) {
        // A cumulative score runs on from one stay in the area to the next, so it is copied and
        // not reset, and finalising twice gives the same best.
        if (m_liveEvent->IsCumulativeScoreEvent()) {
            m_bestScore = CurrentScore();
        } else {
            m_bestScore = std::max(m_bestScore, CurrentScore());
            SetScore(0);
        }
    }
    m_activeTime = 0;
}

void LiveEventSession::PostScore() {
    ZQ::LiveEvents.Log(Format("Posting live event score: {0} - {1}: {2}", m_liveEvent->NameKey(),
                              EnumName(m_liveEvent->EventType()), m_bestScore));
    m_liveEvent->UpdateScore(m_bestScore);
    LiveEventsManager::Instance()->PostAllDirtyScores(nullptr, /*forceToPost=*/false);
}

void LiveEventSession::AddPoints(int64_t points) {
    if (IsActive() && m_liveEvent->IsPointsEvent()) SetScore(CurrentScore() + points);
}

void LiveEventSession::AddCoins(int coins) {
    if (IsActive() && m_liveEvent->IsCoinsEvent()) SetScore(CurrentScore() + coins);
}

void LiveEventSession::AddTime(float deltaTime) {
    if (!IsActive()) return;
    m_activeTime += deltaTime;
    // Fastest-kill time is counted by AddEnemyTimeMin instead; the active time above grows for
    // every kind of event.
    if (!m_liveEvent->IsTimeEvent() || m_liveEvent->EventType() == LiveEvent::Type::ENEMY_TIME_MIN) return;
    m_timer += deltaTime;
    // The fraction is carried over: 0.7 left plus a frame of 0.5 scores one point and keeps 0.2.
    // The loop lets one long frame score several seconds.
    while (m_timer >= 1) {
        SetScore(CurrentScore() + 1);
        m_timer -= 1;
    }
}

void LiveEventSession::AddGenericEvent(std::string_view genericEventKey, int count) {
    if (IsActive() && m_liveEvent->IsGenericEvent() && genericEventKey == m_liveEvent->GenericEventKey())
        SetScore(CurrentScore() + count);
}

void LiveEventSession::AddGenericEventTime(std::string_view /*genericEvent*/, float deltaTime) {
    if (IsActive()) m_currentScoreSubject->SetValue(CurrentScore() + static_cast<int64_t>(deltaTime));
}

void LiveEventSession::EatEnemy(const Handle<TypeAttributes>& attributes) {
    if (!IsActive() || !m_liveEvent->IsEnemyTypeEvent() || !attributes) return;
    // A named enemy type takes precedence. The species is tried only when that type is
    // "unassigned", and a creature whose own ID is unassigned does not match by species.
    const bool target = m_liveEvent->TargetEnemyType() != "unassigned"
                            ? attributes->m_ID == m_liveEvent->TargetEnemyType()
                            : attributes->m_ID != TypeAttributes::ID_UNASSIGNED &&
                                  attributes->OwnsToSpecie(m_liveEvent->TargetEnemySpecies());
    if (target) SetScore(CurrentScore() + 1);
}

bool LiveEventSession::IsFastestKillTarget(std::string_view enemyType) const {
    return m_liveEvent->EventType() == LiveEvent::Type::ENEMY_TIME_MIN && enemyType == m_liveEvent->TargetEnemyType();
}

void LiveEventSession::AddEnemyTimeMin(float deltaTime, std::string_view enemyType) {
    if (!IsActive() || !IsFastestKillTarget(enemyType)) return;
    m_enemyTime += deltaTime;
    // Whole seconds go to the score and the rest waits in m_enemyTime, apart from m_timer, so the
    // two clocks do not mix.
    while (m_enemyTime >= 1) {
        SetScore(CurrentScore() + 1);
        m_enemyTime -= 1;
    }
}

void LiveEventSession::ResetEnemeyMinTimeEnvet(std::string_view enemyType) {
    if (!IsActive() || !IsFastestKillTarget(enemyType)) return;
    m_enemyTime = 0;
    m_currentScoreSubject->SetValue(0);
}

void LiveEventSession::EndEnemyMinTimeEvent(std::string_view enemyType) {
    if (!IsFastestKillTarget(enemyType)) return;
    m_enemyTime = 0;
    // A kill within a second of a reset counts nothing: it must not wipe the run's fastest kill.
    if (CurrentScore() < 1) return;
    // A best of 0 means no kill yet, so the first one counts whatever its time; after a 12, a 9
    // replaces it. Fractions never reach the score, so a kill in 9.8 seconds stands as 9.
    if (CurrentScore() < m_bestScore || m_bestScore == 0) {
        m_bestScore = CurrentScore();
        SetScore(0);
    }
}

std::string LiveEventSession::GetLocalisedHUDScore() const {
    int64_t total = CurrentScore();
    // Adds what the event already holds to this run's count: 200 standing and 30 now show as 230.
    // A total below 1 gives an empty text.
    if (m_liveEvent->IsCumulativeScoreEvent() && m_liveEvent->ScoreToPost() > 0) total += m_liveEvent->ScoreToPost();
    return total < 1 ? std::string() : m_liveEvent->GetLocalisedHUDScore(total);
}

bool LiveEventSession::ShouldShowEventButtonAfterSession() const {
    return (m_eventWasActive && m_liveEvent->Ended()) || m_liveEvent->Active();
}

}  // namespace Tarvo
