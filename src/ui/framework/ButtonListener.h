/*
 * Passes the selection events it receives on to two stored callbacks, one for gaining the focus
 * and one for losing it. Setting a callback replaces the one before it, so each event has a single
 * receiver at a time.
 */
#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
}  // namespace engine

/// Reports when the focus reaches or leaves its button.
class ButtonListener : public Component, public SelectionHandler {
public:
    Handle<Button> GetButton() const { return mButton; }
    void OnSelectCallback(Action<> callback) { mOnSelectCallback = std::move(callback); }
    void OnDeselectCallback(Action<> callback) { mOnDeselectCallback = std::move(callback); }

    void OnSelect() override { mOnSelectCallback(); }
    void OnDeselect() override { mOnDeselectCallback(); }

private:
    void Awake() override;

    Handle<Button> mButton;
    Action<> mOnSelectCallback;
    Action<> mOnDeselectCallback;

    REGISTERED(ButtonListener, Component);
};
