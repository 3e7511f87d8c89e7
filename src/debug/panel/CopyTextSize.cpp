/*
 * Carries a label's rendered size over to a layout element or a rectangle. A change of the watched
 * label just raises a flag; the next Update clears it and runs the subclass's CopySize, so several
 * changes between two updates cost one copy.
 */
#include "debug/panel/CopyTextSize.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace MorvaneDebugPanel {

REGISTER(CopyTextSize) { FIELD(text); }

REGISTER(CopyTextSizeToLayoutElement) {
    FIELD(layoutElement);
    FIELD(width);
    FIELD(widthPadding);
    FIELD(height);
    FIELD(heightPadding);
}

REGISTER(CopyTextSizeToRectTransform) {
    FIELD(rectTransform);
    FIELD(width);
    FIELD(widthPadding);
    FIELD(minimumWidth);
    FIELD(height);
    FIELD(heightPadding);
}

void CopyTextSize::Awake() { Label::TextChanged() += {this, &CopyTextSize::OnTextChanged}; }

void CopyTextSize::OnDestroy() { Label::TextChanged() -= {this, &CopyTextSize::OnTextChanged}; }

void CopyTextSize::OnTextChanged(const Handle<Label>& changed) {
    if (changed == text) _needsToUpdate = true;
}

void CopyTextSize::Update() {
    if (!_needsToUpdate) return;
    _needsToUpdate = false;
    CopySize();
}

void CopyTextSizeToLayoutElement::CopySize() {
    if (!text || !layoutElement) return;
    const Vector2 rendered = text->RenderedSize();
    // A side that is switched off keeps the minimum it already has.
    if (width) layoutElement->SetMinSize(kHorizontal, std::max(rendered.x, 0.0f) + widthPadding);
    if (height) layoutElement->SetMinSize(kVertical, std::max(rendered.y, 0.0f) + heightPadding);
}

void CopyTextSizeToRectTransform::CopySize() {
    if (!text || !rectTransform) return;
    const Vector2 rendered = text->RenderedSize();
    const Vector2 current = rectTransform->Size();
    // The minimum applies before the padding: with the defaults a text 30 wide gives max(30, 50) +
    // 50 = 100, and the height is written back as it was.
    rectTransform->SetSize({width ? std::max(rendered.x, minimumWidth) + widthPadding : current.x,
                            height ? std::max(rendered.y, 0.0f) + heightPadding : current.y});
}

}  // namespace MorvaneDebugPanel
