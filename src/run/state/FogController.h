#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "run/areas/Area.h"

/// Colours the fog by the camera's depth, with a set of colours for each area.
class FogController : public Component {
public:
    static constexpr float WaterLevelY = 0;
    static constexpr float WateMediumLevelFogColor = -50;
    static constexpr float WaterDeepLevelFogColor = -100;
    static constexpr float DeepSeaY = -240;

    /// The colours of one area, from the surface down. The day and night effect rewrites them.
    class AreaFogInfo : public Object {
    public:
        ::Area Area() const { return m_area; }
        bool UseMediumFogColor() const { return m_useMediumFogColor; }
        float FogStart() const { return m_fogStart; }
        Color ColorAt(float height) const;

        ::Area m_area = ::Area::MainMap;
        Color m_waterLevelFogColor;
        Color m_waterMediumFogColor;
        Color m_waterDeeperFogColor;
        Color m_deepSeaFogColor;
        bool m_useMediumFogColor = false;  // without it, only the first and the last colour count
        float m_fogStart = -35;

        REGISTERED(AreaFogInfo, Object);
    };

    void ForceUpdate() { FixedUpdate(); }
    /// Empty when the area has no entry.
    Ref<AreaFogInfo> GetAreaFogInfos(Area area, bool tint) const;
    const Ref<AreaFogInfo>& GetCurrentAreaFogInfo() const { return m_currentAreaFogInfo; }

private:
    void Start() override;
    void FixedUpdate() override;
    void HandleCurrentAreaChanged(Area area);

    std::vector<Ref<AreaFogInfo>> m_areaFogInfos;
    std::vector<Ref<AreaFogInfo>> m_areaFogInfosTint;
    Ref<AreaFogInfo> m_currentAreaFogInfo;
    Handle<Transform> m_cameraTransform;
    float m_fogStartWorldZ = -35;
    float m_fogEndWorldZ = 160;
    float m_MaxFadeTime = 0.5f;
    float m_fadeTime = 0.5f;

    REGISTERED(FogController, Component);
};
