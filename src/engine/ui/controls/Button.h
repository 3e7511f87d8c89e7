#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

/// Raises `onClick` when clicked, tapped or submitted. In a template: `Button: {onClick: OnButton_Play}`.
class Button : public Selectable, public ClickHandler {
public:
    /// A click from code, refused like a real one while the button is disabled or not interactable. Calling `onClick()`
    /// runs the handlers regardless.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    BoundEvent<> onClick;

    REGISTERED(Button, Selectable);
};

}  // namespace engine
