/*
 * Keeps one colour in step across the current swatch, the three bars and the bound renderer's
 * material. A bar's movement runs from OnValueChanged to the swatch and the material, while
 * picking a swatch runs the other way, from its colour into the stored values and the bars. Only a
 * bar's movement and ResetColors write to the material. SetMaterialToChange has to come after
 * Awake, which looks up the property ids it reads with.
 */
#include "frontend/photo/ColorPicker.h"

#include "engine/core/Register.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/events/EventTrigger.h"

REGISTER(ColorPicker) {
    FIELD(m_colorPart1);
    FIELD(m_colorPart2);
    FIELD(m_colorPart3);
    FIELD(m_hueSlider);
    FIELD(m_saturationSlider);
    FIELD(m_brightnessSlider);
    FIELD(m_selector);
}

void ColorPicker::Awake() {
    ID_COLOR_R = Shader::PropertyToID("_ColorR");
    ID_COLOR_G = Shader::PropertyToID("_ColorG");
    ID_COLOR_B = Shader::PropertyToID("_ColorB");
    m_currentPart = m_colorPart1;
    MoveSelector();
    // Each handler holds its own copy of the swatch's handle, since the array from Swatches() is
    // gone after the loop.
    for (const Handle<Image>& swatch : Swatches()) {
        swatch->GetGameObject()->GetOrAddComponent<EventTrigger>()->onPointerClick +=
            {this, [this, swatch](const PointerEvent&) { OnPartChanged(swatch); }};
    }
    // The bars know nothing of which value they stand for: each reports through its own listener.
    const auto report = [this](const Handle<Slider>& slider, BarType bar) {
        slider->onValueChanged += {this, [this, bar](float value) { OnValueChanged(bar, value); }};
    };
    report(m_hueSlider, BarType::Hue);
    report(m_saturationSlider, BarType::Saturation);
    report(m_brightnessSlider, BarType::Brightness);
}

PropertyId ColorPicker::PropertyOf(const Handle<Image>& swatch) const {
    return swatch == m_colorPart1 ? ID_COLOR_R : swatch == m_colorPart2 ? ID_COLOR_G : ID_COLOR_B;
}

void ColorPicker::MoveSelector() { m_selector->SetPosition(m_currentPart->GetTransform()->Position()); }

// Only the moved bar's value changes. A colour drawn to grey by saturation 0 therefore finds its
// hue again when the bar goes back up, because m_hue was kept apart from the colour.
void ColorPicker::OnValueChanged(BarType bar, float value) {
    (bar == BarType::Brightness ? m_brightness : bar == BarType::Saturation ? m_saturation : m_hue) = value;
    const Color color = Color::FromHsv(m_hue, m_saturation, m_brightness).WithAlpha(1);
    m_currentPart->SetColor(color);
    if (m_currentRenderer) m_currentRenderer->OwnMaterial()->SetColor(PropertyOf(m_currentPart), color);
    OnColorChanged();
}

Color ColorPicker::CurrentColor() const { return m_currentPart->GetColor(); }

void ColorPicker::SetCurrentColor(Color color) {
    m_currentPart->SetColor(color);
    const Vector3 hsv = color.ToHsv();
    m_hue = hsv.x;
    m_saturation = hsv.y;
    m_brightness = hsv.z;
    // Silently, because a reported change would come back through OnValueChanged, paint the
    // material and raise OnColorChanged.
    m_hueSlider->SetValueSilently(m_hue);
    m_saturationSlider->SetValueSilently(m_saturation);
    m_brightnessSlider->SetValueSilently(m_brightness);
}

void ColorPicker::OnPartChanged(const Handle<Image>& swatch) {
    if (swatch == m_currentPart) return;
    // Has to precede SetCurrentColor, which paints whichever swatch is current.
    m_currentPart = swatch;
    SetCurrentColor(swatch->GetColor());
    MoveSelector();
}

// Needs a renderer that is not null. The colours to reset to are those the material holds at this
// moment.
void ColorPicker::SetMaterialToChange(const Handle<Renderer>& renderer) {
    m_currentRenderer = renderer;
    const Ref<Material> material = renderer->OwnMaterial();
    m_colorROriginal = material->GetColor(ID_COLOR_R);
    m_colorGOriginal = material->GetColor(ID_COLOR_G);
    m_colorBOriginal = material->GetColor(ID_COLOR_B);
    m_colorPart1->SetColor(m_colorROriginal);
    m_colorPart2->SetColor(m_colorGOriginal);
    m_colorPart3->SetColor(m_colorBOriginal);
    m_currentPart = m_colorPart1;
    SetCurrentColor(m_colorPart1->GetColor());
    MoveSelector();
}

void ColorPicker::ResetColors() {
    if (!m_currentRenderer) return;
    const Ref<Material> material = m_currentRenderer->OwnMaterial();
    material->SetColor(ID_COLOR_R, m_colorROriginal);
    material->SetColor(ID_COLOR_G, m_colorGOriginal);
    material->SetColor(ID_COLOR_B, m_colorBOriginal);
}
