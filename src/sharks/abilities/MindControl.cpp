/*
 * While the power is on, each update takes hold of edible creatures inside a sphere and gives each
 * a mark. The held list and the map of marks describe the same creatures and must change together.
 * Every update first forgets creatures that no longer exist, then releases those outside the
 * radius, and only then captures new ones. OnActivateAbility turns the power on, and
 * SetAbility(false) turns it off and empties both collections.
 */
#include "sharks/abilities/MindControl.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "liveops/missions/MissionEventManager.h"
#include "liveops/missions/MissionEvents.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {
constexpr size_t kMindControlSource = 4;  // the shark's fifth audio source
constexpr Vector3 kQuipDrift{0, 0.5f, 0};
}  // namespace

REGISTER(MindControl) {
    FIELD(m_mindControlAnim);
    FIELD(m_mindControlEffectPrefab);
    FIELD(m_radarCenter);
    FIELD(m_radarRange);
    FIELD(m_lureEffect);
}

void MindControl::Awake() {
    ID_ANM_RESTART = Animator::StringToHash("Restart");
    ID_ANM_FINISHED = Animator::StringToHash("Finished");
    const std::vector<Handle<AudioSource>> sources = GetComponents<AudioSource>();
    // With fewer than five audio sources the handle stays null.
    if (sources.size() > kMindControlSource) m_mindControlSource = sources[kMindControlSource];
}

// The radius is measured once, so m_radarRange is only a marker: at an offset of (3, 4, 0) from
// the centre it gives 5, and moving it later changes nothing.
void MindControl::Start() { m_radarRadius = Distance(m_radarRange->Position(), m_radarCenter->Position()); }

void MindControl::OnDestroy() {
    m_mindControlEdibles.clear();
    m_mindControlEffects.clear();
}

void MindControl::Update() {
    // The order matters: ReleaseStrays asks each held creature for its position without testing
    // the handle, so those that are gone must be dropped first.
    DropEaten();
    ReleaseStrays();
    if (!m_isActive) return;
    Capture();
    FaceCamera();
}

// What has been eaten or blown up while held is forgotten, with its mark, before anything asks where it is.
void MindControl::DropEaten() {
    std::erase_if(m_mindControlEdibles, [](const Handle<Edible>& edible) { return !edible; });
    for (auto it = m_mindControlEffects.begin(); it != m_mindControlEffects.end();) {
        if (it->first) {
            ++it;
            continue;
        }
        // The mark is a child of its creature and may have gone with it, hence the test.
        if (it->second) Destroy(it->second);
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        it = m_mindControlEffects.erase(it);
    }
}

void MindControl::ReleaseStrays() {
    const Vector3 center = m_radarCenter->Position();
    // The loop walks a copy because it erases from the real list as it goes.
    const std::vector<Handle<Edible>> held = m_mindControlEdibles;
    for (const Handle<Edible>& edible : held) {
        if (Distance(edible->position(), center) <= m_radarRadius) continue;
        const Handle<Tarvo::Player>& player = GameLogic::player();
        if (m_lureEffect) {
            edible->OnLured(player ? player->mouthPoint() : nullptr, true);
        } else {
            edible->OnStunHitStars(0);
        }
        if (const auto effect = m_mindControlEffects.find(edible); effect != m_mindControlEffects.end()) {
            if (effect->second) Destroy(effect->second);
            m_mindControlEffects.erase(effect);
        }
        std::erase(m_mindControlEdibles, edible);
    }
}

void MindControl::Capture() {
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    overlap.OverlapSphere(m_radarCenter->Position(), m_radarRadius, GameLogic::layerBitsEdible);
    for (const Handle<Collider>& collider : overlap.GetColliders().ToList()) {
        const Handle<Edible> edible = collider->GetComponentInParent<Edible>();
        if (!edible || !edible->CanBeMindControlled()) continue;
        // A creature is found once for each of its colliders and again each frame while it stays
        // inside; this test keeps it to one capture, one mission event and one mark.
        if (std::ranges::find(m_mindControlEdibles, edible) != m_mindControlEdibles.end()) continue;
        Take(edible);
    }
}

// The list and the map are both filled here. A creature that leaves the circle and returns is
// taken anew, and counts again for the mission.
void MindControl::Take(const Handle<Edible>& edible) {
    if (m_lureEffect) {
        edible->OnLured(GetTransform(), true);
    } else {
        edible->OnStunHitStars(kHoldSeconds);
    }
    Tarvo::MissionSystem::MissionEventManager::Instance()->EventFired(Tarvo::MissionSystem::MindControlEvent());
    m_mindControlEdibles.push_back(edible);
    const Handle<GameObject> effect = Instantiate(m_mindControlEffectPrefab, edible->GetTransform());
    effect->GetTransform()->SetLocalPosition(kZero3);
    m_mindControlEffects[edible] = effect;
    // At 0.05, about one capture in twenty shows the text.
    if (Tarvo::AbilityHelpers::Chance(kQuipChance)) {
        Tarvo::AbilityHelpers::ShowFloating("IG_TEXTPULSE_ABYSSHARK_MINDCONTROL", edible->position(), kQuipDrift,
                                            false);
    }
}

// Repeated every frame, as the marks hang on creatures that move and turn.
void MindControl::FaceCamera() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vector3 eye = camera->GetTransform()->Position();
    if (m_mindControlAnim) m_mindControlAnim->GetTransform()->LookAt(eye);
    for (const auto& [edible, effect] : m_mindControlEffects) {
        if (effect) effect->GetTransform()->LookAt(eye);
    }
}

void MindControl::OnActivateAbility() {
    m_isActive = true;
    if (m_mindControlAnim) m_mindControlAnim->SetTrigger(ID_ANM_RESTART);
    if (App::soundPlayer())
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_mindControl, m_mindControlSource);
}

// Only switching off is handled here; a request to turn on does nothing, since OnActivateAbility
// does that. The result is false in both cases.
bool MindControl::SetAbility(bool turnOn) {
    if (!turnOn) SwitchOff();
    return false;
}

void MindControl::SwitchOff() {
    m_isActive = false;
    if (m_mindControlAnim) m_mindControlAnim->SetTrigger(ID_ANM_FINISHED);
    if (App::soundPlayer()) App::soundPlayer()->StopSoundEffect(m_mindControlSource);
    // Creatures are let go before the list is cleared, as it is the only record of whom to
    // release. The stun of zero seconds is the counterpart of the kHoldSeconds given in Take.
    for (const Handle<Edible>& edible : m_mindControlEdibles) {
        if (edible) edible->OnStunHitStars(0);
    }
    m_mindControlEdibles.clear();
    for (const auto& [edible, effect] : m_mindControlEffects) {
        if (effect) Destroy(effect);
    }
    m_mindControlEffects.clear();
}
