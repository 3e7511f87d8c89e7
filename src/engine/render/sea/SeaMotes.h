#pragma once

#include "engine/render/sea/SeaRenderer.h"

namespace engine {

/// Plankton that drifts and bubbles that rise, everywhere under water. They show the player that the camera moves.
class SeaMotes : public SeaRenderer {
public:
    /// One sheet of motes, with one in each square of a grid.
    struct Layer {
        float z = 0;
        float spacing = 4;
        float size = 0.1f;
        Vector2 drift{0};  // units per second
        Color color{1, 1, 1, 0.5f};
        bool bubbles = false;

        REGISTERED_STRUCT(Layer);
    };

    void Submit(DrawList& list) override;

private:
    std::string_view DefaultShader() const override { return "Sea/Motes"; }
    void AddLayer(const Viewpoint& view, const Layer& layer, int salt);

    std::vector<Layer> m_layers;
    FlatBatch m_motes;

    REGISTERED(SeaMotes, SeaRenderer);
};

}  // namespace engine
