#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace QRV {

/// Counts seconds down on its object's label, when it has one, in real time, so also while the game is paused. Once
/// complete it stays disabled until it is set again.
class QRVCountdownRealtime : public Component {
public:
    void setCountdownTime(int seconds);
    /// The base game's minutes-and-seconds text.
    virtual std::string formatString(float seconds) const;

    Handle<Label> label;
    int seconds = 0;    // as last set
    float endTime = 0;  // real time since start-up at which it ends
    Event<> CountdownComplete;

private:
    void Awake() override;
    void Update() override;
    void Refresh();

    REGISTERED(QRVCountdownRealtime, Component);
};

}  // namespace QRV
