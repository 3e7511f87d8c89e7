#pragma once

#include "engine/render/sea/SeaRenderer.h"

namespace engine {

/// The glinting surface, from above and from below, and the line of foam where it meets the front of the sea.
class SeaSurface : public SeaRenderer {
public:
    void Submit(DrawList& list) override;

private:
    std::string_view DefaultShader() const override { return "Sea/Surface"; }
    void WarmUp() const override;
    void AddSheet(const Viewpoint& view);
    void AddWaterline(const Viewpoint& view);

    FlatBatch m_sheet;
    FlatBatch m_waterline;

    REGISTERED(SeaSurface, SeaRenderer);
};

}  // namespace engine
