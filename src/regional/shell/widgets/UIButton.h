#pragma once

#include "engine/ui/controls/Button.h"
#include "foundation/Prelude.h"

namespace QRV {

/// A button that tells when its look changes, and whether the change is instant.
class UIButton : public Button {
public:
    using StateTransition = Event<bool>;

    StateTransition OnNormal;
    StateTransition OnHighlighted;
    StateTransition OnPressed;
    StateTransition OnDisabled;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

    REGISTERED(UIButton, Button);
};

/// Gives an image another sprite for each state of the `UIButton` on its object.
class UIImageSwap : public Component {
public:
    void OnButtonNormal(bool /*instant*/) { Show(normal); }
    void OnButtonHighlighted(bool /*instant*/) { Show(highlightedSprite); }
    void OnButtonPressed(bool /*instant*/) { Show(pressedSprite); }
    void OnButtonDisabled(bool /*instant*/) { Show(disabledSprite); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const Ref<Sprite>& sprite);

    Handle<Image> image;
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> disabledSprite;
    Ref<Sprite> normal;
    Handle<UIButton> btn;

    REGISTERED(UIImageSwap, Component);
};

}  // namespace QRV
