#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class RectTransform;

/// A number chosen by dragging, or by the keys along its direction. The fill and the handle are placed by their anchors
/// inside their parents; a fill that is a filled image gets its fill amount instead.
class Slider : public Selectable, public DragHandler {
public:
    CLASS_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

    float GetValue() const { return m_value; }
    /// Clamps and rounds, then raises `onValueChanged` at once if the value has changed.
    void SetValue(float value) { Set(value, true); }
    void SetValueSilently(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float share);
    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    void SetWholeNumbers(bool wholeNumbers);
    Handle<RectTransform> FillRect() const { return m_fill; }
    Handle<RectTransform> HandleRect() const { return m_handle; }

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent& event) const override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnMove(MoveDirection direction) override;

    BoundEvent<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void ShowValue();
    float ShareAt(Vector2 screenPoint) const;
    int MainAxis() const;
    bool IsReversed() const;

    float m_value = 0;
    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    Direction m_direction = Direction::LeftToRight;
    Handle<RectTransform> m_fill;
    Handle<RectTransform> m_handle;
    float m_grabOffset = 0;  // so that a handle taken off-centre does not jump

    REGISTERED(Slider, Selectable);
};

}  // namespace engine
