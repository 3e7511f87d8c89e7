#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}

/// Shows what a lost run had earned, or what a video watched at its end had multiplied.
class Popup_GameRunRecovery : public UIPopup {
public:
    /// Tokens below 0 hide their row. A multiplier above 1 means that the coins are a video's reward.
    void Setup(int64_t score, int seconds, int invadersKilled, int coins, int gems, int tokens, int multiplier);
    void OnAcceptClicked() { Close(ECloseAction::AcceptButton); }

private:
    // Each of these labels stands in a row of its own, its parent.
    Handle<Label> m_score, m_time, m_superSharks, m_totalCoins, m_totalGems, m_totalTokens;
    Handle<Image> m_tokenImage;
    Handle<Label> m_message;
    Handle<Label> m_multiplier;

    REGISTERED(Popup_GameRunRecovery, UIPopup);
};
