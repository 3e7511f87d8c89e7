#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "foundation/Prelude.h"

/// Rules a grid, fixed to the world, over the view of the orthographic camera that it hangs under.
class MapGridProjector : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    float orthographicSize = 6;  // half the side of a tile

private:
    std::string_view DefaultShader() const override { return "Particles/Alpha"; }
    void AddLine(Vector2 centre, Vector2 halfSize);

    float m_tilesPerCell = 1;
    Color m_color = Color::kWhite;
    std::vector<FlatVertex> m_vertices;

    REGISTERED(MapGridProjector, Renderer);
};

/// Changes the size of the grid's cells in steps as the map's zoom changes.
class MapGridRetiler : public Component {
public:
    void RetileAtZoom(float orthoSize);

private:
    void Start() override;

    Handle<MapGridProjector> m_mapGridProjector;
    std::vector<float> m_gridOrthoIntervals{40, 90};  // rising

    REGISTERED(MapGridRetiler, Component);
};
