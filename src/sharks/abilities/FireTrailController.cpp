/*
 * Lives for m_time seconds and handles whatever enters its trigger in that time. A touched edible
 * is bitten in the player's name, with a KillAccumulator made for that one touch, and its health
 * value is then added to the ability meter.
 */
#include "sharks/abilities/FireTrailController.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

REGISTER(FireTrailController) { FIELD(m_time); }

void FireTrailController::Update() {
    timeElapsed += Time::Delta();
    if (timeElapsed >= m_time) Destroy(GetGameObject());
}

void FireTrailController::OnTriggerEnter(Handle<Collider> other) {
    // The collider may belong to a child, so the edible is looked for in its parents too.
    const Handle<Edible> edible = other ? other->GetComponentInParent<Edible>() : nullptr;
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!edible || !player) return;
    // Buildings with this tag are not bitten, yet they still fill the meter below.
    if (!edible->CompareTag("SharkzillaBuilding")) {
        const auto kills = New<KillAccumulator>(GetTransform()->Position(), 0.0f, false);
        edible->OnBitten(player->eater(), KillStyle::instagibs, kills, DeathCause::Stomped);
        kills->ProcessKills(true);
    }
    if (const Handle<UIHudManager> hud = UIHudManager::Instance()) {
        hud->SetAbilityAmount(hud->AbilityAmount() + static_cast<float>(edible->m_healthForKilling));
    }
}
