#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/ui/draw/CanvasContents.h"

namespace engine {

/// Joins the meshes of a canvas's graphics into one list of vertices in the canvas's space. A new draw call starts only
/// where the texture, the material or the mask changes.
class CanvasBatcher {
public:
    void Build(const CanvasContents& contents, float pixelsPerUnit);
    void Submit(DrawList& list, const Matrix4& canvasToWorld) const;

private:
    struct Batch {
        Ref<Texture> texture;
        Ref<Material> material;
        int clip = CanvasContents::kUnclipped;
        size_t first = 0;
        size_t count = 0;
    };

    void AddItem(const CanvasContents& contents, const CanvasContents::Item& item, float pixelsPerUnit);
    void ExtendBatches(const Ref<Texture>& texture, const Ref<Material>& material, int clip, bool wholeInClip,
                       size_t count);

    std::vector<FlatVertex> m_vertices;
    std::vector<Batch> m_batches;
    std::vector<ShaderValues> m_clipValues;
    Ref<Material> m_plainMaterial;
};

}  // namespace engine
