#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine
class BattlePassEvent;
class Popup_ResultsScreen;

/// On the results screen: counts up the tokens won in the run, tier by tier, then lets the screen's buttons work.
class BattlePassResultsView : public Component {
public:
    /// Whether there was anything to count, and so the count started.
    bool Play();

    Handle<Image> m_tokenIcon;
    Handle<Label> m_txtLevel, m_txtTokensAmount;
    Handle<RectTransform> m_barFill;
    Handle<Popup_ResultsScreen> m_resultsScreen;

private:
    void Start() override;
    void UpdateView();
    Routine Animate();

    Ref<BattlePassEvent> m_liveEvent;
    float m_size = 0;
    float m_barSizeMax = 0;
    int m_currentTokensAmount = 0;
    int m_currentLevel = 0;
    float m_timePerToken = 0.2f;  // seconds
    float m_timeToGoDown = 1;     // seconds
    RoutineHandle m_animation;

    REGISTERED(BattlePassResultsView, Component);
};
