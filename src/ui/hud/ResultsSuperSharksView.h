#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// A picture, a name and a count of kills, for the player or an invader.
class ResultsSuperSharksView : public Component {
public:
    Handle<Image> m_avatarSprite;
    Handle<Label> m_name;
    Handle<Label> m_kills;

    REGISTERED(ResultsSuperSharksView, Component);
};
