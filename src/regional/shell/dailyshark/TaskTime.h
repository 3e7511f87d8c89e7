#pragma once

#include "regional/shell/dailyshark/Task.h"

namespace QRV {

/// A visit between two hours of the regional clock: opening the daily shark menu then completes it. It comes first
/// until it is claimed.
class TaskTime : public Task {
public:
    static constexpr const char* TimeFormat = ":00";

    std::string TID() const override { return "1"; }
    std::string Description() const override;
    bool ShowProgressBar() const override { return false; }
    bool ShowTip() const override { return true; }
    int priority() const override;
    void doing() override {}
    bool fireEvent(const QRVTaskEvent& event) override;

    std::string TimeStart() const { return std::to_string(hourStart) + TimeFormat; }
    std::string TimeEnd() const { return std::to_string(hourEnd) + TimeFormat; }

    int hourStart = 0;
    int hourEnd = 0;

    REGISTERED(TaskTime, Task);
};

}  // namespace QRV
