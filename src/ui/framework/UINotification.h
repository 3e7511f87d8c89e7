#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}  // namespace engine

/// The banner that shows a short text until it is tapped or its time is up.
class UINotification : public Component {
public:
    void SetMessage(std::string text, Action<> callback);
    void OnNotification_Clicked();

    float m_timeAlive = 2;  // seconds
    Handle<Label> m_message;
    Action<> OnCloseCallback;

private:
    void Update() override;

    float m_currentTime = 0;
    bool m_dismissed = false;

    REGISTERED(UINotification, Component);
};
