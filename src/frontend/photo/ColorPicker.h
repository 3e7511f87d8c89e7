#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/ShaderValues.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Renderer;
class Slider;
}  // namespace engine

/// Edits the three colours of a shark skin by hue, saturation and brightness: a swatch for each of the material's
/// "_ColorR", "_ColorG" and "_ColorB", and a bar for each of the three values. Every move of a bar paints the material.
class ColorPicker : public Component {
public:
    CLASS_ENUM(BarType, Hue, Saturation, Brightness);

    /// A bar moved to `value`, in [0, 1].
    void OnValueChanged(BarType bar, float value);
    /// Makes a swatch the one that the bars edit.
    void OnPartChanged(const Handle<Image>& swatch);
    /// Binds the picker to a renderer's material, whose colours it takes, and keeps them to reset to.
    void SetMaterialToChange(const Handle<Renderer>& renderer);
    /// Puts the bound material's colours back as they were bound; the swatches and bars stay.
    void ResetColors();

    Color CurrentColor() const;
    /// Shows the colour on the current swatch and on the bars, which report no movement for it.
    void SetCurrentColor(Color color);
    float H() const { return m_hue; }
    float S() const { return m_saturation; }
    float V() const { return m_brightness; }

    /// After each change from the bars.
    Event<> OnColorChanged;

private:
    void Awake() override;
    std::array<Handle<Image>, 3> Swatches() const { return {m_colorPart1, m_colorPart2, m_colorPart3}; }
    PropertyId PropertyOf(const Handle<Image>& swatch) const;
    void MoveSelector();

    Handle<Image> m_colorPart1, m_colorPart2, m_colorPart3;
    Handle<Slider> m_hueSlider, m_saturationSlider, m_brightnessSlider;
    Handle<Transform> m_selector;
    Handle<Image> m_currentPart;
    float m_hue = 0, m_saturation = 0, m_brightness = 0;
    Handle<Renderer> m_currentRenderer;
    Color m_colorROriginal{0.5f, 0.5f, 0.5f, 1}, m_colorGOriginal{0.5f, 0.5f, 0.5f, 1},
        m_colorBOriginal{0.5f, 0.5f, 0.5f, 1};
    PropertyId ID_COLOR_R, ID_COLOR_G, ID_COLOR_B;

    REGISTERED(ColorPicker, Component);
};
