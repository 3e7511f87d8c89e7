#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
class LayoutElement;
class RectTransform;
}  // namespace engine

namespace MorvaneDebugPanel {

/// Sizes a row's text: wraps it within the width of `MaxWidthRectTransform` less the listed rectangles, and gives the
/// row's layout element the height that the text needs.
class TextLayoutController : public Component {
public:
    void Refresh();

    Handle<engine::Label> Text;
    Handle<engine::LayoutElement> LayoutElement;
    std::vector<Handle<RectTransform>> RectTransformsWidthsToAdd;
    Handle<RectTransform> MaxWidthRectTransform;
    float DefaultHeight = 50;
    float DynamicHeightOffset = 0;
    float WidthOffset = 0;
    float MaxWidthOffset = 0;
    float MinWidth = 0;

protected:
    void Update() override { Refresh(); }

private:
    float _previousMaxWidthRectTransform = 0;
    float _previousTextPreferedHeight = 0;
    float _previousTextPreferedWidth = 0;

    REGISTERED(TextLayoutController, Component);
};

}  // namespace MorvaneDebugPanel
