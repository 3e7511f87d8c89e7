#pragma once

#include "engine/core/Curve.h"
#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "run/areas/Area.h"
#include "sharks/SharkType.h"
#include "ui/transitions/TweenOutput.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
class Texture;
}  // namespace engine
class InventoryItem;
class RemoteConfigManager;
class SpinTransform;
class TriggerBossCam;

/// A whirl in the sea that sucks the shark into another area, once that has stayed near it for a moment. It opens for
/// a player whose sharks meet its rule, and tells any other that it is locked.
class AreaTransitionPortal : public Component, public IFloatTweenOutputHelper {
public:
    static void LoadRemoteConfiguration(RemoteConfigManager& provider);
    static DateTime PortalReactivationTime() { return m_portalReactivationTime; }
    /// Stores at most a time one cooldown from now.
    static void SetPortalReactivationTime(DateTime time);
    static int SecondsUntilReactivation() { return m_secondsUntilReactivation; }
    static void SetSecondsUntilReactivation(int seconds) { m_secondsUntilReactivation = seconds; }
    static TimeSpan GetCooldownTimespan() { return {0, 0, m_secondsUntilReactivation}; }

    virtual void UpdatePortalState() { m_portalOpen = IsPortalUnlockedForShark(); }
    bool IsPortalUnlockedForShark() const;
    /// Fades the effects towards the open or the closed look.
    void UpdatePortalFxState();
    /// For a portal whose look shows its lock.
    virtual void ChangePortalMaterial() {}

    void OnPlayerEnter();
    void OnPlayerExit() { CancelCall({this, &AreaTransitionPortal::TryEnterPortal}); }
    virtual void BeginOpeningPortal() { CallLater({this, &AreaTransitionPortal::TryEnterPortal}, m_entranceDelay); }
    void TryEnterPortal();
    bool CanEnterPortal() const;
    virtual void EnterPortal();
    void ClosePortal();
    /// Bars the way for a few seconds.
    void SetWaitingTime();

    Ref<InventoryItem> GetItemProtalTicked() const;
    bool HasTickets() const;
    bool UseTickets() const { return static_cast<bool>(m_itemTicket); }
    virtual bool HasToUseATicket() const { return false; }
    void TicketUsed();

    // The strength of the effects, from 0 to 1.
    float GetStartValue() override { return m_portalAnimationAmount; }
    void Output(float value) override;

    Area m_areaTransitionDestination = Area::None;
    bool m_portalOpen = false;

protected:
    void Awake() override;
    void Start() override;

    std::vector<Handle<Renderer>> m_cooldownIndicators;
    Ref<Material> m_cooldownIndicatorOffMaterial;
    Ref<Material> m_cooldownIndicatorOnMaterial;
    std::vector<Handle<Renderer>> m_renderersToOffset;
    Ref<Texture> m_ticketPortalTexture;
    Ref<Texture> m_originalPortalTexture;

private:
    static OrderedMap<Area, Value>& RemoteConfigs();
    Routine WatchDistance();

    static inline DateTime m_portalReactivationTime;
    static inline int m_secondsUntilReactivation = 43200;

    float m_entranceDelay = 1;
    float m_playerTriggerRadius = 7.5f;
    SharkType m_minShark = SharkType::reef;
    int m_minSharkLevel = 8;
    std::string m_unlockString = "IG_PORTAL_LOCKED";
    Curve m_suckRadiusCurve;
    Handle<ParticleSystem> m_bubbleParticles;
    Handle<SpinTransform> m_bubblesSpinner;
    std::vector<Handle<SpinTransform>> m_portalSpinners;
    Handle<Renderer> m_portalWormhole;
    Handle<TriggerBossCam> triggerBossCam;
    Handle<GameObject> m_ticketTemplate;

    float m_portalAnimationAmount = 0;
    float m_initialParticlesEmissionRate = 0;
    Vector3 m_initialBubbleSpinAmount{};
    std::vector<Vector3> m_initialPortalSpinAmounts;
    std::vector<Handle<Renderer>> m_portalSpinnerRenderers;
    Ref<InventoryItem> m_itemTicket;
    bool m_playTickedAnimation = false;
    float m_waitingTimer = 0;

    REGISTERED(AreaTransitionPortal, Component);
};
