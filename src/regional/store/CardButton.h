#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// The reminder mark on the main menu's button for the privilege cards: shown until the player first opens the cards in
/// this run, and after that while a card's reward of the day waits.
class CardButton : public Component {
public:
    static inline bool hasExclamation = true;  // not saved

    Handle<GameObject> exclamation;

private:
    void Start() override;
    Routine Refresh();

    REGISTERED(CardButton, Component);
};

}  // namespace QRV
