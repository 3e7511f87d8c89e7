#pragma once

#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

namespace engine {
class AudioSource;
class Material;
class Renderer;
}  // namespace engine
class AnimControl;
class PortalDevada;
class VevararaUltimateAbilityPortal;
namespace Tarvo {
class Player;
}

/// The evolved vevarara's ultimate: it whips and dives into a portal ahead of it, bursts out of portals at random exits
/// of its area, roaring while each swallows what is round it, and swims out sideways at the last.
class VevararaEvolvedPortalAbility : public Tarvo::AbilityControl {
public:
    bool IsAbilityActive() const override { return m_isPlaying; }
    void OnActivateAbility() override;

    Handle<VevararaUltimateAbilityPortal> m_vevararaPortal;
    bool m_isPlaying = false;
    int m_jumpsDone = 0;
    int m_maxJumps = 3;
    std::vector<Handle<PortalDevada>> m_mainmapPortals;
    std::vector<Handle<PortalDevada>> m_titanicPortals;
    std::vector<Handle<PortalDevada>> m_volcanoPortals;
    std::vector<Handle<PortalDevada>> m_currentPortals;
    float m_vortexDistance = 20;
    std::vector<Handle<Renderer>> m_renderers;
    int m_shaderPositionId = 0;
    int m_shaderPlaneId = 0;
    Handle<Transform> m_cutPoint;
    Handle<AnimControl> m_animControl;
    Handle<Tarvo::Player> m_player;
    float m_startSize = 5.2f;
    float m_endSize = -9.46f;
    float m_desappearSize = 0;
    Vector3 m_frontPortal{0, 0, 0};   // degrees, at the exits on the way
    Vector3 m_sidedPortal{0, 60, 0};  // degrees, at the entry and the last exit
    float m_roarAnimLength = 0;
    Handle<Renderer> m_renderer;
    Ref<Material> m_skinMaterial;
    std::vector<Handle<GameObject>> m_allEffects;
    Handle<AudioSource> m_audioSource;
    bool m_firstPlay = true;

private:
    void Awake() override;
    void LateUpdate() override;

    void LoadExitLists();
    Routine JumpSequence();
    Routine BlendSkin(float from, float to);
    void ShowEffects(bool on);
    Vector3 NextExit(std::vector<int>& used);
    void SendPlane(Vector3 position, Vector3 normal);
    void SetCameraAhead(bool snap);
    void EndSequence();

    RoutineHandle m_sequence;
    bool m_listsLoaded = false;
    Vector3 m_startPosition{};

    REGISTERED(VevararaEvolvedPortalAbility, Tarvo::AbilityControl);
};
