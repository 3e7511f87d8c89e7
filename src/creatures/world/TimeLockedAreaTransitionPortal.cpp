/*
 * Adds a waiting time to an area portal. The base class decides whether the portal could be open,
 * and UpdatePortalState then shuts it while the time lock runs and no ticket is held. Shutting it
 * starts a routine that moves the lights on and asks for the state again once the lock has run
 * out. Each entry locks the portal anew, after using up a ticket if one was needed.
 */
#include "creatures/world/TimeLockedAreaTransitionPortal.h"

#include "app/config/RemoteConfigManager.h"
#include "engine/core/Register.h"
#include "engine/core/TimeSpan.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "foundation/utilities/Util.h"
#include "regional/duel/PVPUIManager.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/areas/AreaTransitionPortal.h"
#include "run/areas/TimeLock.h"
#include "run/kills/KillFeedback.h"
#include "run/player/PlayerFeedback.h"

REGISTER(TimeLockedAreaTransitionPortal) { FIELD(m_hoursToOpenPortal); }

namespace {
constexpr float kBlinkTime = 0.5f;
constexpr Vector3 kTextDrift{0, 0.001f, 0};
}  // namespace

void TimeLockedAreaTransitionPortal::Start() {
    if (Name().find("VolcanoIsland") != std::string::npos) {
        // The field's own value is the fallback, so the configured hours stand if no remote value
        // is set.
        m_hoursToOpenPortal = static_cast<float>(
            RemoteConfigManager::Instance().GetVariableDouble("Portals.VolcanoIsland.PortalTime", m_hoursToOpenPortal));
    }
    // Fetched before the base Start, so that overrides reached from there already find the lock.
    m_timeLock = AreaTransitionManager::GetTimeLockForPortal(Name(), TimeSpan::FromHours(m_hoursToOpenPortal), false);
    AreaTransitionPortal::Start();
    ChangePortalMaterial();
}

bool TimeLockedAreaTransitionPortal::IsLocked() const { return m_timeLock && m_timeLock->IsLocked(); }

bool TimeLockedAreaTransitionPortal::HasToUseATicket() const { return HasTickets() && IsLocked(); }

void TimeLockedAreaTransitionPortal::ChangePortalMaterial() {
    for (const Handle<Renderer>& surface : m_renderersToOffset)
        surface->OwnMaterial()->SetMainTexture(HasToUseATicket() ? m_ticketPortalTexture : m_originalPortalTexture);
}

void TimeLockedAreaTransitionPortal::UpdatePortalState() {
    AreaTransitionPortal::UpdatePortalState();
    // The lock can only close what the base has opened, never the reverse.
    if (!m_portalOpen || !IsLocked() || HasTickets()) return;
    m_portalOpen = false;
    StartRoutine(UpdateCooldownLights());
}

void TimeLockedAreaTransitionPortal::BeginOpeningPortal() {
    using namespace Tarvo::PlayerFeedback;
    if (QRV::PVPUIManager::isPVP) return ShowLocalized(Style::InfoMiddle, Tone::Default, "QRV_PVP_IG_PORTAL_DISABLE");
    if (!IsLocked() || HasTickets()) return AreaTransitionPortal::BeginOpeningPortal();

    const std::string wait =
        Util::TimespanToFriendlyString(m_timeLock->GetTimeUntilUnlocked(), KillFeedback::Localize("IG_PORTAL_INACTIVE"),
                                       KillFeedback::Localize("IG_PORTAL_ALMOST_READY"));
    KillFeedback::ShowFloating(wait, GetTransform()->Position(), KillFeedback::Look::Plain, kTextDrift);
}

void TimeLockedAreaTransitionPortal::EnterPortal() {
    // Must come before Lock(): afterwards IsLocked() would hold for every entry, and a ticket
    // would be taken even from a player who had waited.
    if (HasToUseATicket()) TicketUsed();
    AreaTransitionPortal::EnterPortal();
    m_timeLock->Lock();
    UpdatePortalState();
    UpdatePortalFxState();
}

Routine TimeLockedAreaTransitionPortal::UpdateCooldownLights() {
    // UpdatePortalState can start this routine many times; the flag lets one loop run and ends the
    // others at once.
    if (std::exchange(m_cooldownUpdating, true)) co_return;
    co_await Seconds(kBlinkTime);
    m_lastLightOnIndex = 0;
    // Also ends when the portal is opened by other means, such as a ticket gained during the wait.
    while (!m_portalOpen) {
        co_await Seconds(kBlinkTime);
        if (!IsLocked()) {
            UpdatePortalState();
            UpdatePortalFxState();
            break;
        }
        // The share of the wait still to come: 3 hours left of 12 gives 0.25, so progress is 0.75.
        const double left =
            m_timeLock->GetTimeUntilUnlocked().TotalSeconds() / m_timeLock->CooldownDuration.TotalSeconds();
        ShowProgress(Clamp01(static_cast<float>(1 - left)));
    }
    m_cooldownUpdating = false;
}

void TimeLockedAreaTransitionPortal::ShowProgress(float progress) {
    const int lit = FloorToInt(progress * m_cooldownIndicators.size());
    // Has to read m_lastLightOnIndex before the loop below moves it. When a new light has just
    // been earned, the next one starts dark; otherwise it toggles on each call. With 8 lights and
    // progress 0.75, lights 0 to 5 are lit and light 6 blinks.
    m_nextIndicatorIsOn = m_lastLightOnIndex >= lit && !m_nextIndicatorIsOn;
    while (m_lastLightOnIndex < lit)
        m_cooldownIndicators[m_lastLightOnIndex++]->SetSharedMaterial(m_cooldownIndicatorOnMaterial);
    // At full progress no light is left to blink.
    if (lit < std::ssize(m_cooldownIndicators))
        m_cooldownIndicators[lit]->SetSharedMaterial(m_nextIndicatorIsOn ? m_cooldownIndicatorOnMaterial
                                                                         : m_cooldownIndicatorOffMaterial);
}
