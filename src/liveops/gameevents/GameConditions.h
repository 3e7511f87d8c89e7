#pragma once

#include "liveops/gameevents/GameCondition.h"
#include "liveops/gameevents/IMessageListener.h"

class GameEventsManager2023;

/// Remembers, from the moment it is made until its trigger is replaced, that a bus message has arrived; one whose
/// match text is set must carry it as its datum.
class GameConditionListening : public GameCondition, public IMessageListener {
public:
    explicit GameConditionListening(std::string_view message);
    ~GameConditionListening() override;
    bool IsConditionCompleted() const override { return m_heard; }
    void Destroy() override;
    void OnBroadcastMessage(std::string_view eventName, const std::vector<Argument>& data) override;

protected:
    std::optional<std::string> m_match;

private:
    std::string m_message;
    bool m_heard = false;
    bool m_listening = true;
};

/// Play has begun and the shark is in the water.
class GameConditionGameStarted : public GameConditionListening {
public:
    GameConditionGameStarted();
    bool IsConditionCompleted() const override;
};

/// An edible of this type id has been eaten.
class GameConditionKilledEnemy : public GameConditionListening {
public:
    GameConditionKilledEnemy();
    void SetParameters(const std::vector<Value>& parameters) override;
};

/// The friend with this id has reached safety.
class GameConditionSavedFriend : public GameConditionListening {
public:
    GameConditionSavedFriend();
    void SetParameters(const std::vector<Value>& parameters) override;
};

/// The scripted event's segment has this index.
class GameConditionCheckSegment : public GameCondition {
public:
    GameConditionCheckSegment();
    bool IsConditionCompleted() const override;
    void SetParameters(const std::vector<Value>& parameters) override;

private:
    Ref<GameEventsManager2023> m_gameEventManager;
    int m_segmentIndex = 0;
};

/// The scripted event's points fill its current segment.
class GameConditionCheckGoalReached : public GameCondition {
public:
    GameConditionCheckGoalReached();
    bool IsConditionCompleted() const override;

private:
    Ref<GameEventsManager2023> m_gameEventManager;
};

/// The shark has leapt this high, measured for a shark of the base speed.
class GameConditionPlayerJumpHeight : public GameCondition {
public:
    static constexpr float BaseSpeed = 7.5f;
    bool IsConditionCompleted() const override;
    void SetParameters(const std::vector<Value>& parameters) override;

private:
    int m_height = 0;
};

class GameConditionPlayerUnderWater : public GameCondition {
public:
    bool IsConditionCompleted() const override;
};

/// Whether every named item was worn when the story was read; later changes of equipment do not count.
class GameConditionPlayerHasAccessoryAttached : public GameCondition {
public:
    bool IsConditionCompleted() const override { return m_attached; }
    void SetParameters(const std::vector<Value>& parameters) override;

private:
    bool m_attached = false;
};

/// Holds except while the evolved shark plays its ultimate ability.
class GameConditionIsPlayerVevararaAndPlayingUltimate : public GameCondition {
public:
    bool IsConditionCompleted() const override;
};

class GameConditionIsPlayingGameEvent : public GameCondition {
public:
    bool IsConditionCompleted() const override;
};
