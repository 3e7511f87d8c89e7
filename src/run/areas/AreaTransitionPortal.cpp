/*
 * Watches the shark's distance to a portal and, after a short stay inside its radius, starts the
 * vortex to the destination. A routine started in Start turns distance into enter and exit events;
 * entering schedules TryEnterPortal and leaving cancels it. The trip itself belongs to
 * AreaTransitionManager, whose running transition also keeps portals shut. The look follows
 * m_portalOpen through a tween that reads GetStartValue and drives Output, scaling the strengths
 * recorded in Awake.
 */
#include "run/areas/AreaTransitionPortal.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "creatures/props/BalloonSpawner.h"
#include "creatures/props/SpinTransform.h"
#include "creatures/props/TriggerBossCam.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/logging/ZQ.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/map/MapManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "shop/inventory/Inventory.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"
#include "ui/transitions/TweenFactory.h"

namespace {

constexpr const char* kTicket = "Titanic Ticket";
constexpr float kWatchSeconds = 0.333f;
constexpr float kWaitingSeconds = 5;
constexpr float kFadeSeconds = 5;
constexpr float kFullAlpha = 0.75f;
constexpr Vector3 kLockedTextDrift{0, 0.001f, 0};

}  // namespace

REGISTER(AreaTransitionPortal) {
    FIELD(m_areaTransitionDestination);
    FIELD(m_entranceDelay);
    FIELD(m_playerTriggerRadius);
    FIELD(m_minShark);
    FIELD(m_minSharkLevel);
    FIELD(m_unlockString);
    FIELD(m_suckRadiusCurve);
    FIELD(m_bubbleParticles);
    FIELD(m_bubblesSpinner);
    FIELD(m_portalSpinners);
    FIELD(m_portalWormhole);
    FIELD(m_cooldownIndicators);
    OPTIONAL_FIELD(m_cooldownIndicatorOffMaterial);
    OPTIONAL_FIELD(m_cooldownIndicatorOnMaterial);
    FIELD(m_renderersToOffset);
    OPTIONAL_FIELD(triggerBossCam);
    OPTIONAL_FIELD(m_ticketPortalTexture);
    OPTIONAL_FIELD(m_originalPortalTexture);
    OPTIONAL_FIELD(m_ticketTemplate);
}

OrderedMap<Area, Value>& AreaTransitionPortal::RemoteConfigs() {
    // The rule for Titanic until remote configuration replaces it. Areas without an entry go by
    // the portal's own minimum shark and level.
    static OrderedMap<Area, Value> mRemoteConfigs{{Area::Titanic, ValueMap{{"MinSharkOwned", "mako"}}}};
    return mRemoteConfigs;
}

void AreaTransitionPortal::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    const Value criteria = provider.GetVariableObject("GamePortals.Titanic.OpenPortal-Criteria");
    // A missing or malformed value is not a map, so the rule already held stays in force.
    if (criteria.IsMap()) RemoteConfigs()[Area::Titanic] = criteria;
}

void AreaTransitionPortal::SetPortalReactivationTime(DateTime time) {
    // With the default 43200 seconds, a time 20 hours ahead is stored as 12 hours ahead, so a
    // wrong saved time or clock cannot lock the portal for longer than one cooldown.
    m_portalReactivationTime = std::min(time, DateTime::Now() + GetCooldownTimespan());
}

void AreaTransitionPortal::Awake() {
    // The scene's values count as full strength. They must be recorded before the first Output,
    // which overwrites them with scaled ones.
    m_initialParticlesEmissionRate = m_bubbleParticles->emissionRate;
    m_initialBubbleSpinAmount = m_bubblesSpinner->SpinAmount();
    for (const Handle<SpinTransform>& ring : m_portalSpinners) {
        m_initialPortalSpinAmounts.push_back(ring->SpinAmount());
        m_portalSpinnerRenderers.push_back(ring->GetComponent<Renderer>());
    }
    m_bubbleParticles->emissionEnabled = false;
    int offset = 0;
    // Renderers that share a sorting order get 0, 1, 2 and so on added, which gives them a fixed
    // drawing order.
    for (const Handle<Renderer>& renderer : m_renderersToOffset) renderer->sortingOrder += offset++;
}

void AreaTransitionPortal::Start() {
    m_itemTicket = GetItemProtalTicked();
    // The state comes first, because the effects are chosen from m_portalOpen.
    UpdatePortalState();
    UpdatePortalFxState();
    StartRoutine(WatchDistance());
}

bool AreaTransitionPortal::IsPortalUnlockedForShark() const {
    // Indexing adds an empty value for an area without a rule; its count of 0 leads to the shark
    // and level check below.
    const Value& criteria = RemoteConfigs()[m_areaTransitionDestination];
    if (criteria.Count() > 0) return GameProgress::MeetsCriteria(criteria, ZQ::Portals);
    return MapManager::OwnsSharkOfLevel(m_minShark, m_minSharkLevel);
}

void AreaTransitionPortal::UpdatePortalFxState() {
    if (triggerBossCam) triggerBossCam->SetEnabled(m_portalOpen);
    // The fade starts from the present strength, so a change halfway through turns back from there
    // without a jump.
    TransitionFramework::TweenFactory::ValueTo(GetGameObject(), m_portalOpen ? 1 : 0, this, nullptr, kFadeSeconds)
        ->Begin();
    for (const Handle<Renderer>& light : m_cooldownIndicators) {
        light->SetSharedMaterial(m_portalOpen ? m_cooldownIndicatorOnMaterial : m_cooldownIndicatorOffMaterial);
    }
}

void AreaTransitionPortal::Output(float value) {
    m_portalAnimationAmount = value;
    m_bubbleParticles->emissionEnabled = value > 0;
    m_bubbleParticles->emissionRate = m_initialParticlesEmissionRate * value;
    m_bubblesSpinner->SetSpinAmount(m_initialBubbleSpinAmount * value);
    for (size_t i = 0; i < m_portalSpinners.size(); ++i) {
        // The three lists run in parallel, filled ring by ring in Awake. At a value of 0.5 a ring
        // turns at half its speed with an alpha of 0.375.
        m_portalSpinners[i]->SetSpinAmount(m_initialPortalSpinAmounts[i] * value);
        m_portalSpinnerRenderers[i]->OwnMaterial()->SetFloat("_Alpha", value * kFullAlpha);
    }
    m_portalWormhole->OwnMaterial()->SetFloat("_Alpha", value * kFullAlpha);
}

Routine AreaTransitionPortal::WatchDistance() {
    bool wasInside = false;
    while (true) {
        // A round lasts about the wait plus one frame, hence the sum. At 60 frames a second that
        // takes off 0.35, so a wait of 5 seconds ends after 15 rounds. Clamping gives exactly 0,
        // which CanEnterPortal compares against.
        m_waitingTimer = std::max(m_waitingTimer - (Time::Delta() + kWatchSeconds), 0.0f);
        // While entry is barred no event fires and wasInside keeps its value; a shark that left
        // meanwhile is noticed in the first round after.
        if (CanEnterPortal()) {
            const Vector3 offset = GameLogic::player()->position() - GetTransform()->Position();
            // Depth is ignored: the radius is measured in the plane of play.
            const bool inside = Magnitude(ToVector2(offset)) < m_playerTriggerRadius;
            if (inside && !wasInside) OnPlayerEnter();
            if (!inside && wasInside) OnPlayerExit();
            wasInside = inside;
        }
        co_await Seconds(kWatchSeconds);
    }
}

void AreaTransitionPortal::OnPlayerEnter() {
    // The rule is checked afresh, so a shark gained since the last state update counts at once.
    if (IsPortalUnlockedForShark()) {
        BeginOpeningPortal();
    } else if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(ScreenMessage::EPresetStyle::Floating, Localization::instance()->Get(m_unlockString),
                              messages->m_defaultColor, messages->m_defaultMaterial, kLockedTextDrift,
                              GetTransform()->Position());
    }
}

void AreaTransitionPortal::TryEnterPortal() {
    // Asked again because the entrance delay has passed since the shark came in: it may have died,
    // or the game may be paused or another trip under way.
    if (CanEnterPortal()) EnterPortal();
}

bool AreaTransitionPortal::CanEnterPortal() const {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    return !App::paused() && shark && !shark->isDead() && !IsDestroyed() && m_areaTransitionDestination != Area::None &&
           !AreaTransitionManager::Instance()->currentTransition() && m_waitingTimer == 0;
}

void AreaTransitionPortal::EnterPortal() {
    TarvoAnalytics::ReportAreaPortalEntered(EnumName(m_areaTransitionDestination));
    const Vector3 centre = GetTransform()->Position();
    // TicketUsed sets the flag, and clearing it here shows the ticket once per use.
    if (m_playTickedAnimation && m_ticketTemplate) {
        Instantiate(m_ticketTemplate, centre, kIdentity);
        m_playTickedAnimation = false;
    }
    AreaTransitionManager& areas = *AreaTransitionManager::Instance();
    areas
        .CreateVortexAreaTransition(areas.GetAreaTransition(m_areaTransitionDestination), true, centre,
                                    m_suckRadiusCurve)
        ->Begin();
    if (const auto balloons = GameLogic::player()->GetComponentInChildren<BalloonSpawner>())
        balloons->BeginTransition();
    UpdatePortalState();
    UpdatePortalFxState();
    // The manager shows the button again when the shark has regrown at the other end.
    if (UIHudManager::Instance()) UIHudManager::Instance()->HideAbilityButton(true);
}

void AreaTransitionPortal::ClosePortal() {
    ZQ::Portals.Log("ClosePortal(..) {0}", m_areaTransitionDestination);
    m_portalOpen = false;
    UpdatePortalState();
    UpdatePortalFxState();
}

// WatchDistance counts this down. GoBack sets it on the portal through which the shark returns.
void AreaTransitionPortal::SetWaitingTime() { m_waitingTimer = kWaitingSeconds; }

Ref<InventoryItem> AreaTransitionPortal::GetItemProtalTicked() const {
    // Other portals hold no item, which makes both UseTickets and HasTickets false for them.
    if (m_areaTransitionDestination != Area::Titanic) return nullptr;
    return App::inventoryManager()->m_inventory->FindItemByName(kTicket);
}

bool AreaTransitionPortal::HasTickets() const { return m_itemTicket && m_itemTicket->m_quantity > 0; }

void AreaTransitionPortal::TicketUsed() {
    // Needs an item with a quantity above zero, so HasTickets must hold before the call. The
    // message shows what is left: using one of 3 tickets reports 2.
    --m_itemTicket->m_quantity;
    m_playTickedAnimation = true;
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(ScreenMessage::EPresetStyle::InfoBlink,
                              Localization::instance()->Get("IG_PORTAL_TICKET_USED", m_itemTicket->m_quantity),
                              messages->m_defaultColor, messages->m_defaultMaterial);
    }
    TarvoAnalytics::ReportConsumableUsed(kTicket);
}
