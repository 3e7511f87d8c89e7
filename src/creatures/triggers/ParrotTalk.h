#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Sprite;
}
class ShopItem;

/// The pirate parrot that a shark takes along: every so often in a run it squawks one of its lines in a dialog.
class ParrotTalk : public Component {
public:
    /// Nothing when the dialog's template is missing. A `timeToClose` of -1 keeps the template's own.
    Handle<GameObject> OpenDialog(const std::string& text, float timeToClose);

    float m_messageColdDown = 10;  // seconds between lines
    Ref<ShopItem> m_parrotItem;
    Ref<Sprite> m_parrotSprite;

private:
    void Start() override;
    Routine Talk();

    REGISTERED(ParrotTalk, Component);
};
