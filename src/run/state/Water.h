#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/ShaderValues.h"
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

    /// The global shader value that the surface's height is passed to.
    static inline const PropertyId WaterPos{"_WaterPos"};

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void BuildVertices();
    void BuildTriangles();
    void HandleCurrentAreaChanged(Area area);

    std::vector<AreaWaterInfo> m_areaWaterInfos;
    int _NumCellsPerRow = 0;
    int _NumCellsPerCol = 0;
    int _Width = 0;
    int _Depth = 0;
    int _NumVertices = 0;
    int _NumTriangles = 0;
    std::vector<Vector3> _Vertices;
    std::vector<uint32_t> _Indices;  // three for each triangle
    std::vector<Vector2> _UV;
    std::vector<Vector2> _UV2;
    std::vector<Color> _Colours;
    Ref<Mesh> _Mesh;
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
