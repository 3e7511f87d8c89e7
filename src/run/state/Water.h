#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "foundation/Prelude.h"
#include "run/areas/Area.h"

namespace engine {
class Material;
}

namespace Tarvo {

/// The sea's surface: it stays under the camera and at the run's water height, and carries its children along. With a
/// mesh renderer it also draws a strip of surface, textured by area.
class Water : public Component {
public:
    struct AreaWaterInfo {
        ::Area Area() const { return m_area; }
        const Ref<engine::Texture>& Texture() const { return m_texture; }

        ::Area m_area = ::Area::MainMap;
        Ref<engine::Texture> m_texture;

        REGISTERED_STRUCT(AreaWaterInfo);
    };

    const std::vector<AreaWaterInfo>& AreaWaterInfos() const { return m_areaWaterInfos; }

    int NumVertsPerRow = 2;
    int NumVertsPerCol = 2;
    int CellSpacing = 4;
    Handle<Water> copyFrom;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void BuildVertices();
    void BuildTriangles();
    void HandleCurrentAreaChanged(Area area);

    std::vector<AreaWaterInfo> m_areaWaterInfos;
    int _Width = 0;
    MeshData m_strip;
    Vector3 _Position{};
    Ref<Material> m_waterMaterial;

    REGISTERED(Water, Component);
};

}  // namespace Tarvo

/// A volume, such as a cave with an air pocket, within which the water stands at a height of its own.
class WaterHeightTrigger : public Component {
private:
    void OnTriggerEnter(Handle<Collider> other) override;
    void OnTriggerExit(Handle<Collider> other) override;

    float m_waterHeight = -35;

    REGISTERED(WaterHeightTrigger, Component);
};
