/*
 * Carries the shark through a chain of portals in one long routine. OnActivateAbility picks the
 * exits of the current area, takes the shark out of normal play and starts JumpSequence, which
 * dives in, visits the exits and swims out of the last. Along the way SendPlane passes the current
 * portal's plane to the materials of all the shark's renderers. EndSequence hands the shark back,
 * called either by the finished sequence or by LateUpdate when the shark dies, and m_isPlaying
 * blocks a second start in between.
 */
#include "sharks/abilities/VevararaEvolvedPortalAbility.h"

#include "app/boot/App.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/environment/NightDayEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/logging/Debug.h"
#include "foundation/utilities/TarvoUtilitiesScene.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/player/Player.h"
#include "run/player/PlayerMovementControl.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/PortalController.h"
#include "sharks/abilities/VevararaUltimateAbilityPortal.h"

namespace {

constexpr float kPortalBlendSeconds = 0.2f;
constexpr float kPortalWait = 0.2f;
constexpr float kAfterSwim = 0.1f;
constexpr float kDiveSeconds = 0.5f;
constexpr float kEntryLoop = 1;  // seconds the entry portal swirls
const PropertyId kPortalBlendValue("_BlendValue");
const PropertyId kPortalPlanePosition("_PlanePosition");
const PropertyId kPortalPlaneNormal("_PlaneNormal");
const PropertyId kPortalCutOut("CUT_OUT");

using Anim = AnimControl::AnimID;
using AnimState = AnimControl::State;

/// The areas beyond the main sea are switched off while the shark is elsewhere, so the group is sought among
/// switched-off objects too.
Handle<GameObject> FindGroup(std::string_view path) {
    // "Titanic_Map/TitanicPortalsDevada" is split into the starting name "Titanic_Map" and the
    // rest, which is sought below it. A path without a slash is matched by name alone.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const Handle<Transform>& start : FindComponents<Transform>(Inactive::Include)) {
        // Several objects may bear the first name, so the search goes on when one of them lacks
        // the rest of the path.
        if (start->Name() != first) continue;
        const Handle<Transform> end = slash == std::string_view::npos ? start : start->Find(path.substr(slash + 1));
        if (end) return end->GetGameObject();
    }
    return nullptr;
}

std::vector<Handle<PortalDevada>> ExitsUnder(const std::string& path) {
    const Handle<GameObject> group = FindGroup(path);
    if (!group) {
        Debug::LogError("Portals parent " + path + " could not be found");
        return {};
    }
    std::vector<Handle<PortalDevada>> exits;
    for (const Handle<PortalDevada>& exit : group->GetComponentsInChildren<PortalDevada>(Inactive::Include)) {
        // The group may itself carry the component and is no exit. Only the exit's own switch is
        // asked, so exits in a switched-off area still count.
        if (exit->GetGameObject() != group && exit->GetGameObject()->ActiveSelf()) exits.push_back(exit);
    }
    return exits;
}

void DarkenForThePortal(bool on) {
    if (const auto dayCycle = NightDayEffect::Instance()) dayCycle->ChangeToDarkness(on);
}

}  // namespace

REGISTER(VevararaEvolvedPortalAbility) {
    FIELD(m_vevararaPortal);
    FIELD(m_maxJumps);
    FIELD(m_vortexDistance);
    FIELD(m_cutPoint);
    FIELD(m_startSize);
    FIELD(m_endSize);
    FIELD(m_frontPortal);
    FIELD(m_sidedPortal);
    FIELD(m_renderer);
    OPTIONAL_FIELD(m_audioSource);
}

void VevararaEvolvedPortalAbility::Awake() {
    m_player = GetComponentInParent<Tarvo::Player>(Inactive::Include);
    m_skinMaterial = m_renderer->OwnMaterial();
    m_allEffects = m_eyesEffects;
    m_allEffects.insert(m_allEffects.end(), m_visualEffects.begin(), m_visualEffects.end());
    const float scale = (m_player ? m_player->GetTransform() : GetTransform())->LocalScale().x;
    // The sizes are scaled once here and used as world distances afterwards. With the default
    // sizes, a scale of 1 gives m_desappearSize = |-9.46 - 5.2| = 14.66, and a scale of 2 gives
    // 29.32.
    m_startSize *= scale;
    m_endSize *= scale;
    m_desappearSize = std::abs(m_endSize - m_startSize);
    if (m_player) m_renderers = m_player->GetComponentsInChildren<Renderer>(Inactive::Include);
    m_shaderPositionId = kPortalPlanePosition.Index();
    m_shaderPlaneId = kPortalPlaneNormal.Index();
    SendPlane(kZero3, kZero3);
}

void VevararaEvolvedPortalAbility::LoadExitLists() {
    if (m_listsLoaded) return;
    // Set before the search, so a group that isn't found is not sought again at every activation.
    m_listsLoaded = true;
    const Ref<GameEventsManagersController> events = GameEventsManagersController::Instance();
    // During a game event only the main list is filled, from the event's own group; the other two
    // stay empty.
    if (events && events->IsPlayingGameEvent) {
        m_mainmapPortals = ExitsUnder("Spawners/DevadaPortals");
        return;
    }
    m_mainmapPortals = ExitsUnder("DevadAxitPortals");
    m_titanicPortals = ExitsUnder("Titanic_Map/TitanicPortalsDevada");
    m_volcanoPortals = ExitsUnder("VolcanoIsland/VolcanoPortalsDevada");
}

void VevararaEvolvedPortalAbility::SendPlane(Vector3 position, Vector3 normal) {
    for (const Handle<Renderer>& renderer : m_renderers) {
        if (!renderer) continue;
        for (const Ref<Material>& material : renderer->OwnMaterials()) {
            material->SetVector(kPortalPlanePosition, position);
            material->SetVector(kPortalPlaneNormal, normal);
        }
    }
}

void VevararaEvolvedPortalAbility::OnActivateAbility() {
    if (!m_player || m_isPlaying) return;
    if (m_firstPlay) {
        // Gathered again at the first use, so that renderers added under the player since Awake
        // also get the keyword and the plane.
        m_renderers = m_player->GetComponentsInChildren<Renderer>(Inactive::Include);
        for (const Handle<Renderer>& renderer : m_renderers) {
            for (const Ref<Material>& material : renderer->OwnMaterials()) material->EnableKeyword(kPortalCutOut);
        }
    }
    // The Titanic and the volcano load after the shark, so their exits are sought at the first jump.
    LoadExitLists();
    m_isPlaying = true;
    m_jumpsDone = 0;
    m_startPosition = m_player->position();
    if (m_firstPlay) {
        m_animControl = m_player->animControl();
        // The sum covers the two clips played one after the other at each exit on the way.
        // JumpSequence uses it as the portal's duration there.
        if (m_animControl)
            m_roarAnimLength =
                m_animControl->GetAnimLength(Anim::custom6) + m_animControl->GetAnimLength(Anim::custom7);
        m_firstPlay = false;
    }
    const Area area =
        AreaTransitionManager::Instance() ? AreaTransitionManager::Instance()->currentArea() : Area::MainMap;
    m_currentPortals = area == Area::Titanic         ? m_titanicPortals
                       : area == Area::VolcanoIsland ? m_volcanoPortals
                                                     : m_mainmapPortals;
    m_vevararaPortal->m_vortexDistance = m_vortexDistance;
    m_player->SetVelocity(kZero3);
    m_player->cachedRigidbody()->SetAngularVelocity(kZero3);
    m_player->MovementControl()->m_aboveWaterMovement = AboveWaterMovement::free;
    m_player->CachedCollider()->SetEnabled(false);
    // The gold rush ability is switched off before the sequence starts, and JumpSequence asks for
    // it again at the end if the gold rush still lasts.
    if (m_player->m_goldRushAbility && m_player->m_goldRushAbility->IsAbilityActive()) {
        m_player->m_goldRushAbility->SetAbility(false);
    }
    m_player->PrepareEnterCinematic();
    m_sequence = StartRoutine(JumpSequence());
}

void VevararaEvolvedPortalAbility::ShowEffects(bool on) {
    if (on) {
        EnableEyesEffects(true);
        EnableVisualEffect(true);
        EnablSpecialEffect(true);
        DarkenForThePortal(true);
        m_skinMaterial->SetFloat(kPortalBlendValue, 1);
        return;
    }
    if (!m_player || !m_player->isBoosting()) EnableEyesEffects(false);
    EnableVisualEffect(false);
    EnablSpecialEffect(false);
    DarkenForThePortal(false);
}

Routine VevararaEvolvedPortalAbility::BlendSkin(float from, float to) {
    for (float t = 0; t < kPortalBlendSeconds; t += Time::Delta()) {
        m_skinMaterial->SetFloat(kPortalBlendValue, from + (to - from) * (t / kPortalBlendSeconds));
        co_await NextFrame();
    }
    m_skinMaterial->SetFloat(kPortalBlendValue, to);
}

void VevararaEvolvedPortalAbility::SetCameraAhead(bool snap) {
    const Handle<GameCamera>& camera = GameLogic::gameCamera();
    if (!camera) return;
    camera->m_state = GameCamera::State::ahead;
    if (snap) camera->Snap();
    camera->ForceUpdate();
}

// Draws at random until it hits an index not in the list, which belongs to one run of the
// sequence. Clearing the full list is also what lets the drawing end: with 2 exits and 3 jumps,
// the first two jumps use both, then the list is emptied and the third may take either.
Vector3 VevararaEvolvedPortalAbility::NextExit(std::vector<int>& used) {
    const int count = static_cast<int>(m_currentPortals.size());
    // With fewer exits than jumps, the exits are used again once each has had its turn.
    if (static_cast<int>(used.size()) >= count) used.clear();
    int index = count > 0 ? Random::Range(0, count) : 0;
    while (count > 0 && std::ranges::find(used, index) != used.end()) index = Random::Range(0, count);
    // With an empty list the index is 0 and fails this test, as does an exit that no longer
    // exists, so both end at the start position.
    if (index < count && m_currentPortals[index]) {
        used.push_back(index);
        return m_currentPortals[index]->GetTransform()->Position();
    }
    Debug::LogError(Format("Portal at index {0} could not be found.", index));
    return m_startPosition;  // with no exit the shark comes back where it dived in
}

Routine VevararaEvolvedPortalAbility::JumpSequence() {
    co_await BlendSkin(0, 1);
    ShowEffects(true);
    m_animControl->PlaySimpleOneShot(AnimState::whip, Anim::custom5, Anim::none, 0);
    co_await Seconds(kPortalWait);

    const Handle<Transform> shark = m_player->GetTransform();
    const Vector3 facing = shark->Right();
    // The portal is turned to the shark's heading: facing straight up, (0, 1), gives 90 degrees.
    m_vevararaPortal->RotatePortal({0, m_sidedPortal.y, std::atan2(facing.y, facing.x) * kRadToDeg});
    m_vevararaPortal->m_effectDuration = kEntryLoop;
    m_vevararaPortal->OnPlayPortal(m_cutPoint->Position(), 1);
    co_await Until([this] { return m_animControl->isFinished(); });
    m_animControl->PlaySwim();
    co_await Seconds(kAfterSwim);

    const Vector3 portalPoint = m_cutPoint->Position();
    SendPlane(portalPoint, facing);
    if (GameLogic::gameCamera()) GameLogic::gameCamera()->m_state = GameCamera::State::cinematic;
    // The factor 2 is one over kDiveSeconds, so the shark covers the whole distance in the dive
    // and ends m_desappearSize beyond the portal. With the portal 3 ahead and a size of 14.66,
    // that is 17.66 units at 35.32 a second. The two numbers must change together.
    m_player->SetVelocity((portalPoint - m_player->position() + facing * m_desappearSize) * 2.0f);
    for (float t = 0; t < kDiveSeconds; t += Time::Delta()) {
        for (const Handle<GameObject>& effect : m_allEffects) {
            // Effects are switched off one by one, judged against the same point and direction
            // that SendPlane was given.
            if (effect && Tarvo::TarvoUtilities::isFacing(effect->GetTransform()->Position(), portalPoint, facing, 0)) {
                effect->SetActive(false);
            }
        }
        co_await NextFrame();
    }
    m_vevararaPortal->m_effectDuration = m_roarAnimLength;
    m_player->SetVelocity(kZero3);
    m_player->cachedRigidbody()->SetAngularVelocity(kZero3);
    // One portal object serves the entry and every exit, so it has to finish before it is moved.
    co_await Until([this] { return !m_vevararaPortal->IsAbilityActive(); });

    std::vector<int> used;
    while (m_jumpsDone < m_maxJumps) {
        const Vector3 exit = NextExit(used);
        // With 3 jumps, jumps 0 and 1 take this branch and jump 2 the sideways exit below. With 1
        // jump there is only the sideways exit.
        if (m_jumpsDone < m_maxJumps - 1) {
            // The turn comes first because the plane's normal is read from the shark's right axis,
            // which now lies along z. The plane is therefore shifted in z, by m_startSize.
            shark->SetRotation(Euler(0, 90, 0));
            shark->SetPosition(exit);
            SendPlane(exit - Vector3(0, 0, m_startSize), -shark->Right());
            SetCameraAhead(true);
            m_vevararaPortal->RotatePortal(m_frontPortal);
            m_vevararaPortal->OnPlayPortal({exit.x, exit.y, 0}, 1);
            co_await Seconds(kPortalWait);
            m_animControl->PlaySimpleOneShot(AnimState::whip, Anim::custom6);
            co_await Until([this] { return m_animControl->isFinished(); });
            m_animControl->PlaySimpleOneShot(AnimState::whip, Anim::custom7);
            co_await Until([this] { return m_animControl->isFinished(); });
            co_await Until([this] { return !m_vevararaPortal->IsAbilityActive(); });
            if (m_audioSource) m_audioSource->Stop();
            ++m_jumpsDone;
            continue;
        }
        shark->SetRotation(kIdentity);
        // The shark starts half its vanishing length to the left of the exit, 7.33 units for a
        // size of 14.66, and comes out towards the right whatever its heading was at the entry.
        shark->SetPosition(exit - shark->Right() * (m_desappearSize / 2));
        SendPlane(exit, -shark->Right());
        if (shark->Position().y > 0) m_player->IsFallingFromSky = true;
        if (GameLogic::gameCamera()) GameLogic::gameCamera()->Snap();
        m_vevararaPortal->RotatePortal(m_sidedPortal);
        m_vevararaPortal->OnPlayPortal({exit.x, exit.y, 0}, 1);
        m_animControl->PlaySwim();
        co_await Seconds(kPortalWait);
        // Same rule as in the dive: if the shark has stayed 7.33 behind an exit at z = 0, it
        // covers 7.33 + 14.66 = 21.99 units in half a second, at 43.98 a second.
        m_player->SetVelocity((Vector3(exit.x, exit.y, 0) - m_player->position() + shark->Right() * m_desappearSize) *
                              2.0f);
        m_player->CachedCollider()->SetEnabled(true);
        co_await Seconds(kDiveSeconds);
        SendPlane(exit, kZero3);
        m_player->SetVelocity(kZero3);
        ++m_jumpsDone;
    }
    EndSequence();
    // This has to follow EndSequence, whose ShowEffects(false) lifts the darkness that a restarted
    // gold rush may want.
    if (m_player->IsGoldRush && m_player->m_goldRushAbility) m_player->m_goldRushAbility->OnActivateAbility();
}

void VevararaEvolvedPortalAbility::EndSequence() {
    m_player->MovementControl()->m_aboveWaterMovement = AboveWaterMovement::fall;
    m_player->PrepareExitCinematic();
    m_isPlaying = false;
    SetCameraAhead(false);
    ShowEffects(false);
    // The fade-out is a routine of its own, so it also runs when the sequence has been stopped by
    // death.
    StartRoutine(BlendSkin(1, 0));
}

void VevararaEvolvedPortalAbility::LateUpdate() {
    if (!m_isPlaying || !m_player || !m_player->isDead()) return;
    // The sequence is stopped first, or it would go on moving the dead shark. EndSequence clears
    // m_isPlaying, so this runs once per death, and the plane is reset because the shark may have
    // been partway through a portal.
    StopRoutine(m_sequence);
    EndSequence();
    SendPlane(kZero3, kZero3);
}
