/*
 * Recomputes the time left from a fixed end time at each update, so uneven frames add no drift.
 */
#include "regional/duel/QRVCountdownRealtime.h"

#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "foundation/text/TimeString.h"

namespace QRV {

REGISTER(QRVCountdownRealtime) {}

void QRVCountdownRealtime::Awake() { label = GetComponent<Label>(); }

void QRVCountdownRealtime::setCountdownTime(int duration) {
    seconds = duration;
    endTime = Time::RealSinceStartup() + static_cast<float>(duration);
    SetEnabled(true);
    Refresh();
}

void QRVCountdownRealtime::Update() { Refresh(); }

void QRVCountdownRealtime::Refresh() {
    float remaining = endTime - Time::RealSinceStartup();
    if (remaining < 0) {
        remaining = 0;
        if (Enabled()) {
            // Disabled before the event, so completion fires once and a handler that sets a new
            // countdown keeps it enabled.
            SetEnabled(false);
            CountdownComplete();
        }
    }
    if (label) label->SetText(formatString(remaining));
}

std::string QRVCountdownRealtime::formatString(float remaining) const {
    // The formatter is given minutes: 90 seconds go in as 1.5.
    return TimeString::GetFormatedTimeString(remaining / 60);
}

}  // namespace QRV
