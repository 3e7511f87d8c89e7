#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace QRV {

/// Counts seconds down on its object's label, in real time, so also while the game is paused.
class QRVCountdownRealtime : public Component {
public:
    void setCountdownTime(int seconds);

    Event<> CountdownComplete;

private:
    void Update() override;
    void ShowTimeLeft();

    float m_endTime = 0;

    REGISTERED(QRVCountdownRealtime, Component);
};

}  // namespace QRV
