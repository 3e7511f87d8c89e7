#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class Invader;
class UIColorFX;

/// One invader's icon on the map: grey while it cannot appear, and scratched out once it has been beaten.
class UIHudMapSharkInvaderObject : public Component {
public:
    void SetUpSharkInvaderObject(int avatar, std::string name, bool canSpawn, bool killed);

private:
    Handle<Image> m_avatarSprite;
    Handle<Label> m_name;
    Handle<UIColorFX> AvatarColor;
    Handle<UIColorFX> FrontRingColor;
    Handle<UIColorFX> BackGroundColor;
    Handle<UIColorFX> BackRingColor;
    Handle<GameObject> ScratchAnim;

    REGISTERED(UIHudMapSharkInvaderObject, Component);
};

/// The map's layer that shows where the invaders are.
class UIHudMapReduvIvudirod : public Component {
public:
    void SetupSharkInvaderIcons(const std::vector<Ref<Invader>>& invaders);

private:
    Handle<UIHudMapSharkInvaderObject> SharkInvaderIcon;

    REGISTERED(UIHudMapReduvIvudirod, Component);
};
