#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class BattlePassEvent;
class Localization;

/// Shows how many of the battle pass's tokens wait in the sea, and when the next ones come.
class BattlePassBubbleView : public Component {
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnLocalise(Localization& localization);
    void Refresh();

    Handle<Image> m_icon;
    Handle<Label> m_amount;
    Handle<Label> m_time;
    Ref<BattlePassEvent> m_liveEvent;
    bool m_isMax = false;

    REGISTERED(BattlePassBubbleView, Component);
};

namespace BattlePassDebugEventBuilder {

/// An empty season that starts now and never ends.
Ref<BattlePassEvent> Build();

}  // namespace BattlePassDebugEventBuilder

/// The description of a progress bar, without behaviour.
class ProgressBar : public Component {
public:
    std::string barBg, cutPanel, barOverImg;
    float value = 0;

    REGISTERED(ProgressBar, Component);
};
