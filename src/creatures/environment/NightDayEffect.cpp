/*
 * Drives the day cycle in two ways on top of the shared DayCycle. NightDayEffect counts the hold
 * time in LateUpdate and runs each blend as a routine, whose progress sits in members so that
 * other methods can cut it short. Its darkness blends use the same routine and the same progress
 * members. NightDatEffect has no routines: its Update uses one timer for both the hold and the
 * blend. In both, the end of a periodic blend advances the period and then announces it.
 */
#include "creatures/environment/NightDayEffect.h"

#include "engine/core/Register.h"
#include "engine/render/Material.h"

namespace {

constexpr float kDarknessBlendTime = 0.5f;

}  // namespace

REGISTER(NightDayEffect) { FIELD(m_darknessEnvironment); }

void NightDayEffect::Awake() {
    DayCycle::Awake();
    s_instance = this;
}

// An area with a single period needs no lookup by the base class.
void NightDayEffect::GetCurrentPeriodIndex() {
    if (m_currentEnvironment->m_dayPeriods.size() == 1) return SetCurrentPeriodIndex(0);
    DayCycle::GetCurrentPeriodIndex();
}

void NightDayEffect::LateUpdate() {
    if (IsClockHeld() || m_isDarkness || HasFixedPhase(m_currentEnvironment->m_area) || m_inTransition) return;
    m_timer += Time::Delta();
    if (m_timer < m_currentDayPeriod.m_duration) return;
    m_timer = 0;
    m_inTransition = true;
    // PeriodTransition doesn't reset its own progress, so whoever starts it must set this first.
    m_transitionCurrenTime = 0;
    m_currentCoroutine = StartRoutine(PeriodTransition(m_currentDayPeriod, m_nextDayPeriod, m_transitionDuration,
                                                       {this, &NightDayEffect::OnFinishTransition}));
}

// The periods are taken by value because the routine lives across frames, in which the current
// period may be replaced. The copies in m_from and m_to let CutPeriodTransition paint the end of
// the blend from outside. The last step may overshoot maxTime; the clamp in UpdateBlendTransition
// holds the share at 1.
Routine NightDayEffect::PeriodTransition(DayPeriod from, DayPeriod to, float maxTime, Action<> callback) {
    m_from = from;
    m_to = to;
    m_callback = callback;
    m_maxTime = maxTime;
    ShowTextures(from, to);
    while (m_transitionCurrenTime <= maxTime) {
        m_transitionCurrenTime += Time::Delta();
        UpdateBlendTransition();
        co_await NextFrame();
    }
    if (!callback) co_return;
    // Cleared before the call, so that ChangeToDarkness can't pay the same callback again.
    m_callback = {};
    callback();
}

void NightDayEffect::UpdateBlendTransition() { ShowBlend(m_from, m_to, Clamp01(m_transitionCurrenTime / m_maxTime)); }

// Leaves m_callback untouched: the caller decides whether the period still advances.
// ChangeToDarkness runs it, an area change drops it.
void NightDayEffect::CutPeriodTransition() {
    StopRoutine(m_currentCoroutine);
    m_transitionCurrenTime = m_maxTime;
    UpdateBlendTransition();
}

void NightDayEffect::OnFinishTransition() {
    AdvancePeriod();
    AnnouncePeriod();
}

void NightDayEffect::HandleCurrentAreaChanged(Area area) {
    if (m_isDarkness) BlendDarkness(false, kDarknessBlendTime);
    // A blend that ran on would paint the old area's sky and fog over the new one's.
    if (m_inTransition) {
        CutPeriodTransition();
        m_callback = {};
        m_inTransition = false;
    }
    // The environment comes first, since GetCurrentPeriodIndex reads its periods.
    GetCurrentEnvironment(area);
    GetCurrentPeriodIndex();
    TakeFogRecords(area);
    SetupMaterials();
    AnnouncePhaseOf(area);
}

void NightDayEffect::ChangeToDarkness(bool value) {
    if (m_inTransition) CutPeriodTransition();
    // The owed advance runs before the darkness blend starts, because BlendDarkness reads the
    // current period.
    if (const Action<> owed = std::exchange(m_callback, {})) owed();
    m_isDarkness = value;
    BlendDarkness(value, 0);
}

void NightDayEffect::CheckIsDarkness() {
    // Starting at the full blend time gives a share of 0.5 / 0.5 = 1, so the darkness shows with
    // no fade.
    if (m_isDarkness) BlendDarkness(true, kDarknessBlendTime);
}

void NightDayEffect::BlendDarkness(bool toDarkness, float startTime) {
    const DayPeriod& darkness = m_darknessEnvironment->m_dayPeriods.at(0);
    // Two darkness routines would both push the shared progress forward, so the older one is
    // stopped.
    StopRoutine(m_darknessCoroutine);
    m_transitionCurrenTime = startTime;
    m_darknessCoroutine =
        StartRoutine(PeriodTransition(toDarkness ? m_currentDayPeriod : darkness,
                                      toDarkness ? darkness : m_currentDayPeriod, kDarknessBlendTime, {}));
}

REGISTER(NightDatEffect) { FIELD(m_permanent); }

void NightDatEffect::Awake() {
    m_instance = this;
    DayCycle::Awake();
    m_periodesCount = static_cast<int>(m_currentEnvironment->m_dayPeriods.size());
}

// With a hold of 60 seconds and a transition of 5, the timer runs to 60, restarts, runs to 5 and
// restarts again.
void NightDatEffect::Update() {
    if (IsClockHeld()) return;
    m_timer += Time::Delta();
    if (!m_inTransition) {
        // m_permanent only blocks the automatic start; a blend begun by ChangeStateDay still runs
        // to its end.
        if (m_timer < m_currentDayPeriod.m_duration || m_permanent) return;
        m_inTransition = true;
        m_timer = 0;
        return;
    }
    if (m_timer >= m_transitionDuration) {
        m_timer = 0;
        AdvancePeriod();
        // The textures are set for the new pair before the blend below, which then starts from a
        // share of 0.
        ShowTextures(m_currentDayPeriod, m_nextDayPeriod);
        AnnouncePeriod();
    }
    ShowBlend(m_currentDayPeriod, m_nextDayPeriod, Clamp01(m_timer / m_transitionDuration));
}

void NightDatEffect::ChangeStateDay(DayState newState) {
    if (newState == DayPhase()) return;
    // The phase's enum value serves as the index, so the periods must stand in the enum's order:
    // Evening is 2.
    m_nextDayPeriod = PeriodAt(static_cast<int>(newState));
    m_nextPeriodIndex = static_cast<int>(newState);
    m_inTransition = true;
    m_timer = 0;
    ShowTextures(m_currentDayPeriod, m_nextDayPeriod);
}

void NightDatEffect::HandleCurrentAreaChanged(Area area) {
    GetCurrentEnvironment(area);
    CopyPeriods();
    TakeFogRecords(area);
    AnnouncePhaseOf(area);
}
