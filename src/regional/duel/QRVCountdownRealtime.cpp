#include "regional/duel/QRVCountdownRealtime.h"

#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "foundation/text/TimeString.h"

namespace QRV {

REGISTER(QRVCountdownRealtime) {}

void QRVCountdownRealtime::setCountdownTime(int seconds) {
    m_endTime = Time::RealSinceStartup() + static_cast<float>(seconds);
    SetEnabled(true);
    ShowTimeLeft();
}

void QRVCountdownRealtime::Update() {
    ShowTimeLeft();
    if (Time::RealSinceStartup() < m_endTime) return;
    SetEnabled(false);
    CountdownComplete();
}

void QRVCountdownRealtime::ShowTimeLeft() {
    const TimeSpan left = TimeSpan::FromSeconds(std::max(m_endTime - Time::RealSinceStartup(), 0.0f));
    GetComponent<Label>()->SetText(TimeString::GetFormatedTimeString(left.TotalMinutes()));
}

}  // namespace QRV
