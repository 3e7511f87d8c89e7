/*
 * Shows the time left until a deadline, by the device's clock, in two components that refresh
 * their label on every update. DateTimeObserver picks days, hours or minutes by its thresholds,
 * while QRVTimer leaves the format to LiveEventIconView.
 */
#include "regional/shell/widgets/DateTimeObserver.h"

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "liveops/liveevents/LiveEventIconView.h"
#include "regional/shell/keys/TextKey.h"

namespace QRV {
namespace {

// Rounds up, so the text never promises less than is left: with a days threshold of 2, 2.5 days
// read as 3, and 90 seconds as 2 minutes. From one minute down the last-minute text takes over.
std::string TimeLeftText(TimeSpan left, float daysThreshold, float hoursThreshold, const char* lastMinuteKey) {
    Localization& texts = *Localization::instance();
    if (left.TotalDays() > daysThreshold) return texts.Get(TextKey::remainingDays, CeilToInt(left.TotalDays()));
    if (left.TotalHours() > hoursThreshold) return texts.Get(TextKey::remainingHours, CeilToInt(left.TotalHours()));
    if (left.TotalMinutes() > 1) return texts.Get(TextKey::remainingMinutes, CeilToInt(left.TotalMinutes()));
    return texts.Get(lastMinuteKey);
}

}  // namespace

REGISTER(DateTimeObserver) {
    FIELD(cooldownLabel);
    FIELD(displayDaysThreshold);
    FIELD(displayHoursThreshold);
    FIELD(NeedDisableWhenCoolDownOver);
    FIELD(check);
}

void DateTimeObserver::Update() {
    const Handle<GameObject> labelObject = cooldownLabel->GetGameObject();
    if (!check) return labelObject->SetActive(false);

    const DateTime now = DateTime::Now();
    if (m_model && now <= *m_model) {
        labelObject->SetActive(true);
        cooldownLabel->SetText(
            TimeLeftText(*m_model - now, displayDaysThreshold, displayHoursThreshold, TextKey::remainingLastMinute));
        return;
    }

    // Reached when the deadline has passed or none is set; without one, the label's visibility
    // stays as it was.
    if (m_model) labelObject->SetActive(!NeedDisableWhenCoolDownOver);
    CooldownComplete();
    if (!NeedDisableWhenCoolDownOver) cooldownLabel->SetText(Localization::instance()->Get(TextKey::remainingEnded));
}

REGISTER(QRVTimer) {}

void QRVTimer::Start() { label = GetComponent<Label>(); }

void QRVTimer::Update() {
    const TimeSpan left = endTime - DateTime::Now();
    // Past the end the label keeps its last text, and OnTimeOver is called on every update that
    // still runs.
    if (left < TimeSpan::Zero()) return OnTimeOver();
    label->SetText(LiveEventIconView::FormatTimeSpan(left));
}

}  // namespace QRV
