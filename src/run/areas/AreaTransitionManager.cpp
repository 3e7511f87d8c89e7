/*
 * Moves the shark between areas and publishes the area it is in. A trip is a serial transition,
 * shrink or spiral and then regrow, whose events call the phase handlers in order; the move itself
 * happens between the two halves, while the shark is too small to see. m_currentTransition marks a
 * trip from its creation to its end and blocks a second one, while m_lastTransition remembers the
 * finished one for the clock and the way back. Update runs the clock and sends the shark home when
 * it ends. The portals' time locks are static and outlive a manager.
 */
#include "run/areas/AreaTransitionManager.h"

#include "app/boot/App.h"
#include "app/config/RemoteConfigManager.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/props/BalloonSpawner.h"
#include "engine/core/Register.h"
#include "engine/models/Terrain.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/RigidBody.h"
#include "foundation/logging/ZQ.h"
#include "run/areas/AreaListeners.h"
#include "run/areas/AreaTransitionPortal.h"
#include "run/areas/PortalsConstants.h"
#include "run/areas/TimeLock.h"
#include "run/effects/ParticleManager.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"
#include "ui/transitions/Subject.h"
#include "ui/transitions/TweenFactory.h"

using namespace TransitionFramework;
using namespace Tarvo::Portals::PortalsConstants;

namespace {

// Tiny rather than zero, because a zero scale would leave the transform without an inverse.
constexpr Vector3 kVanishedScale{0.00001f};
constexpr float kShrinkSeconds = 1;
constexpr float kRegrowSeconds = 0.5f;
constexpr float kSpiralSeconds = 2;
constexpr int kSpiralPoints = 20;
constexpr float kSpiralRadius = 15;
constexpr float kSpiralStepDegrees = 45;
constexpr Vector3 kSpiralTumble{360, 630, 360};
// Must stay above zero: Update takes a clock at zero or below as no limit and would not send the
// shark back.
constexpr float kLastMoment = 0.01f;  // seconds

constexpr int kArcticCooldownSeconds = 43200;
constexpr double kVolcanoCooldownHours = 2;
constexpr double kTitanicCooldownHours = 12;

Tarvo::Player& Shark() { return *GameLogic::player(); }

// Update counts down in these areas alone, and arriving in one refills the shark's health. A limit
// set for another area does not run out.
bool HasClock(Area area) { return area == Area::VolcanoIsland || area == Area::Titanic; }

/// The ground of an area is meshed again on spare cores while the shark vanishes, in time for the first frame there.
void MakeGroundReady(Area area) {
    // Inactive objects are included because the destination is normally still hidden: its listener
    // switches it on when the area is published, after the shrink.
    for (const Handle<AreaTransitionListener>& shown : FindComponents<AreaTransitionListener>(Inactive::Include)) {
        if (shown->ShownIn() != area) continue;
        for (const Handle<Terrain>& ground :
             shown->GetGameObject()->GetComponentsInChildren<Terrain>(Inactive::Include))
            ground->MakeReady();
    }
}

void EmitBurst(const AreaTransitionManager::AreaTransition& transition) {
    ParticleManager::EmitBatchedParticle(transition.m_particleEffect, Shark().position());
}

void HideAbilityButton(bool hide) {
    if (UIHudManager::Instance()) UIHudManager::Instance()->HideAbilityButton(hide);
}

void StopConstantForce() {
    if (Shark().ConstantForce) Shark().ConstantForce->SetEnabled(false);
}

}  // namespace

REGISTER(AreaTransitionManager::AreaTransition) {
    FIELD(targetPos);
    FIELD(area);
    FIELD(m_particleEffect);
    FIELD(m_timeRestriction);
}

REGISTER(AreaTransitionManager) {
    FIELD(m_areaTransitions);
    FIELD(m_portalTimeInfinite);
}

void AreaTransitionManager::Awake() {
    LoadRemoteConfiguration(RemoteConfigManager::Instance());
    // Created before s_instance is set, so whoever gets the manager through Instance() also finds
    // a subject to subscribe to.
    m_currentAreaSubject = New<Subject<Area>>(m_currentArea);
    if (s_instance) {
        ZQ::Areas.Error(Format("Awake(..) Instance already exists! {0}", s_instance->Name()));
        Destroy(GetGameObject());
        return;
    }
    s_instance = this;
}

// The limits are loaded into this scene's own transitions, unlike the cooldowns, which go into the
// static locks and are loaded in Awake.
void AreaTransitionManager::Start() { LoadAreasTime(RemoteConfigManager::Instance()); }

void AreaTransitionManager::Update() {
    if (App::paused() || !HasClock(m_currentArea) || m_timeRestriction <= 0) return;
    m_timeRestriction -= Time::Delta();
    // Runs once per countdown: the clock is now at or below zero, so the check above returns on
    // the following frames.
    if (m_timeRestriction <= 0) GoBack();
}

void AreaTransitionManager::SetTimeRestriction(float seconds) {
    // With a limit of 60 seconds, 90 becomes 60 and 30 stays 30. After a return the last
    // transition is the way back, whose limit is 0, so a positive value becomes 0. The limit comes
    // from the last finished trip, not from one in progress.
    m_timeRestriction = m_lastTransition ? std::min(seconds, m_lastTransition->m_timeRestriction) : seconds;
}

// Ends the stay through the normal path: the next unpaused Update in a clocked area takes the
// clock below zero and calls GoBack.
void AreaTransitionManager::CompleteTimeRestriction() { m_timeRestriction = kLastMoment; }

void AreaTransitionManager::Reset() {
    if (m_currentTransition) m_timeRestriction = m_currentTransition->m_timeRestriction;
}

// Changes and publishes the area without moving the shark or touching the clock.
void AreaTransitionManager::EnterArea(Area area) {
    m_currentArea = area;
    PublishArea();
}

void AreaTransitionManager::PublishArea() { m_currentAreaSubject->SetValue(m_currentArea)->Begin(); }

// The first match wins if an area is listed twice. The entry is shared with the list, not copied.
Ref<AreaTransitionManager::AreaTransition> AreaTransitionManager::GetAreaTransition(Area area) const {
    for (const Ref<AreaTransition>& transition : m_areaTransitions) {
        if (transition->area == area) return transition;
    }
    throw KeyError("AreaTransition not found for area: " + EnumName(area));
}

Ref<Transition> AreaTransitionManager::CreateVortexAreaTransition(Ref<AreaTransition> areaTransition, bool suckIn,
                                                                  Vector3 suckEndPoint, const Curve& suckRadiusCurve) {
    if (m_currentTransition) {
        ZQ::Areas.Error(Concat("Cannot CreateVortexAreaTransition to ", areaTransition->area,
                               ", another transition (to ", m_currentTransition->area,
                               ") is already in progress! Returning NullTransition to avoid exception."));
        return New<NullTransition>();
    }
    // Set on creation, not on Begin. The result must therefore be begun and run to its end, since
    // OnVortexFinished is what clears this and lets another trip or a portal entry through.
    m_currentTransition = std::move(areaTransition);
    MakeGroundReady(m_currentTransition->area);
    const Handle<GameObject> shark = Shark().GetGameObject();
    // Read before the shrink starts, because the regrow tween built below needs the full size as
    // its target.
    m_originalSharkScale = shark->GetTransform()->LocalScale();
    StopConstantForce();

    const Ref<Transition> enter =
        suckIn ? CreateSuckPlayerIntoBackgroundTransition(Shark().position(), suckEndPoint, suckRadiusCurve)
               : Ref<Transition>(TweenFactory::ScaleTo(shark, kVanishedScale, nullptr, kShrinkSeconds));
    const Ref<Transition> exit = TweenFactory::ScaleTo(shark, m_originalSharkScale, nullptr, kRegrowSeconds);
    // The handlers below run in this order: whole began, enter began, enter finished, exit began,
    // exit finished, whole finished. Each relies on state left by the ones before it, such as the
    // area set when the enter phase finishes.
    const Ref<Transition> whole = New<SerialTransition>(Transitions{enter, exit});
    whole->Began += {this, [](Ref<Transition>) { Shark().PrepareEnterCinematic(); }};
    enter->Began += {this, [this, suckIn](Ref<Transition>) { OnEnterPhaseBegan(suckIn); }};
    enter->Finished += {this, [this](Ref<Transition>) { OnEnterPhaseFinished(); }};
    exit->Began += {this, [this](Ref<Transition>) { OnExitPhaseBegan(); }};
    exit->Finished += {this, [this](Ref<Transition>) { OnExitPhaseFinished(); }};
    whole->Finished += {this, [this](Ref<Transition>) { OnVortexFinished(); }};

    if (const auto balloons = shark->GetComponentInChildren<BalloonSpawner>()) balloons->BeginTransition();
    return whole;
}

Ref<Transition> AreaTransitionManager::CreateSuckPlayerIntoBackgroundTransition(Vector3 startPos, Vector3 endPos,
                                                                                const Curve& suckRadiusCurve) {
    // Unit direction from the end point to the start, in the plane of play. Turned about the
    // forward axis, it gives the arms of the spiral.
    const Vector3 outwards = ToVector3(Normalized(ToVector2(startPos - endPos)));
    std::vector<Vector3> path{startPos};
    for (int i = 0; i < kSpiralPoints; ++i) {
        const float pull = suckRadiusCurve.Evaluate(static_cast<float>(i) / (kSpiralPoints - 1));
        const Quaternion turn = AngleAxis(static_cast<float>(i + 1) * kSpiralStepDegrees, kForward);
        // The curve gives the pull, 0 at the start and 1 at the end point. A pull of 0.5 swings
        // the point out by 7.5 units and then takes it halfway to the end, leaving it 3.75 off the
        // straight line. The turn grows by 45 degrees a point, so 20 points make 900 degrees, two
        // and a half rounds. The shark ends on endPos if the curve ends at 1.
        path.push_back(Lerp(startPos + turn * (outwards * kSpiralRadius * pull), endPos, pull));
    }
    const Handle<GameObject> shark = Shark().GetGameObject();
    // The three tweens last equally long, so the shark reaches the end point just as it vanishes.
    return New<ParallelTransition>(Transitions{
        TweenFactory::SplineTo(shark, path, nullptr, kSpiralSeconds),
        TweenFactory::EulerAnglesTo(shark, kSpiralTumble, nullptr, kSpiralSeconds),
        TweenFactory::ScaleTo(shark, kVanishedScale, nullptr, kSpiralSeconds, TweenFactory::GetEaserByName("EaseOut")),
    });
}

void AreaTransitionManager::OnEnterPhaseBegan(bool suckIn) {
    // Protection and the hold on movement last until OnExitPhaseFinished, so nothing can hurt or
    // steer the shark halfway.
    Shark().IsGodMode = true;
    Shark().SetSharkCanMove(false);
    Shark().IsFallingFromSkyByPortal = true;
    if (suckIn) {
        // PlaceShark turns the bubbles off again on arrival.
        Shark().SetEnablePortalBubbles(true);
    } else {
        EmitBurst(*m_currentTransition);
    }
    App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_teleportIn, Shark().position());
}

void AreaTransitionManager::OnEnterPhaseFinished() {
    // Must come before PlaceShark, which overwrites the position. After a spiral this is the point
    // the shark was sucked into, so GoBack returns it to the portal rather than to where it was
    // caught.
    m_originalPlayerPosition = Shark().position();
    PlaceShark(*m_currentTransition);
    // Starts the clock for the new area; a limit of 0 stops it.
    m_timeRestriction = m_currentTransition->m_timeRestriction;
    GameLogic::gameCamera()->Snap();
    // Published after the shark and the camera have moved, so listeners that show or hide scenery
    // already find both at the destination.
    PublishArea();
    if (const auto balloons = Shark().GetComponentInChildren<BalloonSpawner>()) balloons->EndTransition();
}

void AreaTransitionManager::PlaceShark(const AreaTransition& destination) {
    m_currentArea = destination.area;
    Shark().SetEnablePortalBubbles(false);
    Shark().GetTransform()->SetPosition(destination.targetPos);
    // Drops the speed from before the jump, which would otherwise carry on at the destination.
    Shark().cachedRigidbody()->SetVelocity(kZero3);
}

void AreaTransitionManager::OnExitPhaseBegan() {
    App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_teleportOut, Shark().position());
    EmitBurst(*m_currentTransition);
    Shark().PrepareExitCinematic();
    Shark().SetSharkCanMove(false);
    // m_currentArea is already the destination here, so this refills health on entering a clocked
    // area, not on leaving it.
    if (HasClock(m_currentArea)) Shark().SetHealthPower(Shark().healthPowerMax());
}

void AreaTransitionManager::OnExitPhaseFinished() {
    Shark().EndGodMode();
    Shark().SetSharkCanMove(true);
    Shark().ResetVelocity();
    HideAbilityButton(false);
}

void AreaTransitionManager::OnVortexFinished() {
    // A copy, so that a later LoadAreasTime, which writes into the shared entries, does not alter
    // the limit of the trip already made. It has to be taken before m_currentTransition is
    // cleared.
    m_lastTransition = New<AreaTransition>(*m_currentTransition);
    Shark().PrepareExitCinematic();
    m_currentTransition = nullptr;
    Shark().SetSharkCanMove(true);
    Shark().ResetVelocity();
}

// Skips the vortex and its bookkeeping: the clock, the last transition and the position to return
// to stay as they were.
void AreaTransitionManager::TeleportInstantlyToArea(Ref<AreaTransition> areaTransition) {
    PlaceShark(*areaTransition);
    PublishArea();
    GameLogic::gameCamera()->Snap();
}

bool AreaTransitionManager::TryGoBack() {
    // False again after a return, because the way back has no limit and becomes the last
    // transition.
    if (!m_lastTransition || !m_lastTransition->IsTimedTransition()) return false;
    GoBack();
    return true;
}

void AreaTransitionManager::GoBack() {
    // The clock may run out, and the shark starve or die, while it is already on its way: it goes once.
    if (m_currentTransition) return;
    Shark().SetHealthPower(Shark().healthPowerMax());
    // Its limit stays 0, so arriving on the main map stops the clock.
    const auto wayBack = New<AreaTransition>();
    wayBack->targetPos = m_originalPlayerPosition;
    wayBack->area = Area::MainMap;
    if (m_lastTransition) wayBack->m_particleEffect = m_lastTransition->m_particleEffect;
    // Without suckIn the point and the curve are not used, so an empty curve will do.
    CreateVortexAreaTransition(wayBack, false, Shark().position(), {})->Begin();
    if (Shark().ConstantForce) Shark().ConstantForce->SetForce(kZero3);
    StopConstantForce();

    // The shark comes back inside the portal that took it.
    const Handle<GameObject> entry = m_currentArea == Area::Titanic ? GameObject::Find(TitanicPortalName) : nullptr;
    if (const auto portal = entry ? entry->GetComponent<AreaTransitionPortal>() : nullptr) {
        // The 5 seconds outlast the 1.5 of the trip, so the portal does not take the shark again
        // the moment it appears inside.
        portal->SetWaitingTime();
        portal->ChangePortalMaterial();
    }
    // OnExitPhaseFinished shows the button again.
    HideAbilityButton(true);
}

void AreaTransitionManager::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    const auto hours = [&provider](std::string_view key, double fallback) {
        return TimeSpan::FromHours(static_cast<float>(provider.GetVariableDouble(key, fallback)));
    };
    const int seconds =
        provider.GetVariableInt("AreaTransitionPortal.SecondsUntilReactivation", kArcticCooldownSeconds);
    // Overriding replaces the cooldown of a lock that already exists but leaves its unlock time
    // alone, so portals stay locked across a reload.
    GetTimeLockForPortal(ArticPortalName, TimeSpan::FromSeconds(seconds), true);
    GetTimeLockForPortal(VolcanoIslandPortalName, hours("Portals.VolcanoIsland.PortalTime", kVolcanoCooldownHours),
                         true);
    GetTimeLockForPortal(TitanicPortalName, hours("Portals.Titanic.PortalTime", kTitanicCooldownHours), true);
}

void AreaTransitionManager::LoadAreasTime(RemoteConfigManager& provider) {
    for (const Ref<AreaTransition>& transition : m_areaTransitions) {
        // Titanic, for example, reads "Portals.Titanic.AreaDuration". Without a remote value the
        // limit set in the scene remains.
        const std::string key = Concat("Portals.", transition->area, ".AreaDuration");
        transition->m_timeRestriction =
            static_cast<float>(provider.GetVariableDouble(key, transition->m_timeRestriction));
    }
}

OrderedMap<std::string, Ref<TimeLock>>& AreaTransitionManager::TimeLockedPortals() {
    // Built on first use, so static callers need no manager in the scene.
    static OrderedMap<std::string, Ref<TimeLock>> m_timeLockedPortals;
    return m_timeLockedPortals;
}

Ref<TimeLock> AreaTransitionManager::GetTimeLockForPortal(const std::string& portalName, TimeSpan defaultCooldown,
                                                          bool overrideExistingCooldown) {
    // Indexing adds an empty entry for an unknown name, and the next line fills it. Callers share
    // the lock, so writing to the result changes the stored one.
    Ref<TimeLock>& lock = TimeLockedPortals()[portalName];
    if (!lock) lock = New<TimeLock>(defaultCooldown);
    if (overrideExistingCooldown) lock->CooldownDuration = defaultCooldown;
    return lock;
}

void AreaTransitionManager::LoadUnlockTimeForPortals(const std::vector<std::string>& lockedPortalNames,
                                                     const std::vector<DateTime>& portalUnlockTimes) {
    // Names and times pair up by index; extras in the longer list are ignored.
    for (size_t i = 0; i < std::min(lockedPortalNames.size(), portalUnlockTimes.size()); ++i) {
        if (lockedPortalNames[i].empty()) continue;
        GetTimeLockForPortal(lockedPortalNames[i], {}, false)->NextUnlockTime = portalUnlockTimes[i];
    }
}

void AreaTransitionManager::UnlockPortalNow(const std::string& portalName) {
    GetTimeLockForPortal(portalName, {}, false)->NextUnlockTime = DateTime::Now();
}

void AreaTransitionManager::LockPortalNow(const std::string& portalName) {
    // The lock holds until something writes a new unlock time.
    GetTimeLockForPortal(portalName, {}, false)->NextUnlockTime = DateTime::MaxValue();
}
