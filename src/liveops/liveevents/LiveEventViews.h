#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// One prize tier as the live-event screens show it: its band, its reward and its item.
class LiveEventInfoPrizeView : public Component {
public:
    Handle<Label> m_topXLabel;
    Handle<Label> m_topYLabelTMP;
    Handle<Label> m_rewardLabel;
    Handle<Image> m_rewardSprite;
    Handle<Image> m_itemSprite;
    Handle<Label> m_itemLabel;

    REGISTERED(LiveEventInfoPrizeView, Component);
};

/// One row of a live event's leaderboard.
class LiveEventLeaderboardEntry : public Component {
public:
    Handle<Label> m_positionLabel;
    Handle<Label> m_nameLabel;
    Handle<Label> m_scoreLabel;
    Handle<Label> m_scoreLabelTop;
    Handle<Image> m_bgImage;
    Handle<Image> m_positionBGImage;
    Color m_myPlayerColor = Color::kWhite;
    Color m_nonPlayerColor = Color::kWhite;

    REGISTERED(LiveEventLeaderboardEntry, Component);
};
