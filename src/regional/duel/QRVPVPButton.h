#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine
class UIColorFX;

/// The main menu's way into duels: locked, naming the shark that opens them, until a shark beyond reef may be played;
/// it carries the player's duel picture, frame and property.
class QRVPVPButton : public Component {
public:
    /// Hands the picture, frame and property widgets to the shark camera, which fills them.
    void PutPropertyUIToManager();

    Handle<GameObject> locked;
    Handle<UIColorFX> colorFX;
    Handle<Label> tip;
    Handle<Image> m_imgSprite3D;
    Handle<Image> m_imgSprite3DFrame;
    Handle<GameObject> m_objMainProperty;
    Handle<Label> m_labProperty;
    Handle<RectTransform> m_tranPropertyBG;

private:
    void Start() override;
    void Update() override;

    std::optional<bool> m_enabled;  // as last shown

    REGISTERED(QRVPVPButton, Component);
};
