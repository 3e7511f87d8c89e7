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

void RawImage::BuildMesh(GraphicMesh& mesh) {
    mesh.AddQuad(m_texture ? m_texture : Texture::White(), mesh.rect, m_uvRect, {GetColor().WithAlpha(1)});
}

}  // namespace engine
