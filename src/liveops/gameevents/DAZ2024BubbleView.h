#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}
class GameEventManager2024;
class Localization;

/// Beside the warming-sea event's button: while the shark lacks the batteries for the next phase, how many wait in
/// the sea and when the next one comes, or that the stock is full. Hidden for good once the event has ended.
class DAZ2024BubbleView : public Component {
public:
    void OnLocalize(Localization& localization);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ShowTime();
    bool WantsBatteries() const;

    Handle<Label> m_amount;
    Handle<Label> m_time;
    Ref<GameEventManager2024> m_gameEvent;
    bool m_isInvisible = false;
    bool m_isMax = false;

    REGISTERED(DAZ2024BubbleView, Component);
};
