/*
 * Decides whether a label stays on one line or wraps, and sets the minimum size of its layout
 * element to match. Refresh runs from Update, compares the measured sizes with the stored ones,
 * and measures the label again only when one of them differs.
 */
#include "debug/panel/TextLayoutController.h"

#include <limits>

#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace MorvaneDebugPanel {

REGISTER(TextLayoutController) {
    FIELD(Text);
    FIELD(LayoutElement);
    FIELD(RectTransformsWidthsToAdd);
    OPTIONAL_FIELD(MaxWidthRectTransform);
    FIELD(DefaultHeight);
    FIELD(DynamicHeightOffset);
    FIELD(WidthOffset);
    FIELD(MaxWidthOffset);
    FIELD(MinWidth);
}

void TextLayoutController::Refresh() {
    if (!Text || !LayoutElement) return;
    // Without a limiting rectangle the width is practically unbounded, so the text stays on one
    // line.
    const float maxWidth = MaxWidthRectTransform ? MaxWidthRectTransform->Size().x : std::numeric_limits<float>::max();
    const float preferredHeight = Text->PreferredHeight();
    const float preferredWidth = Text->PreferredWidth();
    // Once a frame: nothing to do while the inputs stay as they were.
    if (maxWidth == _previousMaxWidthRectTransform && preferredHeight == _previousTextPreferedHeight &&
        preferredWidth == _previousTextPreferedWidth) {
        return;
    }
    _previousMaxWidthRectTransform = maxWidth;
    _previousTextPreferedHeight = preferredHeight;
    _previousTextPreferedWidth = preferredWidth;
    // Wrapping is switched off first so that the next measurement gives the full single-line
    // width.
    Text->SetWrap(false);
    const float unwrappedWidth = Text->PreferredWidth();
    // With a limit of 300, a WidthOffset of 20 and one listed rectangle of 80, 200 is left: a text
    // of 250 wraps, and the element gets a width of 220.
    float available = maxWidth + MaxWidthOffset - WidthOffset;
    for (const Handle<RectTransform>& rect : RectTransformsWidthsToAdd) {
        if (rect) available -= rect->Size().x;
    }
    const bool wrap = available < unwrappedWidth;
    Text->SetWrap(wrap);
    if (wrap) {
        LayoutElement->SetMinSize(kHorizontal, available + WidthOffset);
        // Measured after wrapping is switched on, so the height covers the extra lines.
        LayoutElement->SetMinSize(kVertical, Text->PreferredHeight() + DynamicHeightOffset);
    } else {
        LayoutElement->SetMinSize(kHorizontal, std::max(MinWidth, Text->PreferredWidth() + WidthOffset));
        LayoutElement->SetMinSize(kVertical, DefaultHeight);
    }
}

}  // namespace MorvaneDebugPanel
