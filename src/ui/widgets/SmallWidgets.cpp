/*
 * Runs two kinds of progress bar, a pulsing label and an invisible touch area. The image bar turns
 * a value into a filled share of its maximum; the slider bar hands values to its slider and maps a
 * size to a width. Both fetch a width or rectangle in Awake that their width calculation depends
 * on. A blink is started by a call and then carried on frame by frame until its time is up.
 */
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "ui/widgets/UIBlink.h"
#include "ui/widgets/UIFillBar.h"

REGISTER(UIFillBar) {
    FIELD(m_fill);
    FIELD(m_background);
    FIELD(m_bgOffsetX);
    FIELD(m_bgOffsetY);
    FIELD(m_maxWidth);
    FIELD(m_maxValue);
    FIELD(m_currentValue);
}

void UIFillBar::Awake() {
    // CalculateWidth takes this laid-out width as its lower limit, so it must be read before the
    // bar is resized.
    m_minWidthFill = m_fill->GetRectTransform()->Width();
    m_minWidthBg = m_background->GetRectTransform()->Width();
}

void UIFillBar::SetValue(float value) {
    m_currentValue = value;
    // The zero case keeps 0 / 0 from giving NaN while the maximum is still 0. Otherwise 30 out of
    // 120 fills 0.25.
    SetFill(value == 0 ? 0 : value / m_maxValue);
}

void UIFillBar::SetFill(float fill) { m_fill->SetFillAmount(fill); }

void UIFillBar::SetBarSize(float size) {
    RectTransform& fill = *m_fill->GetRectTransform();
    RectTransform& background = *m_background->GetRectTransform();
    fill.SetSizeDelta({size, fill.SizeDelta().y});
    background.SetSizeDelta({size + m_bgOffsetX, background.SizeDelta().y + m_bgOffsetY});
}

REGISTER(UIFillBarSlider) {
    FIELD(m_slider);
    FIELD(m_maxWidth);
    FIELD(m_minWidth);
    FIELD(m_minValue);
    FIELD(m_maxValue);
    FIELD(m_minValueSeparators);
    OPTIONAL_FIELD(m_separatorLarge);
    OPTIONAL_FIELD(m_separatorShort);
}

void UIFillBarSlider::Awake() { m_sliderRect = RectTransform::Require(*m_slider); }
float UIFillBarSlider::Value() const { return m_slider->GetValue(); }
void UIFillBarSlider::SetValue(float value) { m_slider->SetValue(value); }
void UIFillBarSlider::SetMaxValue(float value) { m_slider->SetMaxValue(value); }

void UIFillBarSlider::SetSize(float size) {
    // With the default limits, size 325 is half of 650 and gives a width of 621.5, midway between
    // 279 and 964.
    m_sliderRect->SetSizeDelta({Lerp(m_minWidth, m_maxWidth, size / m_maxValue), m_sliderRect->SizeDelta().y});
}

REGISTER(UIBlink) {
    FIELD(m_from);
    FIELD(m_to);
    FIELD(m_stateDuration);
    FIELD(m_normalColor);
    FIELD(m_blinkColor);
    FIELD(m_blinkDuration);
}

void UIBlink::Awake() { m_text = GetComponent<Label>(); }

void UIBlink::Blink(float duration) {
    // A call during a blink adds to its length without restarting the clock: 2 s extended by 1 s
    // ends 3 s after the start.
    if (std::exchange(m_isBlinking, true)) {
        m_blinkDuration += duration;
        return;
    }
    m_blinkDuration = duration;
    m_up = true;
    m_stateTime = m_blinkTime = 0;
    m_text->SetColor(m_blinkColor);
}

void UIBlink::Update() {
    if (!m_isBlinking) return;
    m_stateTime += Time::Delta();
    GetTransform()->SetLocalScale(Lerp(m_up ? m_from : m_to, m_up ? m_to : m_from, m_stateTime / m_stateDuration));
    if (m_stateTime >= m_stateDuration) {
        m_stateTime = 0;
        m_up = !m_up;
    }
    m_blinkTime += Time::Delta();
    if (m_blinkTime <= m_blinkDuration) return;
    m_blinkTime = 0;
    m_isBlinking = false;
    m_text->SetColor(m_normalColor);
    // Time can run out in the middle of a pulse, so the scale has to be put back along with the
    // colour.
    GetTransform()->SetLocalScale(kOne3);
}

/// Catches touches over its rectangle and shows nothing.
class EmptyGraphic : public HitArea {
    bool m_gizmoOnlyWhenSelected = true;

    REGISTERED(EmptyGraphic, HitArea);
};

REGISTER(EmptyGraphic) { FIELD(m_gizmoOnlyWhenSelected); }
