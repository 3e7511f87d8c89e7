/*
 * Registers the prize view and the leaderboard row with the engine, field by field; a field added
 * to either class in the header needs its own line here too.
 */
#include "liveops/liveevents/LiveEventViews.h"

#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER(LiveEventInfoPrizeView) {
    OPTIONAL_FIELD(m_topXLabel);
    OPTIONAL_FIELD(m_topYLabelTMP);
    FIELD(m_rewardLabel);
    FIELD(m_rewardSprite);
    OPTIONAL_FIELD(m_itemSprite);
    OPTIONAL_FIELD(m_itemLabel);
}

REGISTER(LiveEventLeaderboardEntry) {
    FIELD(m_positionLabel);
    FIELD(m_nameLabel);
    FIELD(m_scoreLabel);
    FIELD(m_scoreLabelTop);
    FIELD(m_bgImage);
    FIELD(m_positionBGImage);
    FIELD(m_myPlayerColor);
    FIELD(m_nonPlayerColor);
}
