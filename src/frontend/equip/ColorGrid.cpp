/*
 * Builds a palette of clickable cells and paints the chosen colour onto one of three swatches and
 * the matching shader property of a shark. Awake looks up the property ids and wires the clicks,
 * so it has to run before an edit. SetMaterialToChange then sets the controller and remembers its
 * colours, which OnColorClicked overwrites and ResetColors puts back.
 */
#include "frontend/equip/ColorGrid.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventTrigger.h"
#include "frontend/sharks/AttachPointController.h"

namespace {

// The lambda copies the image handle, because the reference may be to a local of the loop in
// Awake, gone by the time of a click.
void OnClick(const Handle<Image>& image, ColorGrid* grid, void (ColorGrid::*handler)(const Handle<Image>&)) {
    image->GetGameObject()->GetOrAddComponent<EventTrigger>()->onPointerClick +=
        {grid, [=](const PointerEvent&) { (grid->*handler)(image); }};
}

}  // namespace

REGISTER(ColorGrid) {
    FIELD(m_gridColors);
    FIELD(m_cellSize);
    FIELD(m_grid);
    FIELD(m_color1);
    FIELD(m_color2);
    FIELD(m_color3);
    FIELD(m_selector);
}

void ColorGrid::Awake() {
    ID_COLOR_R = Shader::PropertyToID("_ColorR");
    ID_COLOR_G = Shader::PropertyToID("_ColorG");
    ID_COLOR_B = Shader::PropertyToID("_ColorB");
    for (int index = 0; const Color color : m_gridColors) {
        const Handle<GameObject> cell = GameObject::Create<RectTransform>(Concat("Color", index++), m_grid);
        RectTransform::Require(*cell)->SetSizeDelta(m_cellSize);
        const Handle<Image> image = cell->AddComponent<Image>();
        image->SetSprite(m_color1->GetSprite());
        image->SetColor(color);
        OnClick(image, this, &ColorGrid::OnColorClicked);
    }
    m_currentImage = m_color1;
    for (const Handle<Image>& swatch : Swatches()) OnClick(swatch, this, &ColorGrid::OnPartColorClicked);
}

void ColorGrid::OnPartColorClicked(const Handle<Image>& swatch) {
    m_currentImage = swatch;
    m_selector->SetPosition(swatch->GetTransform()->Position());
}

void ColorGrid::OnColorClicked(const Handle<Image>& cell) {
    m_currentImage->SetColor(cell->GetColor());
    // The selected swatch decides the property: the first paints red's, the second green's, and
    // otherwise it is blue's. SetMaterialToChange must have set the controller by now.
    const PropertyId property = m_currentImage == m_color1   ? ID_COLOR_R
                                : m_currentImage == m_color2 ? ID_COLOR_G
                                                             : ID_COLOR_B;
    m_currentRenderer->SetSkinColor(property, cell->GetColor());
}

// Starts on the first swatch and takes the controller's present colours as the originals. Calling
// it again in mid-edit would make the edited colours the ones that ResetColors returns to.
void ColorGrid::SetMaterialToChange(const Handle<AttachPointController>& controller) {
    m_currentRenderer = controller;
    OnPartColorClicked(m_color1);
    for (size_t part = 0; part < Swatches().size(); ++part) {
        *OriginalColors()[part] = controller->GetSkinColor(Properties()[part]);
        Swatches()[part]->SetColor(*OriginalColors()[part]);
    }
}

void ColorGrid::ResetColors() {
    for (size_t part = 0; part < Swatches().size(); ++part) {
        m_currentRenderer->SetSkinColor(Properties()[part], *OriginalColors()[part]);
        Swatches()[part]->SetColor(*OriginalColors()[part]);
    }
}

Color ColorGrid::ColorPart1() const { return m_color1->GetColor(); }
Color ColorGrid::ColorPart2() const { return m_color2->GetColor(); }
Color ColorGrid::ColorPart3() const { return m_color3->GetColor(); }
