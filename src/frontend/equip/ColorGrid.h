#pragma once

#include <array>

#include "engine/core/Color.h"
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

    std::vector<Color> m_gridColors;
    Vector2 m_cellSize{0, 0};
    Handle<Transform> m_grid;
    Handle<Image> m_color1, m_color2, m_color3;
    Handle<Transform> m_selector;

    Handle<Image> m_currentImage;
    Handle<AttachPointController> m_currentRenderer;
    std::array<Color, 3> m_originalColors{Color::kGray, Color::kGray, Color::kGray};

    REGISTERED(ColorGrid, Component);
};
