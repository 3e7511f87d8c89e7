#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

/// The room that something asks for along one axis. A negative value asks for nothing.
struct LayoutSizes {
    float minimum = -1;
    float preferred = -1;
    float flexible = -1;  // its weight when spare room is shared out
};

/// The base of the components that live on a rectangle. Any of them can take part in layout by overriding the functions
/// below. A subclass that overrides OnEnable, OnDisable or OnFieldsRead calls the base's.
class UIComponent : public Component {
public:
    /// Throws `CastError` when the object has a plain transform.
    Handle<RectTransform> GetRectTransform() const;
    /// The outermost canvas above this; empty when there is none.
    Handle<Canvas> RootCanvas() const;
    /// The camera for screen conversions; empty on an overlay canvas.
    Handle<Camera> CanvasCamera() const;

    /// Widths are settled before any height is asked for.
    virtual LayoutSizes Measure(Axis) const { return {}; }
    /// Among the components of one object, the highest priority that asks for a size decides it.
    virtual int LayoutPriority() const { return 0; }
    /// True to be left alone by the parent's group.
    virtual bool IgnoresLayout() const { return false; }
    virtual bool FitsItself() const { return false; }
    virtual void FitSelf(Axis) {}
    virtual bool ArrangesChildren() const { return false; }
    virtual void ArrangeChildren(Axis) {}

    /// The rectangle's size may have changed, through its own values or an ancestor's.
    virtual void OnRectResized() {}

    /// Asks for the layout around this object to be redone before the next picture.
    void SetLayoutDirty() const;

    void OnFieldsRead() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Stores a value that layout depends on.
    template <class T>
    void SetLayoutField(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetLayoutDirty();
    }

    /// Stores a value that the canvas reads when it gathers and draws its graphics.
    template <class T>
    void SetDrawnField(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetCanvasDirty();
    }
    void SetCanvasDirty() const;

    REGISTERED(UIComponent, Component);
};

/// Calls `visit` with each enabled `T` on an object. It must not add or remove components.
template <class T, class Visit>
void ForEachEnabled(const GameObject& object, Visit&& visit) {
    for (const Ref<Component>& component : object.Components()) {
        if (T* wanted = Cast<T>(component.Get()); wanted && wanted->Enabled() && !wanted->IsDestroyed()) visit(*wanted);
    }
}

}  // namespace engine
