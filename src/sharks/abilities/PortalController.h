#pragma once

#include "foundation/Prelude.h"
#include "run/areas/Area.h"

namespace engine {
class Renderer;
}
namespace Tarvo {
class Player;
}

/// An exit of the devada's portal, placed on an exit collider of the level: the area it belongs to and its chance of
/// being chosen.
class PortalDevada : public Component {
public:
    float m_chance = 1;  // in [0, 1]
    Area m_area = Area::MainMap;

    REGISTERED(PortalDevada, Component);
};

/// The devada's portal: it opens ahead of the shark, which swims in, is cut away as it passes, and swims out of
/// another portal of the same area, or, in a long enough gold rush, into hyperspace and back.
class PortalController : public Component {
public:
    CLASS_ENUM(EState, None, OpenPortal, EnterPortal, MoveCamera, ExitHyperspace, OpenExitPortal, ExitPortal,
               ClosePortal);

    static constexpr float OPEN_PORTAL_MAX_TIME = 0.5f;
    static constexpr float ENTER_PORTAL_MAX_TIME = 0.5f;

    static Handle<PortalController> Instance() { return s_instance; }

    bool PortalIsInUse() const { return m_portalIsInUse; }
    void OpenPortal();

    Handle<GameObject> m_portalPrefab;
    Handle<GameObject> m_portalInstance;
    Handle<Transform> m_portalPoint;
    Handle<Transform> m_startPoint;
    Handle<Tarvo::Player> m_player;
    float m_openPortalDistance = 5;  // metres ahead
    float m_minTimeForGoldRush = 3;  // seconds of gold rush left for hyperspace
    EState m_state = EState::None;
    float m_stateTime = 0;
    float m_startDesappear = 1.7f;
    float m_endDesappear = -8.7f;
    float m_desappearSize = 0;
    Vector3 m_planePosition{};
    Vector3 m_planeNormal{};
    int m_shaderPositionId = 0;
    int m_shaderPlaneId = 0;
    std::vector<Handle<Renderer>> m_renderers;
    Vector3 m_exitPortalPos{};
    bool m_isGoldRush = false;
    Handle<GameObject> m_hyperSpace;
    Handle<GameObject> m_seamotion1;
    Handle<GameObject> m_seamotion2;
    Vector3 m_posOrigin{};
    float m_maxDistancePortal = 100;
    Area m_currentArea = Area::MainMap;
    Handle<Transform> m_hyperspaceEffect;
    int m_tapsDone = 0;
    float m_tapsTime = 0;
    bool m_oldTapPos = false;
    bool m_tapPos = false;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetUpCutOut();
    void Approach(bool entering);
    void UpdateEnterPortal();
    void UpdateMoveCamera();
    void UpdateExitPortal();
    void UpdateExitHyperspace();
    void StartExitFromHyperspace();
    void SearchExit();
    void CheckGamepadAndRemote();
    void SendPlane(Vector3 position, Vector3 normal);
    void Enter(EState state);
    void SetCameraState(int state);
    void ShowPortal(bool show);
    void StopShark();
    void ShowSeaMotion(bool show);
    bool InHyperspace() const;

    bool m_portalIsInUse = false;
    bool m_cutOutReady = false;

    static inline Handle<PortalController> s_instance;

    REGISTERED(PortalController, Component);
};
