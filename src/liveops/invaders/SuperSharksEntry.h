#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class Invader;

/// One row of the invaders met this season: rank, portrait, name, times eaten, times it won, and the difference.
class SuperSharksEntry : public Component {
public:
    void Show(int position, const Invader& invader);

    Handle<Label> m_positionLabel;
    Handle<Image> m_avatarImage;
    Handle<Label> m_nameLabel;
    Handle<Label> m_userLose;
    Handle<Label> m_userWins;
    Handle<Label> m_userTotal;
    Handle<Image> m_bgImage;
    Color m_myPlayerColor = Color::kWhite;
    Color m_nonPlayerColor = Color::kWhite;

    REGISTERED(SuperSharksEntry, Component);
};

/// A count with its sign: "+3", "-2" and "0".
std::string SignedInvaderCount(int count);
