#pragma once

#include <map>

#include "foundation/Prelude.h"

namespace engine {
class Material;
class Mesh;
struct Color;
struct MeshData;
}  // namespace engine

/// One picture of an atlas, in pixels and as shares of the texture, both counted from its top left corner.
struct TarvoParticleAtlasItem {
    TarvoParticleAtlasItem(std::string pName, float fX, float fY, float fWidth, float fHeight, float fTextureSizeWH);

    std::string _Name;
    float _X, _Y, _Width, _Height;
    float _U, _V, _U1, _V1;
};

/// A field of plankton and rising bubbles that costs the processor nothing: one mesh of squares, built once. The
/// material's shader moves them, by the random numbers that their normals and colours carry.
class TarvoParticles : public Component {
public:
    CLASS_ENUM(eTarvoParticleQualityLevel, eLowQuality, eMediumQuality, eHighQuality);

    void LoadAtlas(const std::string& pAtlasName, float fTextureSizeWH);
    /// Null for an unknown name.
    const TarvoParticleAtlasItem* GetAtlasItem(const std::string& pName) const;

private:
    void Start() override;
    int ByQuality(int low, int medium, int high) const;
    void AddPlankton(MeshData& mesh) const;
    void AddBubble(MeshData& mesh) const;
    void AddSquare(MeshData& mesh, const std::string& picture, Vector3 centre, float size, Vector3 lowerNormal,
                   const Color& colour) const;

    eTarvoParticleQualityLevel _Quality = eTarvoParticleQualityLevel::eLowQuality;
    std::string _AtlasName;
    Ref<Material> _Material;
    float _LowerWorldX = 0, _UpperWorldX = 0, _LowerWorldY = 0, _UpperWorldY = 0;
    int _PlanktonCountLowQuiality = 0, _PlanktonCountMediumQuality = 0, _PlanktonCountHighQuality = 0;
    float _PlanktonSizeLowerLimit = 0, _PlanktonSizeUpperLimit = 0;
    float _PlanktonLowerZLimit = 0, _PlanktonUpperZLimit = 0;
    int _BubblesCountLowQuality = 0, _BubblesCountMediumQuality = 0, _BubblesCountHighQuality = 0;
    float _BubblesSizeLowerLimit = 0, _BubblesSizeUpperLimit = 0;
    float _BubblesLowerZLimit = 0, _BubblesUpperZLimit = 0;

    std::map<std::string, TarvoParticleAtlasItem> _AtlasItems;
    float _TextureSize = 0;
    int _BubbleCount = 0;
    int _PlanktonCount = 0;
    Ref<Mesh> _Mesh;

    REGISTERED(TarvoParticles, Component);
};
