#pragma once

#include <array>

#include "creatures/environment/DayState.h"
#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "run/areas/Area.h"
#include "run/state/FogController.h"

namespace engine {
class AudioSource;
class Material;
class Sea;
class Texture;
}  // namespace engine

/// What the two day and night components share: the periods of each area's day, and how one is shown on the sky, the
/// water, the fog and the light.
class DayCycle : public Component {
public:
    using DelegatePhaseDayChanged = Action<DayState>;

    struct DayColors {
        Color m_waterLevelFogColor;
        Color m_waterMediumFogColor;
        Color m_waterDeeperFogColor;
        Color m_deepSeaFogColor;

        REGISTERED_STRUCT(DayColors);
    };

    struct DayPeriod {
        DayState m_dayState = DayState::Morning;
        Ref<Texture> m_backgound;
        Ref<Texture> m_water;
        DayColors m_dayColors;
        Color m_daylight = Color::kWhite;
        float m_duration = 60;  // seconds for which it is held

        REGISTERED_STRUCT(DayPeriod);
    };

    /// The day of one area: a single period, or sunrise, morning, evening and night in that order.
    class Environment : public Object {
    public:
        Area m_area = Area::MainMap;
        std::vector<DayPeriod> m_dayPeriods;
        std::string m_skyPlaneName;
        Ref<Material> m_backgroundMaterial;  // found on the sky plane when left empty

        REGISTERED(Environment, Object);
    };

    ~DayCycle() override;

    DayState DayPhase() const { return m_currentDayPeriod.m_dayState; }
    bool IsNight() const { return DayPhase() == DayState::Night; }
    void FindSkyMaterial();

    Event<DayState> OnPhaseDayChanged;

protected:
    DayCycle();

    void Awake() override;
    void Start() override;
    virtual void HandleCurrentAreaChanged(Area area) = 0;
    virtual void GetCurrentPeriodIndex();

    void GetCurrentEnvironment(Area area);
    void TakeFogRecords(Area area);
    void SetCurrentPeriodIndex(int index);
    const DayPeriod& PeriodAt(int index) const;
    void CopyPeriods();
    void SetupMaterials();
    void ShowTextures(const DayPeriod& from, const DayPeriod& to);
    void ShowBlend(const DayPeriod& from, const DayPeriod& to, float share);
    /// Makes the next period the current one.
    void AdvancePeriod();
    /// Plays the current period's sound or shows its text, and tells the listeners.
    void AnnouncePeriod();
    void AnnouncePhaseOf(Area area);
    bool IsClockHeld() const;
    /// Whether the area stays in one phase for good.
    static bool HasFixedPhase(Area area) { return area == Area::VolcanoIsland || area == Area::Titanic; }

    Ref<Environment> m_currentEnvironment;
    DayPeriod m_currentDayPeriod;
    DayPeriod m_nextDayPeriod;
    float m_transitionDuration = 5;
    float m_timer = 0;
    int m_nextPeriodIndex = 0;
    int m_currentPeriodIndex = 0;
    bool m_inTransition = false;

private:
    void SetWaterOriginalTexture(Area area);

    std::array<Ref<Material>, 2> m_waterMaterial;
    Ref<Material> m_backgroundMaterial;
    std::vector<Ref<Environment>> m_environments;
    Handle<FogController> m_fogController;
    std::vector<Handle<GameObject>> m_waterEffect;
    Handle<Sea> m_sea;         // takes the daylight
    bool m_isEnabled = false;  // the current area has an environment
    Ref<FogController::AreaFogInfo> m_fogInfo;
    Ref<FogController::AreaFogInfo> m_fogInfoTint;
    Handle<AudioSource> m_audioSource;

    REGISTERED(DayCycle, Component);
};
