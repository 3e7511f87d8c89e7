#pragma once

#include "regional/shell/dailyshark/Task.h"

namespace QRV {

/// Normal runs played.
class TaskPlay : public Task {
public:
    std::string TID() const override { return "2"; }
    bool fireEvent(const QRVTaskEvent& event) override;

    REGISTERED(TaskPlay, Task);
};

/// The most coins of one run.
class TaskCoin : public Task {
public:
    std::string TID() const override { return "3"; }
    bool fireEvent(const QRVTaskEvent& event) override;

    REGISTERED(TaskCoin, Task);
};

/// The best score of one run. A score beyond the progress's range counts as its largest value.
class TaskScore : public Task {
public:
    std::string TID() const override { return "4"; }
    bool fireEvent(const QRVTaskEvent& event) override;

    REGISTERED(TaskScore, Task);
};

/// The longest run, in seconds.
class TaskSurvive : public Task {
public:
    std::string TID() const override { return "5"; }
    bool fireEvent(const QRVTaskEvent& event) override;

    REGISTERED(TaskSurvive, Task);
};

/// Eats over the day's runs.
class TaskEat : public Task {
public:
    std::string TID() const override { return "6"; }
    bool fireEvent(const QRVTaskEvent& event) override;

    REGISTERED(TaskEat, Task);
};

/// Second lives taken over the day's runs.
class TaskSave : public Task {
public:
    std::string TID() const override { return "7"; }
    bool fireEvent(const QRVTaskEvent& event) override;

    REGISTERED(TaskSave, Task);
};

/// Collectables found over the day's runs.
class TaskCollect : public Task {
public:
    std::string TID() const override { return "8"; }
    bool fireEvent(const QRVTaskEvent& event) override;

    REGISTERED(TaskCollect, Task);
};

/// Duels played. Its points are granted by the duel server, which the claim asks.
class TaskPVP : public Task {
public:
    std::string TID() const override { return "9"; }
    bool fireEvent(const QRVTaskEvent& event) override;
    void doing() override;
    TaskRewardType::Claimer rewardClaimer() override;

private:
    void ClaimPoints(ResultCallback callback);
    void OnPointsAnswered(const engine::Value& request, const engine::Value& response, ResultCallback callback);

    REGISTERED(TaskPVP, Task);
};

}  // namespace QRV
