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
    transform->SetAnchorMax(transform->AnchorMin());
    transform->SetSizeDelta(Vector2(m_texture->Width(), m_texture->Height()) * m_uvRect.Size());
}

// A large picture shown smaller than its size is drawn from a copy of it at the density shown.
void RawImage::BuildMesh(GraphicMesh& mesh) {
    if (!m_texture) {
        mesh.AddQuad(Texture::White(), mesh.rect, m_uvRect, {GetColor().WithAlpha(1)});
        return;
    }
    const Vector2 pixelsShown = mesh.rect.Size() * mesh.pixelsPerUnit;
    const Vector2 pixelsOfPicture = Vector2(m_texture->Width(), m_texture->Height()) * glm::abs(m_uvRect.Size());
    const Vector2 density = pixelsShown / glm::max(pixelsOfPicture, kOne2);
    mesh.AddQuad(m_texture->AtDensity(std::max(density.x, density.y)), mesh.rect, m_uvRect, {GetColor().WithAlpha(1)});
}

void RawImage::ListPictures(std::vector<Texture*>& pictures) const {
    if (m_texture) pictures.push_back(m_texture.Get());
}

}  // namespace engine
