#pragma once

#include "ui/framework/UIMenu.h"

/// The duel lobby: the shark to duel with, its wager and reward in coins or gems, and the way to the battle records.
class Menu_PVP : public UIMenu {
public:
    /// The record button's routine: fetches the records at most once in 11 seconds, then shows the list it holds.
    Routine getBattleRecord();
    /// Marks the record button while an ended match waits to be claimed.
    void checkHasUnClaimedReward();

    static inline int64_t reqTime = 0;  // device clock, whole seconds, of the last records fetch

    REGISTERED(Menu_PVP, UIMenu);
};
