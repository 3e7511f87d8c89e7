/*
 * Draws a texture over a rectangle as one quad, from a copy whose density suits the size shown.
 * BuildMesh and PictureShown both go through PictureDrawn, so the choice of copy follows one rule.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Register.h"
#include "engine/ui/draw/GraphicMesh.h"

namespace engine {

REGISTER(RawImage) {
    OPTIONAL_FIELD_AS(m_texture, "texture");
    FIELD_AS(m_uvRect, "uvRect");
}

void RawImage::SetNativeSize() {
    if (!m_texture) return;
    const Handle<RectTransform> transform = GetRectTransform();
    // Equal anchors leave no span, so the size delta set next is the whole size.
    transform->SetAnchorMax(transform->AnchorMin());
    transform->SetSizeDelta(Vector2(m_texture->Width(), m_texture->Height()) * m_uvRect.Size());
}

Ref<Texture> RawImage::PictureShown(const Ref<Texture>& texture, Vector2 size, float pixelsPerUnit, Rect uvRect) {
    return PictureDrawn(texture, size, DensityBuiltFor(pixelsPerUnit), uvRect);
}

// A large picture shown smaller than its size is drawn from a copy of it at the density shown.
Ref<Texture> RawImage::PictureDrawn(const Ref<Texture>& texture, Vector2 size, float density, Rect uvRect) {
    const Vector2 pixelsShown = size * density;
    // A flipped uv rect has a negative size, hence the absolute value. A 1000 by 500 texture shown
    // whole over 100 by 100 units at density 2 gives 0.2 and 0.4; the larger is used so that
    // neither axis falls short.
    const Vector2 pixelsOfPicture = Vector2(texture->Width(), texture->Height()) * glm::abs(uvRect.Size());
    const Vector2 shown = pixelsShown / glm::max(pixelsOfPicture, kOne2);
    return texture->AtDensity(std::max(shown.x, shown.y));
}

void RawImage::BuildMesh(GraphicMesh& mesh) {
    if (!m_texture) {
        mesh.AddQuad(Texture::White(), mesh.rect, m_uvRect, {GetColor().WithAlpha(1)});
        return;
    }
    mesh.AddQuad(PictureDrawn(m_texture, mesh.rect.Size(), mesh.pixelsPerUnit, m_uvRect), mesh.rect, m_uvRect,
                 {GetColor().WithAlpha(1)});
}

void RawImage::ListPictures(std::vector<Texture*>& pictures) const {
    if (m_texture) pictures.push_back(m_texture.Get());
}

}  // namespace engine
