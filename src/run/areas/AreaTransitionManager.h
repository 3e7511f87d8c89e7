#pragma once

#include "engine/core/Curve.h"
#include "engine/core/OrderedMap.h"
#include "foundation/Prelude.h"
#include "run/areas/Area.h"

namespace engine {
class DateTime;
class TimeSpan;
}  // namespace engine
namespace TransitionFramework {
template <class T>
class Subject;
class Transition;
}  // namespace TransitionFramework
class RemoteConfigManager;
class TimeLock;
enum class ParticleID : int;

/// Knows which area of the sea the run is in and tells whoever listens. It plays the vortex that carries the shark from
/// one area to another, counts down the timed areas, and keeps the portals' time locks for the whole process.
class AreaTransitionManager : public Component {
public:
    using Area = ::Area;
    using Transition = TransitionFramework::Transition;

    /// The way into one area.
    class AreaTransition : public Object {
    public:
        bool IsTimedTransition() const { return m_timeRestriction > 0; }

        Vector3 targetPos{};
        Area area = Area::None;
        ParticleID m_particleEffect{};
        float m_timeRestriction = 0;

        REGISTERED(AreaTransition, Object);
    };

    static Handle<AreaTransitionManager> Instance() { return s_instance; }

    Area currentArea() const { return m_currentArea; }
    /// Empty unless a vortex is running.
    const Ref<AreaTransition>& currentTransition() const { return m_currentTransition; }
    /// A handler that subscribes is called at once with the current area.
    const Ref<TransitionFramework::Subject<Area>>& CurrentAreaSubject() const { return m_currentAreaSubject; }

    /// Seconds left in a timed area. It cannot be raised above the area's limit.
    float TimeRestriction() const { return m_timeRestriction; }
    void SetTimeRestriction(float seconds);
    void CompleteTimeRestriction();
    /// Restarts the time limit of the transition in progress.
    void Reset();

    void EnterArea(Area area);
    /// Throws `KeyError` for an area that the scene has no way into.
    Ref<AreaTransition> GetAreaTransition(Area area) const;
    /// The caller begins the result. With `suckIn` the shark spirals into the point; without, it shrinks where it is.
    Ref<Transition> CreateVortexAreaTransition(Ref<AreaTransition> areaTransition, bool suckIn, Vector3 suckEndPoint,
                                               const Curve& suckRadiusCurve);
    Ref<Transition> CreateSuckPlayerIntoBackgroundTransition(Vector3 startPos, Vector3 endPos,
                                                             const Curve& suckRadiusCurve);
    void TeleportInstantlyToArea(Ref<AreaTransition> areaTransition);
    /// Returns the shark to where it left the main map.
    void GoBack();
    /// Goes back, and says so, when the shark is in a timed area.
    bool TryGoBack();

    static void LoadRemoteConfiguration(RemoteConfigManager& provider);
    void LoadAreasTime(RemoteConfigManager& provider);

    static OrderedMap<std::string, Ref<TimeLock>>& TimeLockedPortals();
    static Ref<TimeLock> GetTimeLockForPortal(const std::string& portalName, TimeSpan defaultCooldown,
                                              bool overrideExistingCooldown);
    static void LoadUnlockTimeForPortals(const std::vector<std::string>& lockedPortalNames,
                                         const std::vector<DateTime>& portalUnlockTimes);
    static void UnlockPortalNow(const std::string& portalName);
    static void LockPortalNow(const std::string& portalName);

    std::vector<Ref<AreaTransition>> m_areaTransitions;
    bool m_portalTimeInfinite = false;
    Area m_currentArea = Area::MainMap;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void PublishArea();
    void PlaceShark(const AreaTransition& destination);
    void OnEnterPhaseBegan(bool suckIn);
    void OnEnterPhaseFinished();
    void OnExitPhaseBegan();
    void OnExitPhaseFinished();
    void OnVortexFinished();

    static inline Handle<AreaTransitionManager> s_instance;

    Ref<AreaTransition> m_currentTransition;
    Ref<AreaTransition> m_lastTransition;
    Ref<TransitionFramework::Subject<Area>> m_currentAreaSubject;
    Vector3 m_originalPlayerPosition{};
    float m_timeRestriction = 0;
    Vector3 m_originalSharkScale{};

    REGISTERED(AreaTransitionManager, Component);
};
