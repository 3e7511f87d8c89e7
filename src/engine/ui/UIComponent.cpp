/*
 * Connects components to their canvas and to layout; changes are only marked here, and the work
 * itself is left to those two.
 */
#include "engine/ui/UIComponent.h"

#include "engine/core/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

REGISTER(UIComponent) { NEEDS_TRANSFORM(RectTransform); }

Handle<RectTransform> UIComponent::GetRectTransform() const { return RectTransform::Require(*this); }

Handle<Canvas> UIComponent::RootCanvas() const { return Canvas::RootOf(*this); }

Handle<Camera> UIComponent::CanvasCamera() const {
    const Handle<Canvas> canvas = RootCanvas();
    return canvas ? canvas->WorldCamera() : nullptr;
}

void UIComponent::SetLayoutDirty() const { Layout::MarkDirty(*this); }

void UIComponent::SetCanvasDirty() const {
    if (IsActiveAndEnabled()) Canvas::MarkChanged();
}

void UIComponent::OnFieldsRead() {
    if (IsActiveAndEnabled()) SetLayoutDirty();
}

void UIComponent::OnEnable() { SetLayoutDirty(); }
// Marked without asking whether the component is active, so that its leaving also leads to a new
// layout.
void UIComponent::OnDisable() { SetLayoutDirty(); }

}  // namespace engine
