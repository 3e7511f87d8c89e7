#pragma once

#include "support/Testing.h"

/// Lines that the game logs at error level though nothing went wrong. A test allows those that it meets, so that the
/// same line is still a failure in every other test.

/// The regional studio's queue of first-charge packs logs its length, and each pack that it opens, at error level. It
/// runs when the main menu comes back after a run while a pack is on sale and unbought.
inline void AllowTheFirstChargeQueue() {
    AllowError("首充弹窗队列 ");
    AllowError("首充弹窗 ");
}

/// Runs closer together than the game server's five minutes between scores meet its cool-down, which the game logs as
/// an error and answers by keeping the score for a later post.
inline void AllowTheScoresCooldown() { AllowError("[GameServer] Submit Scores ERROR: -12:Tarvo.Server.CooldownError"); }

/// The pirate pack logs its purchase at error level, as it goes well.
inline void AllowThePiratePacksPurchase() { AllowError("PirateUIView 购买完成##"); }

/// The random shark pack logs the gems that its reel stops on at error level.
inline void AllowTheDrawnGems() { AllowError("停  抽到了多少 "); }
