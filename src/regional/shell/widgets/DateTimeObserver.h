#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace QRV {

/// Shows how long it is until a date on the device's clock, rounded up to its largest unit.
class DateTimeObserver : public Component {
public:
    const std::optional<DateTime>& Model() const { return m_model; }
    void SetModel(std::optional<DateTime> target) { m_model = target; }

    Handle<Label> cooldownLabel;
    float displayDaysThreshold = 1.5f;
    float displayHoursThreshold = 1.0f;
    Event<> CooldownComplete;                 // in every frame without a date that lies ahead
    bool NeedDisableWhenCoolDownOver = true;  // false shows that it has ended
    bool check = true;                        // false only keeps the label hidden

private:
    void Update() override;

    std::optional<DateTime> m_model;

    REGISTERED(DateTimeObserver, Component);
};

/// A plainer countdown, on its own object's label.
class QRVTimer : public Component {
public:
    Event<> OnTimeOver;  // in every frame after the end
    DateTime endTime;

private:
    void Start() override;
    void Update() override;

    Handle<Label> label;

    REGISTERED(QRVTimer, Component);
};

}  // namespace QRV
