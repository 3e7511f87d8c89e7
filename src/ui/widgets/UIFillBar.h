#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
}  // namespace engine

/// A filled image over a background. Its maximum can double as its width.
class UIFillBar : public Component {
public:
    float Value() const { return m_currentValue; }
    void SetValue(float value);
    /// Shows with the next value.
    void SetMaxValue(float value) { m_maxValue = value; }
    void SetFill(float fill);
    void CalculateWidth() { SetBarSize(Clamp(m_maxValue, m_minWidthFill, m_maxWidth)); }
    void SetBarSize(float size);

    Handle<Image> m_fill;
    Handle<Image> m_background;

private:
    void Awake() override;

    float m_bgOffsetX = 13;
    float m_bgOffsetY = 0;
    float m_maxWidth = 1780;
    float m_maxValue = 0;
    float m_currentValue = 0;
    float m_minWidthFill = 0;
    float m_minWidthBg = 0;

    REGISTERED(UIFillBar, Component);
};

/// A bar drawn by a slider, whose width follows a size between two limits.
class UIFillBarSlider : public Component {
public:
    float Value() const;
    void SetValue(float value);
    void SetMaxValue(float value);
    void SetSize(float size);

    Handle<Slider> m_slider;

private:
    void Awake() override;

    Handle<RectTransform> m_sliderRect;
    float m_maxWidth = 964;
    float m_minWidth = 279;
    float m_minValue = 50;
    float m_maxValue = 650;  // the size at which the bar is widest
    int m_minValueSeparators = 50;
    Handle<GameObject> m_separatorLarge;
    Handle<GameObject> m_separatorShort;

    REGISTERED(UIFillBarSlider, Component);
};
