#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace MorvaneDebugPanel {

/// Scrolls the panel's list so that the control that keys or a gamepad select is in view, once, when the selection
/// moves onto a control that is not fully visible.
class ScrollToSelected : public Component {
public:
    Handle<engine::ScrollView> ScrollRect;
    Handle<RectTransform> Content;
    Handle<RectTransform> Viewport;

protected:
    void Update() override;

private:
    /// Vertically only: its top edge not above the viewport's, its bottom edge not below.
    bool IsFullyVisible(const RectTransform& item) const;
    void FocusOn(const RectTransform& item);

    Handle<GameObject> _previousSelected;

    REGISTERED(ScrollToSelected, Component);
};

}  // namespace MorvaneDebugPanel
