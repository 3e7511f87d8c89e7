/*
 * Two ways lead to a boat's end: a bite, which hands the people on board to the same eater, and
 * self-destruction, which kills them through the spawner. Both first detach the people, then throw
 * debris with an explosion and a sound, and `m_brokenUp` keeps that burst from happening twice.
 * The finning boat adds swinging sharks and an alarm that runs down.
 */
#include "creatures/vehicles/AIFishingBoat.h"

#include "app/sound/SoundEffect.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/Encounters.h"
#include "creatures/hazards/Wreckage.h"
#include "creatures/props/Floater.h"
#include "creatures/props/SharkSwinger.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/Util.h"
#include "run/eating/DeathCause.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/kills/ObjectStrings.h"
#include "run/spawning/SpawnerManager.h"

REGISTER(AIFishingBoat) {
    OPTIONAL_FIELD(m_debrisPrefab);
    MESSAGE(OnSelfDestruct);
}

REGISTER(AISharkFinningBoat) { FIELD(m_hangingSharkNames); }

namespace {

constexpr int kDebrisCount = 16;
constexpr Vector3 kDebrisSpread{8, 2, 0};
constexpr float kDebrisSpeedMin = 5;
constexpr float kDebrisSpeedMax = 10;
constexpr float kDebrisSpin = 300;  // degrees a second
constexpr Vector3 kRemoteTextDrift{0, 0.005f, 0};
constexpr float kSwingRange = 5;
constexpr float kSwingRate = 100;

}  // namespace

void AIFishingBoat::OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) {
    // The people are bitten with the boat's own eater and accumulator, so their deaths go to the
    // same kill count as the boat.
    for (const Handle<AI>& person : AbandonShip()) {
        if (const auto edible = person ? person->GetComponent<Edible>() : nullptr)
            edible->OnBitten(eater, KillStyle::instagibs, killAccumulator);
    }
    BreakUp();
    // The text rises from the player's mouth; other eaters get none.
    if (eater && eater->isPlayer()) ShowKillText(eater->mouthPoint()->Position(), KillFeedback::kSlowRise);
}

void AIFishingBoat::OnSelfDestruct(Ref<KillAccumulator> killAccumulator) {
    const auto edible = GetComponent<Edible>();
    // A second blast, or one that comes while the boat is being eaten, must not kill and burst it
    // again.
    if (m_brokenUp || (edible && edible->isDying())) return;
    for (const Handle<AI>& person : AbandonShip()) SpawnerManager::KillObject(person->GetGameObject());
    BreakUp();
    ShowKillText(GetTransform()->Position(), kRemoteTextDrift);
    if (edible) {
        // `BreakUp` has already run, so if this bite comes back to `OnBitten` above, no second
        // burst follows, and the null eater shows no second text.
        edible->OnBitten(nullptr, KillStyle::instagibs, killAccumulator);
    } else {
        SpawnerManager::KillObject(GetGameObject());
    }
}

std::vector<Handle<AI>> AIFishingBoat::AbandonShip() {
    if (const auto floater = GetComponent<Floater>()) floater->SetEnabled(false);
    std::vector<Handle<AI>> people = GetComponentsInChildren<AI>();
    // The search also finds the boat, itself an `AI`. Left in the list, it would be killed as one
    // of its own passengers.
    std::erase(people, Handle<AI>(this));
    // Once detached, the people are no longer tied to what happens to the boat's object.
    for (const Handle<AI>& person : people) person->GetTransform()->SetParent(nullptr);
    return people;
}

void AIFishingBoat::BreakUp() {
    if (std::exchange(m_brokenUp, true)) return;
    const Vector3 position = GetTransform()->Position();
    // Without a debris prefab the loop is skipped, but the explosion and the sound still come.
    for (int index = 0; m_debrisPrefab && index < kDebrisCount; ++index) {
        const Vector3 offset = Util::RandInsideUnitCircle();
        // The spread stretches the circle into a flat ellipse: an offset of (0.5, -0.5) puts the
        // piece 4 to the right and 1 down.
        const auto piece = SpawnerManager::Spawn(m_debrisPrefab, nullptr, position + offset * kDebrisSpread, kIdentity);
        const auto body = piece->GetComponent<RigidBody>();
        // Normalizing makes the speed independent of how far out the piece starts: it is 5 to 10
        // units a second, away from the middle.
        body->SetVelocity(Normalized(offset) * Random::Range(kDebrisSpeedMin, kDebrisSpeedMax));
        body->SetAngularVelocity(Wreckage::RandomSpin(kDebrisSpin));
    }
    ParticleManager::EmitMineExplosion(position);
    KillFeedback::PlayAt(SoundEffect::sfx_EatBoat, position);
}

void AIFishingBoat::ShowKillText(Vector3 position, Vector3 velocity) const {
    const auto strings = GetComponent<ObjectStrings>();
    const auto text = strings ? strings->StrSingleKill(false, false, -1) : std::nullopt;
    // Without an `ObjectStrings` component, or a string from it, nothing is shown.
    if (text) KillFeedback::ShowFloating(*text, position, KillFeedback::Look::Plain, velocity);
}

void AISharkFinningBoat::Start() {
    AIFishingBoat::Start();
    for (const std::string& name : m_hangingSharkNames) {
        if (name.empty()) continue;
        // The swinger is added at run time, so the names in the list have to match objects inside
        // the boat.
        const auto swinger = Util::FindSubObject(GetGameObject(), name)->AddComponent<SharkSwinger>();
        swinger->m_rotRange = kSwingRange;
        swinger->m_baseRotRate = kSwingRate;
    }
    m_sharkAlarmTimer = 0;
}

// The alarm runs down here, while `SetSharkAlarm` can only lengthen it: with 3 seconds left, a
// call with 2 changes nothing.
void AISharkFinningBoat::Tick() { Encounters::CountDown(m_sharkAlarmTimer); }
