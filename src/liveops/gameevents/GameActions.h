#pragma once

#include "liveops/gameevents/GameTrigger.h"

/// Chooses the next trigger of the story.
class GameActionActivateGameEvent : public IGameAction {
public:
    void DoGameAction() override;
    void GetParameters(const ValueList& parameters) override;

private:
    std::string m_sku;
};

/// Lets bites earn event points, or stops them.
class GameActionActivateGainEventPoints : public IGameAction {
public:
    void DoGameAction() override;
    void GetParameters(const ValueList& parameters) override;

private:
    bool m_activate = true;
};

class GameActionActivateSpawner : public IGameAction {
public:
    void DoGameAction() override;
    void GetParameters(const ValueList& parameters) override;

private:
    std::optional<std::string> m_sku;  // only a JSON text names one
};

/// Reports the story's step once, as an analytics milestone.
class GameActionSendMetricsActivateState : public IGameAction {
public:
    void DoGameAction() override;
    void GetParameters(const ValueList& parameters) override;

private:
    std::string m_stepName, m_actionName;
};

/// Opens a character's dialog, which pauses the run until it is closed.
class GameActionShowDialog : public IGameAction {
public:
    static constexpr float kPausedRetrySeconds = 0.5f;

    void DoGameAction() override;
    void GetParameters(const ValueList& parameters) override;

private:
    void Open();

    std::string m_spritePath, m_titleKey, m_textKey, m_callbackName;
    float m_delay = 0;  // seconds of scaled time
    bool m_isEnemy = false;
};

/// Shows the story's mission text on the event's bar.
class GameActionShowMission : public IGameAction {
public:
    void DoGameAction() override;
    void GetParameters(const ValueList& parameters) override;

private:
    ValueList m_parameters;
};

class GameActionUnlockReward : public IGameAction {
public:
    void DoGameAction() override;
    void GetParameters(const ValueList& parameters) override;

private:
    int m_rewardIndex = 0;
};
