#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class MeshRenderer;
class PolygonCollider2D;
}  // namespace engine

/// One zone of the jam's world: a polygon of the play plane with an id and a colour. It knows whether the shark is
/// inside, and while the map is open it draws itself there as a tinted, outlined area.
class DAZArea : public Component {
public:
    static constexpr int kOverlayQueue = 3015;
    static constexpr float kOutlineWidth = 2;

    bool IsInArea(float x, float y);
    void OnMapOpened();
    void OnMapClosed();
    /// The map's zone labels stay empty.
    std::string GetAreaNameLocalized() const { return {}; }

    std::string m_sku = "Zone1";
    Color m_areaColor{1, 1, 1, 0.35f};
    Handle<PolygonCollider2D> m_pollyCol;
    bool m_playerIsInArea = false;
    Handle<GameObject> m_mapArea;
    Handle<MeshRenderer> m_meshFilter;  // the renderer holds the overlay's mesh
    Handle<MeshRenderer> m_meshRenderer;

private:
    void Start() override;
    void Update() override;
    void AddOutline(const Handle<GameObject>& overlay) const;

    REGISTERED(DAZArea, Component);
};
