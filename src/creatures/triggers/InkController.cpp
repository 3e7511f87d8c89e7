/*
 * Poisons the shark when it enters the ink, and removes the object once its particles have died
 * out.
 */
#include "creatures/triggers/InkController.h"

#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(InkController) {
    FIELD(m_poisonRate);
    FIELD(m_poisonTime);
    FIELD(m_poisonTint);
}

void InkController::Awake() { m_particle = GetComponent<ParticleSystem>(); }

void InkController::Update() {
    // An object without a particle system is not destroyed here.
    if (m_particle && !m_particle->IsAlive()) Destroy(GetGameObject());
}

void InkController::OnTriggerEnter(Handle<Collider> other) {
    if (!other->CompareTag("Player")) return;
    if (const Handle<Tarvo::Player>& player = GameLogic::player()) {
        // Sent on entry only, so staying inside does not send it again.
        player->OnPoisonTouch(m_poisonRate, m_poisonTime, m_poisonTint, GetGameObject());
    }
}
