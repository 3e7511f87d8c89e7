#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine
class DAZManager;

/// Counts a jam run's good actions onto the event's bar, on the results screen.
class DAZResultsPanel : public Component {
public:
    /// Slides in, counts this run's good actions onto the bar, then calls back.
    void Play(Action<> onDone);
    /// Shows the end state at once.
    void ShowFinal();

    Handle<Label> m_amount;
    Handle<RectTransform> m_fillRect;
    float m_barTotalWidth = -1;  // read once
    int m_initialGoodActionsDone = 0;
    Action<> m_callback;
    Ref<DAZManager> m_dazManager;

private:
    void OnEnable() override;
    void UpdateUI();
    Routine Count();
    Routine UpdateUILater();

    bool m_shown = false;

    REGISTERED(DAZResultsPanel, Component);
};
