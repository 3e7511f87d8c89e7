#pragma once

#include "creatures/environment/DayCycle.h"

/// The run's day and night. It starts in the period of the device's local hour, holds each period for a while and
/// then blends into the next. An ability can darken the sea, which stops the clock.
class NightDayEffect : public DayCycle {
public:
    static Handle<NightDayEffect> Instance() { return s_instance; }
    static void SetInstance(Handle<NightDayEffect> instance) { s_instance = std::move(instance); }

    void ChangeToDarkness(bool value);
    /// Shows the darkness again at once, if it is on.
    void CheckIsDarkness();

private:
    void Awake() override;
    void LateUpdate() override;
    void HandleCurrentAreaChanged(Area area) override;
    void GetCurrentPeriodIndex() override;

    Routine PeriodTransition(DayPeriod from, DayPeriod to, float maxTime, Action<> callback);
    void UpdateBlendTransition();
    /// Stops the periodic blend at its full weight.
    void CutPeriodTransition();
    void OnFinishTransition();
    void BlendDarkness(bool toDarkness, float startTime);

    static inline Handle<NightDayEffect> s_instance;

    Ref<Environment> m_darknessEnvironment;
    bool m_isDarkness = false;
    float m_transitionCurrenTime = 0;
    DayPeriod m_from;
    DayPeriod m_to;
    Action<> m_callback;  // what the running periodic blend still owes
    float m_maxTime = 0;
    RoutineHandle m_currentCoroutine;
    RoutineHandle m_darknessCoroutine;

    REGISTERED(NightDayEffect, DayCycle);
};

/// A plainer day and night, with no darkness, that reads the clock once and can be sent to any phase.
class NightDatEffect : public DayCycle {
public:
    void ChangeStateDay(DayState newState);

    static inline Handle<NightDatEffect> m_instance;

private:
    void Awake() override;
    void Update() override;
    void HandleCurrentAreaChanged(Area area) override;

    int m_periodesCount = 0;
    bool m_permanent = false;  // it stays in its period until it is told to change

    REGISTERED(NightDatEffect, DayCycle);
};
