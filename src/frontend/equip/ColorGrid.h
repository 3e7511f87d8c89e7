#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/ShaderValues.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
}
class AttachPointController;

/// The editor of a skin's three colours: a palette, and a swatch for each part. The menu's shark changes at once.
class ColorGrid : public Component {
public:
    /// Begins an edit.
    void SetMaterialToChange(const Handle<AttachPointController>& controller);
    /// Back to the colours that the edit began with.
    void ResetColors();
    void OnPartColorClicked(const Handle<Image>& swatch);
    void OnColorClicked(const Handle<Image>& cell);

    Color ColorPart1() const;
    Color ColorPart2() const;
    Color ColorPart3() const;

private:
    void Awake() override;
    std::array<Handle<Image>, 3> Swatches() const { return {m_color1, m_color2, m_color3}; }
    /// The skin's colour property that each swatch paints, in swatch order.
    std::array<PropertyId, 3> Properties() const { return {ID_COLOR_R, ID_COLOR_G, ID_COLOR_B}; }
    std::array<Color*, 3> OriginalColors() { return {&m_colorROriginal, &m_colorGOriginal, &m_colorBOriginal}; }

    std::vector<Color> m_gridColors;
    Vector2 m_cellSize{0, 0};
    Handle<Transform> m_grid;
    Handle<Image> m_color1, m_color2, m_color3;
    Handle<Transform> m_selector;

    Handle<Image> m_currentImage;
    PropertyId ID_COLOR_R, ID_COLOR_G, ID_COLOR_B;
    Handle<AttachPointController> m_currentRenderer;
    Color m_colorROriginal = Color::kGray, m_colorGOriginal = Color::kGray, m_colorBOriginal = Color::kGray;

    REGISTERED(ColorGrid, Component);
};
